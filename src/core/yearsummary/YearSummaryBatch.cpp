// The yearly summary's part of storing or removing many entries at once: each
// cell moves once by the sum of what all the entries move it, so an import's
// cost grows with the cells it touches, not with its entries.
#include "core/document/DocumentProperties.h"
#include "core/document/FLK_Query.h"
#include "core/document/SqlSavepoint.h"
#include "core/yearsummary/FinancialYears.h"
#include "core/yearsummary/SummaryCell.h"
#include "core/yearsummary/YearSummary.h"

#include <QHash>

namespace YearSummary {

namespace {

struct CellMonth
{
    SummaryCell cell;
    int year = 0;
    int month = 0;
    friend bool operator==(const CellMonth &, const CellMonth &) = default;
};

size_t qHash(const CellMonth &key, size_t seed = 0)
{
    return qHashMulti(seed, key.cell, key.year, key.month);
}

void moveAll(DocumentProperties &doc, const QList<EntryRecord> &entries, bool add)
{
    if (!doc.db)
        return;
    const FinancialYears::Span span(doc.FinYearList, doc.MonthNumLookup.value(1, 1));
    QHash<CellMonth, qint64> deltas;
    for (const EntryRecord &entry : entries) {
        const int list = listOfTag(entry.tag);
        const auto [year, month] = span.place(entry.date);
        if (list < 0 || year < 0)
            continue;
        for (const SummaryMove &move : SummaryMoves(entry, list, SummaryParts(), add))
            deltas[{SummaryCell::of(entry, list, move), year, month}] += move.delta;
    }
    SqlSavepoint savepoint(doc.db->database());
    for (auto it = deltas.cbegin(); it != deltas.cend(); ++it) {
        if (it.value() != 0)
            FLK_Query::addToYrSumRow(*doc.db, it.key().cell.group, it.key().cell.category,
                                     it.key().cell.type, it.key().year, it.key().month, it.value());
    }
}

} // namespace

void entriesAdded(DocumentProperties &doc, YearPopups *popups, const QList<EntryRecord> &entries,
                  const QDate &today)
{
    if (!yearsRebuilt(doc, popups, today))
        moveAll(doc, entries, true);
}

void entriesRemoved(DocumentProperties &doc, const QList<EntryRecord> &entries)
{
    moveAll(doc, entries, false);
}

} // namespace YearSummary
