// Document's elementary changes of its entry lists and scheduled items: the
// one place where an entry enters or leaves a list together with its
// yearly-summary cells.
#include "core/document/ChangedMonths.h"
#include "core/document/Document.h"
#include "core/document/YearSummary.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// Throws unless 0 <= index < size. Callers that insert pass size + 1, so the place just past the
// last entry passes too: with 3 entries, index 3 is good for an insert and throws for a replace.
void checkIndex(qsizetype index, qsizetype size, const char *what)
{
    if (index < 0 || index >= size)
        throw std::out_of_range(what);
}

// A number other than 0 and 1 means the bank accounts, as in entryList and entryListToChange; the
// three must stay in step, or a signal would name another list than the one changed.
ListKind kindOf(int list)
{
    return list == 0 ? ListKind::Expenses : list == 1 ? ListKind::Income : ListKind::BankAccounts;
}

DocumentChange::Month monthOf(const EntryRecord &entry)
{
    return {entry.date.year(), entry.date.month()};
}

} // namespace

// Emits the list's entries first, narrowed to their months, then the yearly summary as a whole.
// yearsBefore has to be FinYearList as it stood before the summary was moved: the comparison here
// is what tells windows that the financial years changed.
void Document::entriesChanged(int list, QList<DocumentChange::Month> months,
                              const QString &yearsBefore)
{
    setUnsaved(true);
    emit changed({DocumentChange::Entries, kindOf(list), std::move(months), {}});
    DocumentChange::Parts summary = DocumentChange::YearlySummary;
    if (FinYearList != yearsBefore)
        summary |= DocumentChange::FinancialYears;
    emit changed({summary, std::nullopt, {}, {}});
}

// No months are given, so the whole list counts as changed. The yearly summary is left out, as
// none of the callers here touches it.
void Document::scheduledItemsChanged()
{
    setUnsaved(true);
    emit changed({DocumentChange::ScheduledItems, ListKind::ScheduledItems, {}, {}});
}

const EntryList &Document::entryList(int list) const
{
    return list == 0 ? ArrExpenses : list == 1 ? ArrIncome : ArrBank;
}

EntryList &Document::entryListToChange(int list)
{
    return list == 0 ? ArrExpenses : list == 1 ? ArrIncome : ArrBank;
}

// Returns the lowest matching index, or -1. With dates 1, 3, 3 and 5 May, an entry of 3 May is
// compared with indexes 1 and 2 only; a list out of date order is searched from end to end.
qsizetype Document::findEntry(int list, const EntryRecord &entry) const
{
    const EntryList &entries = entryList(list);
    // In a list in date order an equal entry can only stand among those of
    // its own date.
    qsizetype from = 0;
    qsizetype to = entries.size();
    if (entries.isDateOrdered()) {
        from = entries.lowerBound(entry.date);
        to = entries.upperBound(entry.date);
    }
    for (qsizetype i = from; i < to; ++i) {
        if (entries.view(i).holds(entry))
            return i;
    }
    return -1;
}

// An index of -1 appends. Returns the index really used, so the caller learns where an appended
// entry went.
qsizetype Document::insertEntry(int list, qsizetype index, const EntryRecord &entry)
{
    EntryList &entries = entryListToChange(list);
    if (index == -1)
        index = entries.size();
    checkIndex(index, entries.size() + 1, "no place at that index");
    // A copy, taken before addToYearSummary can change FinYearList.
    const QString years = FinYearList;
    entries.insert(index, entry);
    addToYearSummary(entry, list);
    entriesChanged(list, {monthOf(entry)}, years);
    return index;
}

// The upper bound puts the new entry behind those of the same date, so entries of one day stay in
// the order they were stored. Where the list has no date order, the entry goes to the end.
qsizetype Document::insertEntryByDate(int list, const EntryRecord &entry)
{
    const EntryList &entries = entryList(list);
    return insertEntry(
        list, entries.isDateOrdered() ? entries.upperBound(entry.date) : entries.size(), entry);
}

void Document::replaceEntry(int list, qsizetype index, const EntryRecord &entry)
{
    EntryList &entries = entryListToChange(list);
    checkIndex(index, entries.size(), "no entry at that index");
    const DocumentChange::Month before = monthOf(entries.at(index));
    // The old amounts go out while the list still holds the old entry, since they are read from
    // it; the new ones follow after the replacement.
    YearSummary::CalcItemYrSummary(*this, entries.at(index), list, false);
    entries.replace(index, entry);
    YearSummary::CalcItemYrSummary(*this, entry, list, true);
    entriesChanged(list, {before, monthOf(entry)}, FinYearList);
}

// For changes that leave the dates alone. The summary is neither moved nor reported here, so a
// caller that alters what it counts must do both, as replaceEntries does. All changes are checked
// before the first is stored, so a throw leaves the list as it was.
void Document::replaceEntriesKeepingSummary(int list,
                                            QList<std::pair<qsizetype, EntryRecord>> changes)
{
    EntryList &entries = entryListToChange(list);
    for (const auto &[index, entry] : changes) {
        checkIndex(index, entries.size(), "no entry at that index");
        if (entries.date(index) != entry.date)
            throw std::invalid_argument("an entry keeps its date when a name in it changes");
    }
    if (changes.isEmpty())
        return;
    ChangedMonths months;
    for (auto &[index, entry] : changes) {
        // The date is read before the next line moves the entry away.
        months.add(entry.date);
        entries.replace(index, std::move(entry));
    }
    setUnsaved(true);
    emit changed({DocumentChange::Entries, kindOf(list), months.take(), {}});
}

