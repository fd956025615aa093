// Document's changes of many entries at once (an import and its undo): one
// pass over each list and one move of the yearly summary, however many
// entries come, with the same result as storing or removing them one by one.
#include "core/document/ChangedMonths.h"
#include "core/document/Document.h"
#include "core/document/YearSummary.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// The months the entries of one list fall in, each once.
QList<DocumentChange::Month> monthsOf(const QList<EntryRecord> &entries)
{
    ChangedMonths months;
    for (const EntryRecord &entry : entries)
        months.add(entry.date);
    return months.take();
}

// Asks for the dates alone, so no whole record is needed for each entry.
QList<DocumentChange::Month> monthsOf(const EntryList &entries)
{
    ChangedMonths months;
    for (qsizetype i = 0; i < entries.size(); ++i)
        months.add(entries.date(i));
    return months.take();
}

// The entries split by list, with their places in the order given.
struct ByList
{
    std::array<QList<EntryRecord>, 3> entries;
    // given[l][k] is the place in the input of entries[l][k]. Input for lists 1, 0, 1 gives
    // given[0] = {1} and given[1] = {0, 2}.
    std::array<QList<qsizetype>, 3> given;
};

// Throws on a tag of no list. insertEntriesByDate calls it before it changes anything, so one bad
// entry refuses the whole batch.
ByList splitByList(const QList<EntryRecord> &entries)
{
    ByList split;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const int list = YearSummary::listOfTag(entries.at(i).tag);
        if (list < 0)
            throw std::invalid_argument("an entry's tag names no entry list");
        split.entries[std::size_t(list)].append(entries.at(i));
        split.given[std::size_t(list)].append(i);
    }
    return split;
}

} // namespace

// Returns the index of each entry within its own list, in the order of the input.
QList<qsizetype> Document::insertEntriesByDate(const QList<EntryRecord> &entries)
{
    const ByList split = splitByList(entries);
    QList<qsizetype> positions(entries.size(), -1);
    if (entries.isEmpty())
        return positions;
    const QString years = FinYearList;
    for (int list = 0; list < 3; ++list) {
        const QList<qsizetype> placed =
            entryListToChange(list).insertAllByDate(split.entries[std::size_t(list)]);
        // Leads the places back to the input order: with given[1] = {0, 2} and placed = {5, 9},
        // positions[0] becomes 5 and positions[2] becomes 9.
        for (qsizetype k = 0; k < placed.size(); ++k)
            positions[split.given[std::size_t(list)].at(k)] = placed.at(k);
    }
    // Runs once all lists are filled, and the signals follow only after it, so a window that
    // refreshes finds the lists and the summary both finished.
    YearSummary::entriesAdded(*this, &popups, entries, QDate::currentDate());
    for (int list = 0; list < 3; ++list) {
        if (!split.entries[std::size_t(list)].isEmpty())
            entriesChanged(list, monthsOf(split.entries[std::size_t(list)]), years);
    }
    return positions;
}

// Here the place in the array names the list, and tags are not consulted. The result has the same
// shape, one list of places for each entry list.
std::array<QList<qsizetype>, 3>
Document::insertEntriesByDate(const std::array<EntryList, 3> &entries)
{
    // Records made at once for the yearly summary: a bound on the memory the
    // summary's move takes beside the entries.
    constexpr qsizetype kBlock = 65536;
    std::array<QList<qsizetype>, 3> places;
    const QString years = FinYearList;
    QList<std::pair<int, qsizetype>> blocks; // list and first index
    for (int list = 0; list < 3; ++list) {
        const EntryList &from = entries[std::size_t(list)];
        places[std::size_t(list)] = entryListToChange(list).insertAllByDate(from);
        // 150000 entries give blocks starting at 0, 65536 and 131072, the last with 18928 entries.
        // An empty list gives no block.
        for (qsizetype first = 0; first < from.size(); first += kBlock)
            blocks.append({list, first});
    }
    if (blocks.isEmpty())
        return places;
    // The function makes the records of block k when asked, instead of all of them in advance. It
    // refers to blocks and entries by reference, so it is good only during this call.
    YearSummary::entriesAdded(
        *this, &popups, blocks.size(),
        [&](qsizetype k) {
            const auto [list, first] = blocks.at(k);
            const EntryList &from = entries[std::size_t(list)];
            const qsizetype end = std::min(first + kBlock, from.size());
            QList<EntryRecord> block;
            block.reserve(end - first);
            for (qsizetype i = first; i < end; ++i)
                block.append(from.at(i));
            return block;
        },
        QDate::currentDate());
    for (int list = 0; list < 3; ++list) {
        if (!entries[std::size_t(list)].isEmpty())
            entriesChanged(list, monthsOf(entries[std::size_t(list)]), years);
    }
    return places;
}

