#include "core/undo/Undo_ImportedEntries.h"

#include "core/document/Document.h"
#include "core/platform/ReportFailures.h"
#include "core/yearsummary/YearSummary.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace {

using Placed = QList<std::pair<qsizetype, EntryRecord>>;

// The entries of each list at their places, by ascending place.
std::array<Placed, 3> byList(const QList<EntryRecord> &entries, const QList<qsizetype> &places)
{
    if (places.size() != entries.size())
        throw std::invalid_argument("every imported entry needs its place");
    std::array<Placed, 3> lists;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const int list = YearSummary::listOfTag(entries.at(i).tag);
        if (list < 0)
            throw std::invalid_argument("an entry's tag names no entry list");
        lists[std::size_t(list)].append({places.at(i), entries.at(i)});
    }
    for (Placed &placed : lists)
        std::sort(placed.begin(), placed.end(),
                  [](const auto &a, const auto &b) { return a.first < b.first; });
    return lists;
}

} // namespace

Undo_ImportedEntries::Undo_ImportedEntries(QList<EntryRecord> entries, QList<qsizetype> places,
                                           QString task)
    : PlimbUndoType_Class(std::move(task)), Entries(std::move(entries)), Places(std::move(places))
{
}

void Undo_ImportedEntries::UndoItem(Document &doc, UndoView *)
{
    reportFailures(QStringLiteral("UndoItem in Undo_ImportedEntries"), 1, false, [&] {
        const std::array<Placed, 3> lists = byList(Entries, Places);
        for (int list = 0; list < 3; ++list)
            doc.removeEntriesAt(list, lists[std::size_t(list)]);
        return true;
    });
}

void Undo_ImportedEntries::RedoItem(Document &doc, UndoView *)
{
    reportFailures(QStringLiteral("RedoItem in Undo_ImportedEntries"), 1, false, [&] {
        const std::array<Placed, 3> lists = byList(Entries, Places);
        for (int list = 0; list < 3; ++list)
            doc.insertEntriesAt(list, lists[std::size_t(list)]);
        return true;
    });
}

QString Undo_ImportedEntries::GetNewItem() const
{
    return Entries.isEmpty() ? QString() : Entries.last().toRecordText();
}
