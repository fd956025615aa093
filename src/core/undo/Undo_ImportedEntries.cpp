/*
 * Takes one import's entries out of the three lists, or puts them back, in batches. Entries and
 * Places run in parallel, entry i of a list belonging to place i, and the constructor refuses
 * lists of unequal length. Each replay pairs them afresh through placed() and hands the document
 * one sorted batch per list.
 */
#include "core/undo/Undo_ImportedEntries.h"

#include "core/document/Document.h"
#include "core/platform/ReportFailures.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

using Placed = QList<std::pair<qsizetype, EntryRecord>>;

// The entries of one list at their places, by ascending place.
Placed placed(const EntryList &entries, const QList<qsizetype> &places)
{
    // Works on a copy, so places 5 and 2 for entries A and B become (2, B), (5, A) while the
    // item's own lists keep their order.
    Placed placed;
    placed.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i)
        placed.append({places.at(i), entries.at(i)});
    std::sort(placed.begin(), placed.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    return placed;
}

} // namespace

Undo_ImportedEntries::Undo_ImportedEntries(std::array<EntryList, 3> entries,
                                           std::array<QList<qsizetype>, 3> places, int lastList,
                                           QString task)
    : UndoableChange(std::move(task)), Entries(std::move(entries)), Places(std::move(places)),
      LastList(lastList)
{
    // Checks the members, since the parameters have already been moved from.
    for (std::size_t list = 0; list < 3; ++list) {
        if (Places[list].size() != Entries[list].size())
            throw std::invalid_argument("every imported entry needs its place");
    }
}

qsizetype Undo_ImportedEntries::weight() const
{
    return Entries[0].size() + Entries[1].size() + Entries[2].size();
}

void Undo_ImportedEntries::UndoItem(Document &doc, UndoView *)
{
    reportFailures(QStringLiteral("UndoItem in Undo_ImportedEntries"), 1, false, [&] {
        // One list's records at a time.
        for (int list = 0; list < 3; ++list)
            doc.removeEntriesAt(list,
                                placed(Entries[std::size_t(list)], Places[std::size_t(list)]));
        return true;
    });
}

void Undo_ImportedEntries::RedoItem(Document &doc, UndoView *)
{
    reportFailures(QStringLiteral("RedoItem in Undo_ImportedEntries"), 1, false, [&] {
        for (int list = 0; list < 3; ++list)
            doc.insertEntriesAt(list,
                                placed(Entries[std::size_t(list)], Places[std::size_t(list)]));
        return true;
    });
}

QString Undo_ImportedEntries::GetNewItem() const
{
    // An index outside 0 to 2 or an empty list gives an empty text, which also keeps last() from
    // being called on an empty list.
    if (LastList < 0 || LastList > 2 || Entries[std::size_t(LastList)].isEmpty())
        return QString();
    return Entries[std::size_t(LastList)].last().toRecordText();
}