// The summary needs the old and the new entries, so both are copied before
// replaceEntriesKeepingSummary takes over changes and overwrites the list.
void Document::replaceEntries(int list, QList<std::pair<qsizetype, EntryRecord>> changes)
{
    const EntryList &entries = entryList(list);
    QList<EntryRecord> before;
    QList<EntryRecord> after;
    before.reserve(changes.size());
    after.reserve(changes.size());
    for (const auto &[index, entry] : changes) {
        // Checked here as well, because the old entry is read before the check in
        // replaceEntriesKeepingSummary runs.
        if (index < 0 || index >= entries.size())
            throw std::out_of_range("no entry at that index");
        before.append(entries.at(index));
        after.append(entry);
    }
    if (changes.isEmpty())
        return;
    const QString years = FinYearList;
    // Each entry keeps its date (checked there), so the financial years stay.
    replaceEntriesKeepingSummary(list, std::move(changes));
    YearSummary::entriesReplaced(*this, before, after);
    entriesChanged(list, monthsOf(after), years);
}

// Indexes are places in the finished list and must rise strictly. With 3 entries and 2 to place, 1
// and 4 are good, since the list ends with 5; a repeated, falling or negative index throws before
// anything is stored.
void Document::insertEntriesAt(int list, const QList<std::pair<qsizetype, EntryRecord>> &placed)
{
    const qsizetype size = entryList(list).size() + placed.size();
    qsizetype before = -1;
    QList<EntryRecord> entries;
    entries.reserve(placed.size());
    for (const auto &[index, entry] : placed) {
        if (index <= before || index >= size)
            throw std::out_of_range("no place at that index");
        before = index;
        entries.append(entry);
    }
    if (placed.isEmpty())
        return;
    const QString years = FinYearList;
    entryListToChange(list).insertAll(placed);
    YearSummary::entriesAdded(*this, &popups, entries, QDate::currentDate());
    entriesChanged(list, monthsOf(entries), years);
}

// The reverse of insertEntriesAt: the same pairs take the entries out again, as the indexes are
// those before any removal. Each place must still hold the entry named, or nothing is removed.
void Document::removeEntriesAt(int list, const QList<std::pair<qsizetype, EntryRecord>> &placed)
{
    const EntryList &from = entryList(list);
    qsizetype before = -1;
    QList<qsizetype> indexes;
    QList<EntryRecord> entries;
    indexes.reserve(placed.size());
    entries.reserve(placed.size());
    for (const auto &[index, entry] : placed) {
        if (index <= before || index >= from.size() || !from.view(index).holds(entry))
            throw std::out_of_range("an entry to remove is not at its place");
        before = index;
        indexes.append(index);
        entries.append(entry);
    }
    if (placed.isEmpty())
        return;
    const QString years = FinYearList;
    entryListToChange(list).removeAll(indexes);
    YearSummary::entriesRemoved(*this, entries);
    // Has to follow both removals, from the list and from the summary's amounts, as in
    // removeEntry.
    YearSummary::entriesLeft(*this, &popups, QDate::currentDate());
    entriesChanged(list, monthsOf(entries), years);
}
