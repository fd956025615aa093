// The yearly summary's part of storing or removing many entries at once: each
// cell moves once by the sum of what all the entries move it, so an import's
// cost grows with the cells it touches, not with its entries.
#include "core/app/ReportFailures.h"
#include "core/document/DocumentProperties.h"
#include "core/document/FLK_Query.h"
#include "core/document/SqlSavepoint.h"
#include "core/yearsummary/FinancialYears.h"
#include "core/yearsummary/SummaryCell.h"
#include "core/yearsummary/SummaryGrid.h"
#include "core/yearsummary/YearSummary.h"

#include <QHash>

#include <array>
#include <limits>

namespace YearSummary {

namespace {

// What decides which cells an entry moves, with its month: entries of one
// shape share their cells, so the cells are named once per shape.
struct Shape
{
    QString group;
    QString category;
    QString payment;
    int list = 0;
    int year = 0;
    int month = 0;
    friend bool operator==(const Shape &, const Shape &) = default;
};

size_t qHash(const Shape &shape, size_t seed = 0)
{
    return qHashMulti(seed, shape.group, shape.category, shape.payment, shape.list, shape.year,
                      shape.month);
}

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

// The sums of one shape by move (row and total line).
struct Sums
{
    static constexpr int kSlots = 4 * 6;
    static int slot(const SummaryMove &move) { return int(move.row) * 6 + move.totalLine + 1; }
    const EntryRecord *entry = nullptr;
    std::array<qint64, kSlots> deltas {};
    std::array<bool, kSlots> moved {};
};

// Moves the cells of the entries that fall before year index endYear.
void moveAll(DocumentProperties &doc, const QList<EntryRecord> &entries, bool add,
             int endYear = std::numeric_limits<int>::max())
{
    if (!doc.db)
        return;
    const FinancialYears::Span span = spanOf(doc);
    QHash<Shape, Sums> shapes;
    for (const EntryRecord &entry : entries) {
        const int list = listOfTag(entry.tag);
        const auto [year, month] = span.place(entry.date);
        if (list < 0 || year < 0 || year >= endYear)
            continue;
        Sums &sums = shapes[{entry.group, entry.category, entry.payment, list, year, month}];
        sums.entry = &entry;
        for (const SummaryMove &move : SummaryMoves(entry, list, SummaryParts(), add)) {
            sums.deltas[std::size_t(Sums::slot(move))] += move.delta;
            sums.moved[std::size_t(Sums::slot(move))] = true;
        }
    }
    // Shapes can share a cell (the total lines); each cell is written once.
    QHash<CellMonth, qint64> cells;
    for (auto it = shapes.cbegin(); it != shapes.cend(); ++it) {
        for (int slot = 0; slot < Sums::kSlots; ++slot) {
            if (!it->moved[std::size_t(slot)])
                continue;
            SummaryMove move;
            move.row = SummaryMove::Row(slot / 6);
            move.totalLine = slot % 6 - 1;
            const SummaryCell cell = SummaryCell::of(*it->entry, it.key().list, move);
            cells[{cell, it.key().year, it.key().month}] += it->deltas[std::size_t(slot)];
        }
    }
    SqlSavepoint savepoint(doc.db->database());
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        const CellMonth &key = it.key();
        if (it.value() != 0)
            FLK_Query::addToYrSumRow(*doc.db, key.cell.group, key.cell.category, key.cell.type,
                                     key.year, key.month, it.value());
    }
}

} // namespace

void entriesAdded(DocumentProperties &doc, YearPopups *popups, const QList<EntryRecord> &entries,
                  const QDate &today)
{
    // Years that follow the old ones are written once with their totals
    // instead of as zero cells that the entries' moves then update.
    int written = std::numeric_limits<int>::max();
    const auto newYearCells = [&](int firstYear, int lastYear) {
        if (!doc.db)
            return;
        const QSqlDatabase db = doc.db->database();
        // Cells a loaded file kept for years its entries no longer reach stay.
        if (FLK_Query::summaryYearsHeld(db) > firstYear) {
            FLK_Query::addEmptyYears(db, firstYear, lastYear);
            return;
        }
        reportFailures(QStringLiteral("Temp_addYrSum Method"), 1, [&] {
            SummaryGrid grid(db, lastYear - firstYear + 1, firstYear);
            const FinancialYears::Span span = spanOf(doc);
            for (const EntryRecord &entry : entries) {
                const int list = listOfTag(entry.tag);
                const auto [year, month] = span.place(entry.date);
                if (list >= 0)
                    grid.add(entry, list, year, month);
            }
            grid.insertYears(db);
            written = firstYear;
        });
        // Failed: zero cells, which the entries' moves then fill as before.
        if (written != firstYear)
            FLK_Query::addEmptyYears(db, firstYear, lastYear);
    };
    if (!yearsRebuilt(doc, popups, today, newYearCells))
        moveAll(doc, entries, true, written);
}

void entriesRemoved(DocumentProperties &doc, const QList<EntryRecord> &entries)
{
    moveAll(doc, entries, false);
}

} // namespace YearSummary
