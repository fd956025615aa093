/*
 * Folds one group, category or payment name into another across the working database, the undo
 * history, the entries and the yearly summary. fold builds two lists side by side, the database
 * changes and the undo items, then applies the changes, opens the undo group and records the
 * items. NameSearch then refiles the entries, and fold reads the undo items this added to the
 * group to learn which entries moved. From their old and new records it corrects the summary.
 */
#include "core/groups/GroupMerges.h"
#include "core/document/Document.h"
#include "core/document/NameChange.h"
#include "core/document/SqlStatement.h"
#include "core/document/UndoHistory.h"
#include "core/document/YearSummary.h"
#include "core/groups/NameChanges.h"
#include "core/groups/Undo_GroupCatPay.h"
#include "core/search/NameSearch.h"
#include "core/undo/Undo_Entry.h"
#include "core/yearsummary/SummaryCommands.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace GroupMerges {

namespace {

using Kind = NameChange::Kind;
using CategoryRows = QList<std::pair<QString, QString>>; // name, type

// Throws on a failed read because an empty list would pass for a group without categories, and
// fold would then delete the source without carrying its categories over.
CategoryRows categoryRows(const Document &doc, const QString &sql, const QVariantList &values)
{
    SqlStatement query(doc.db->database(), sql);
    if (!query.exec(values))
        throw std::runtime_error("the categories of a group could not be read");
    CategoryRows rows;
    while (query.query().next())
        rows.append({query.query().value(0).toString(), query.query().value(1).toString()});
    return rows;
}

// The source's categories, and those of them the target lacks (exact names).
CategoryRows categoriesOf(const Document &doc, const QString &group)
{
    return categoryRows(
        doc,
        QStringLiteral("SELECT Cat, Type FROM Category_List WHERE Grp = ? AND Type <> 'Totals'"),
        {group});
}

// EXCEPT compares name and type together. If from has Food and Rent as Expenses and to has Food as
// Expenses, the answer is Rent; a Food of type Income in to would not count as the same category.
CategoryRows missingIn(const Document &doc, const QString &from, const QString &to)
{
    return categoryRows(doc,
                        QStringLiteral("SELECT Cat, Type FROM Category_List WHERE Grp = ? AND "
                                       "Type <> 'Totals' EXCEPT SELECT Cat, Type FROM "
                                       "Category_List WHERE Grp = ? AND Type <> 'Totals'"),
                        {from, to});
}

// Returns a reference into entry, so the record must outlive the answer.
const QString &nameIn(const EntryRecord &entry, Kind kind)
{
    return kind == Kind::Group   ? entry.group
        : kind == Kind::Category ? entry.category
                                 : entry.payment;
}

int typeIndexOf(const QString &type)
{
    if (type.compare(u"Income", Qt::CaseInsensitive) == 0)
        return 1;
    if (type.compare(u"Accounts", Qt::CaseInsensitive) == 0)
        return 2;
    return 0;
}

} // namespace

