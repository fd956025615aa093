/*
 * Turns the text fields the entry editor returns into a record and stores it in the document with
 * its undo item. The fields are parsed and the date checked first, then new names are added, and
 * only then is the entry written, since it refers to those names. Adding and filling in go through
 * EntryLines::insert, which records the undo itself; an edit changes the list directly and records
 * its own.
 */
#include "core/register/EditorStore.h"

#include "core/document/BudgetDates.h"
#include "core/document/DateLookups.h"
#include "core/document/Document.h"
#include "core/document/NameChange.h"
#include "core/entryeditor/EntryEditorResult.h"
#include "core/register/EntryLines.h"
#include "core/undo/Undo_Entry.h"

#include <memory>
#include <stdexcept>

namespace {

EntryRecord entryOf(const EntryResult &result, const QDate &date, bool isFill)
{
    EntryRecord entry;
    const int list = result.list();
    entry.tag = list == 0 ? QStringLiteral("EXP")
        : list == 1       ? QStringLiteral("INC")
                          : QStringLiteral("BANK");
    entry.date = date;
    entry.category = result.category;
    entry.item = result.item;
    entry.amount = Money::fromText(result.amount);
    entry.tax = Money::fromText(result.tax);
    entry.group = result.group;
    entry.payment = result.payment;
    // An edited entry keeps no earlier source mark.
    entry.sourceCode = isFill ? QStringLiteral("1") : QString();
    if (result.optionalItems) {
        entry.status = result.optionalItems->at(0);
        entry.custom1 = result.optionalItems->at(1);
        entry.custom2 = result.optionalItems->at(2);
        // Counts the tag too: nine fields from the tag to the source code, and three more when the
        // optional items are present.
        entry.fieldCount = 12;
    } else {
        entry.fieldCount = 9;
    }
    return entry;
}

} // namespace

namespace EditorStore {

void addNames(Document &doc, const EditorNewNames &names, const QString &categoryList)
{
    // A refused name throws, which ends storeEntry before the entry is written; names added before
    // it are not taken back here.
    const auto add = [&doc](const NameChange &change) {
        if (!doc.AddEditDeleteGroupCatPayment(change, true))
            throw std::runtime_error("a new name could not be added");
    };
    // The group first, so a new category can join it.
    if (!names.group.isEmpty())
        add(NameChange::add(NameChange::Kind::Group, names.group));
    if (!names.category.isEmpty())
        add(NameChange::add(NameChange::Kind::Category, names.category, categoryList,
                            names.categoryGroup));
    if (!names.payment.isEmpty())
        add(NameChange::add(NameChange::Kind::Payment, names.payment));
}

std::optional<StoredEntry> storeEntry(Document &doc, const QString &title,
                                      const QStringList &fields, qsizetype index, int list,
                                      bool isAdd, bool isFill)
{
    const std::optional<EntryResult> result = EntryResult::fromArray(fields);
    if (!result)
        return std::nullopt;
    const QDate date = result->date;
    // Checked before anything changes, so a bad date leaves no new name behind.
    if (!BudgetDates::holds(date))
        throw std::invalid_argument("the entry's date cannot be read");
    addNames(doc, result->newNames, result->typeWord);
    const EntryRecord entry = entryOf(*result, date, isFill);
    const int target = result->list();

    if (isAdd || isFill) {
        // A failed insert comes back as a negative position, not as an exception. The new names
        // have been added by then and stay.
        const qsizetype position = EntryLines::insert(
            doc, entry, DateLookups::LocateDate(date, doc.entryList(target), QDate::currentDate()),
            title, true);
        if (position < 0)
            return std::nullopt;
        return StoredEntry {target, position, date};
    }
    // Copied before the list changes, because the undo item needs the entry as it was and the
    // index may soon name another one.
    const EntryRecord old = doc.entryList(list).at(index);
    qsizetype stored = index;
    if (target != list) {
        // The editor moved it to another list.
        doc.removeEntry(list, index);
        // From here index is a place in the old list and stored one in the target list, so the two
        // are not comparable.
        stored = doc.insertEntryByDate(target, entry);
    } else if (old.date == date) {
        // With list and date unchanged the entry keeps its place, so stored remains equal to
        // index.
        doc.replaceEntry(list, index, entry);
    } else {
        stored = doc.replaceEntryByDate(list, index, entry);
    }
    // The places go in as new, then old: an entry edited from index 7 that lands at 3 gives {3,
    // 7}.
    doc.recordUndo(std::make_unique<Undo_Entry>(Undo_Entry::Change::Edit, entry, old, title,
                                                Undo_Entry::Places {stored, index}));
    return StoredEntry {target, stored, date};
}

} // namespace EditorStore