// Sets the item of each entry to its after text, or with back to its before text, and expects to
// find the opposite one. The result holds, in the order of changes, the index where each entry was
// found.
QList<qsizetype> Document::setEntryItems(int list, const QList<EntryItemChange> &changes, bool back)
{
    EntryList &entries = entryListToChange(list);
    ChangedMonths months;
    // Each entry where it stood, else (moved by changes since) among the
    // entries of its date, each entry taken once.
    QList<qsizetype> found;
    found.reserve(changes.size());
    // Without these marks, two changes for equal entries could settle on the same one. If both
    // miss their index and entries 4 and 5 match, the first takes 4 and the second 5.
    std::vector<bool> taken(size_t(entries.size()));
    for (const EntryItemChange &change : changes) {
        const QString &expected = back ? change.after : change.before;
        qsizetype index = change.index;
        // The range test must stay first: it keeps an outdated index from reading past the end of
        // taken and of the list.
        if (index < 0 || index >= entries.size() || taken[size_t(index)]
            || !change.isOf(entries, index, expected)) {
            qsizetype from = 0;
            qsizetype to = entries.size();
            if (entries.isDateOrdered()) {
                from = entries.lowerBound(change.date);
                to = entries.upperBound(change.date);
            }
            index = -1;
            for (qsizetype i = from; i < to && index < 0; ++i) {
                if (!taken[size_t(i)] && change.isOf(entries, i, expected))
                    index = i;
            }
            if (index < 0)
                throw std::invalid_argument("no entry holds the item expected");
        }
        taken[size_t(index)] = true;
        found.append(index);
        months.add(change.date);
    }
    if (changes.isEmpty())
        return found;
    // Items are written only once every entry is found, so no lookup sees an item already changed
    // and a failed one leaves the list untouched.
    for (qsizetype k = 0; k < changes.size(); ++k)
        entries.setItem(found.at(k), back ? changes.at(k).before : changes.at(k).after);
    setUnsaved(true);
    emit changed({DocumentChange::Entries, kindOf(list), months.take(), {}});
    return found;
}

// Returns the index the entry has after the change, which differs from the one given when its new
// date moves it.
qsizetype Document::replaceEntryByDate(int list, qsizetype index, const EntryRecord &entry)
{
    EntryList &entries = entryListToChange(list);
    checkIndex(index, entries.size(), "no entry at that index");
    const QString years = FinYearList;
    const DocumentChange::Month before = monthOf(entries.at(index));
    removeFromYearSummary(entries.at(index), list);
    const qsizetype moved = entries.replaceByDate(index, entry);
    addToYearSummary(entry, list);
    // Both months are reported, the one left and the one entered; they are the same month twice
    // when the date stays within it.
    entriesChanged(list, {before, monthOf(entry)}, years);
    return moved;
}

void Document::removeEntry(int list, qsizetype index)
{
    EntryList &entries = entryListToChange(list);
    checkIndex(index, entries.size(), "no entry at that index");
    const DocumentChange::Month before = monthOf(entries.at(index));
    const QString years = FinYearList;
    removeFromYearSummary(entries.at(index), list);
    entries.removeAt(index);
    // Comes after the removal, so that the list no longer holds the entry when the summary is
    // checked for what has left.
    yearSummaryEntriesLeft();
    entriesChanged(list, {before}, years);
}

void Document::moveEntryTo(int list, qsizetype from, qsizetype to, const EntryRecord &entry)
{
    EntryList &entries = entryListToChange(list);
    checkIndex(from, entries.size(), "no entry at that index");
    // The number of entries stays the same, so to is an index in the finished list and may not
    // equal the size: with 4 entries, 3 is the last place.
    checkIndex(to, entries.size(), "no place at that index");
    const DocumentChange::Month before = monthOf(entries.at(from));
    const QString years = FinYearList;
    removeFromYearSummary(entries.at(from), list);
    entries.replaceAndMove(from, to, entry);
    addToYearSummary(entry, list);
    // The entry that left may have been the last of an end year.
    yearSummaryEntriesLeft();
    entriesChanged(list, {before, monthOf(entry)}, years);
}

void Document::appendScheduledItem(const ScheduledRecord &record)
{
    ArrAutoItems.append(record);
    scheduledItemsChanged();
}

void Document::insertScheduledItem(qsizetype index, const ScheduledRecord &record)
{
    // An index equal to the size is allowed and appends.
    checkIndex(index, ArrAutoItems.size() + 1, "no scheduled item at that index");
    ArrAutoItems.insert(index, record);
    scheduledItemsChanged();
}

void Document::replaceScheduledItem(qsizetype index, const ScheduledRecord &record)
{
    checkIndex(index, ArrAutoItems.size(), "no scheduled item at that index");
    ArrAutoItems.replace(index, record);
    scheduledItemsChanged();
}

void Document::removeScheduledItem(qsizetype index)
{
    checkIndex(index, ArrAutoItems.size(), "no scheduled item at that index");
    ArrAutoItems.removeAt(index);
    scheduledItemsChanged();
}