QString fold(Document &doc, const SummaryPosition &at, const Fold &f, const QString &undoName)
{
    if (!doc.db)
        throw std::runtime_error("the working database is not open");
    constexpr NameChange::Action add = NameChange::Action::Add;
    constexpr NameChange::Action remove = NameChange::Action::Delete;
    QList<NameChange> changes;
    std::vector<std::unique_ptr<UndoableChange>> items;
    // The rename's new name carries no selection: the undo pass goes on to
    // the item of the old name, which is shown again.
    switch (f.kind) {
    case Kind::Group: {
        // Both category queries must run before applyAll: deleting the group takes its
        // Category_List rows with it, and nothing would be left to carry over or to record.
        const CategoryRows missing = missingIn(doc, f.from, f.to);
        if (f.addTo) {
            changes.append(NameChange::add(Kind::Group, f.to));
            items.push_back(
                std::make_unique<Undo_Group>(f.to, QString(), add, QString(), QString()));
        }
        items.push_back(
            std::make_unique<Undo_Group>(QString(), f.from, remove, f.from, at.viewState));
        // The single group change deletes these categories along with the group, so they get undo
        // items here but no NameChange of their own.
        for (const auto &[name, type] : categoriesOf(doc, f.from))
            items.push_back(
                std::make_unique<Undo_Category>(QString(), name, remove, type, f.from, QString()));
        for (const auto &[name, type] : missing) {
            changes.append(NameChange::add(Kind::Category, name, type, f.to));
            items.push_back(
                std::make_unique<Undo_Category>(name, QString(), add, type, f.to, QString()));
        }
        changes.append(NameChange::remove(Kind::Group, f.from));
        break;
    }
    case Kind::Category:
        if (f.addTo) {
            changes.append(NameChange::add(Kind::Category, f.to, f.catType, f.group));
            items.push_back(std::make_unique<Undo_Category>(f.to, QString(), add, f.catType,
                                                            f.group, QString()));
        }
        changes.append(NameChange::remove(Kind::Category, f.from, f.catType, f.group));
        items.push_back(std::make_unique<Undo_Category>(QString(), f.from, remove, f.catType,
                                                        f.group, at.viewState));
        break;
    case Kind::Payment:
        if (f.addTo) {
            changes.append(NameChange::add(Kind::Payment, f.to));
            items.push_back(std::make_unique<Undo_Payment>(f.to, QString(), add, QString()));
        }
        changes.append(NameChange::remove(Kind::Payment, f.from));
        items.push_back(std::make_unique<Undo_Payment>(QString(), f.from, remove, at.viewState));
        break;
    }
    // applyAll throws when the database refuses a change. Running it before openUndoGroup means a
    // refused fold leaves no undo group behind.
    NameChanges::applyAll(doc, changes);
    doc.openUndoGroup(undoName);
    for (auto &item : items)
        doc.recordUndo(std::move(item));

    // Refile; the entries keep their summary cells until the moves below.
    int searchKind = 10;
    int field = 7;
    QString group = f.from;
    SummaryParts parts {false, false, false, false};
    switch (f.kind) {
    case Kind::Group:
        parts.categoryRow = parts.groupTotals = true;
        break;
    case Kind::Category:
        // The move stays inside one group and type, so the group's totals do not change and
        // groupTotals stays false. An Income category has type index 1 and so search kind 12.
        searchKind = typeIndexOf(f.catType) + 11;
        field = 3;
        group = f.group;
        parts.categoryRow = true;
        break;
    case Kind::Payment:
        field = 8;
        group.clear();
        parts.paymentRow = true;
        break;
    }
    const auto &groups = doc.undoHistory().UndoItems();
    // Items below this index are the name changes recorded above; those from it on were added
    // during the search. With three name items, reading starts at index 3.
    const std::size_t recorded = groups.back()->UndoItem_Array.size();
    const QString result =
        NameSearch::FindInAllArrays(doc, searchKind, f.from, field, f.to, true, true, group);
    QList<EntryRecord> refiled;
    const auto &array = groups.back()->UndoItem_Array;
    for (std::size_t i = recorded; i < array.size(); ++i) {
        const auto *entry = dynamic_cast<const Undo_Entry *>(array[i].get());
        if (!entry)
            continue;
        refiled.append(entry->NewEntryCSV);
        // The source's cells went with it; an entry spelt otherwise (another
        // letter case) counted where its own spelling has cells, if anywhere.
        const EntryRecord &old = entry->OldEntryCSV;
        const int list = YearSummary::listOfTag(old.tag);
        // Folding Food skips an old record spelt Food and corrects the one spelt food; a tag with
        // a negative list index is passed over.
        if (list >= 0 && nameIn(old, f.kind) != f.from)
            YearSummary::CalcItemYrSummary(doc, old, list, false, parts);
    }
    SummaryCommands::addEntries(doc, true, refiled, parts);
    doc.setUnsaved(true);
    return result;
}

} // namespace GroupMerges
