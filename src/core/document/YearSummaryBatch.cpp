// The yearly summary's part of storing or removing many entries at once: each
// cell moves once by the sum of what all the entries move it, so an import's
// cost grows with the cells it touches, not with its entries.
#include "core/base/FinancialYears.h"
#include "core/document/DocumentProperties.h"
#include "core/document/SqlSavepoint.h"
#include "core/document/SummaryCell.h"
#include "core/document/SummaryGrid.h"
#include "core/document/WorkingQueries.h"
#include "core/document/YearSummary.h"
#include "core/platform/ReportFailures.h"

#include <QHash>

#include <array>
#include <limits>
#include <optional>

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
    int parts = 0; // the parts moved (partsMask); names no part moved are left empty
    friend bool operator==(const Shape &, const Shape &) = default;
};

size_t qHash(const Shape &shape, size_t seed = 0)
{
    return qHashMulti(seed, shape.group, shape.category, shape.payment, shape.list, shape.year,
                      shape.month, shape.parts);
}

int partsMask(const SummaryParts &parts)
{
    return int(parts.categoryRow) | int(parts.paymentRow) << 1 | int(parts.grandTotals) << 2
        | int(parts.groupTotals) << 3;
}

// A shape without its month: what names its cells.
struct Names
{
    QString group;
    QString category;
    QString payment;
    int list = 0;
    friend bool operator==(const Names &, const Names &) = default;
};

size_t qHash(const Names &names, size_t seed = 0)
{
    return qHashMulti(seed, names.group, names.category, names.payment, names.list);
}

// The sums of one shape by move (row and total line).
struct Sums
{
    static constexpr int kSlots = 4 * 6;
    static int slot(const SummaryMove &move) { return int(move.row) * 6 + move.totalLine + 1; }
    const EntryRecord *entry = nullptr;
    std::array<SummaryTotal, kSlots> deltas {};
    std::array<bool, kSlots> moved {};
};

// Entries whose cells move one way: added (true) or taken away; parts, when
// given, says which cells each entry moves (the same index as entries).
struct Batch
{
    const QList<EntryRecord> &entries;
    bool add = true;
    const QList<SummaryParts> *parts = nullptr;
};

// Moves the cells of the batches' entries that fall before year index
// endYear, each cell once by its net move: an entry taken away and one added
// in its place move only the cells that differ between them.
void moveAll(DocumentProperties &doc, std::initializer_list<Batch> batches,
             int endYear = std::numeric_limits<int>::max())
{
    if (!doc.db)
        return;
    const FinancialYears::Span span = spanOf(doc);
    QHash<Shape, Sums> shapes;
    for (const Batch &batch : batches) {
        for (qsizetype i = 0; i < batch.entries.size(); ++i) {
            const EntryRecord &entry = batch.entries.at(i);
            const SummaryParts parts = batch.parts ? batch.parts->at(i) : SummaryParts();
            const int mask = partsMask(parts);
            const int list = listOfTag(entry.tag);
            if (mask == 0 || list < 0)
                continue;
            const auto [year, month] = span.place(entry.date);
            if (year < 0 || year >= endYear)
                continue;
            // A name no moved cell is named by stays out of the key, so
            // entries that differ only there share their shape.
            const bool group = parts.categoryRow || parts.groupTotals;
            Sums &sums = shapes[{
                group ? entry.group : QString(), parts.categoryRow ? entry.category : QString(),
                parts.paymentRow ? entry.payment : QString(), list, year, month, mask}];
            sums.entry = &entry;
            for (const SummaryMove &move : SummaryMoves(entry, list, parts, batch.add)) {
                sums.deltas[std::size_t(Sums::slot(move))] += move.delta;
                sums.moved[std::size_t(Sums::slot(move))] = true;
            }
        }
    }
    // Shapes can share a cell (the total lines); each cell is written once.
    // Cells are named once per names and list (the total labels are looked
    // up in the user's language), then counted by number.
    QHash<Names, std::array<int, Sums::kSlots>> named;
    QHash<SummaryCell, int> numbers;
    QList<SummaryCell> cellOf;
    // By cell number, year and month in one key (a month fits in four bits).
    QHash<quint64, SummaryTotal> cells;
    for (auto it = shapes.cbegin(); it != shapes.cend(); ++it) {
        const Shape &shape = it.key();
        auto names = named.find({shape.group, shape.category, shape.payment, shape.list});
        if (names == named.end()) {
            std::array<int, Sums::kSlots> none;
            none.fill(-1);
            names = named.insert({shape.group, shape.category, shape.payment, shape.list}, none);
        }
        for (int slot = 0; slot < Sums::kSlots; ++slot) {
            if (!it->moved[std::size_t(slot)])
                continue;
            int &number = (*names)[std::size_t(slot)];
            if (number < 0) {
                SummaryMove move;
                move.row = SummaryMove::Row(slot / 6);
                move.totalLine = slot % 6 - 1;
                const SummaryCell cell = SummaryCell::of(*it->entry, shape.list, move);
                auto found = numbers.constFind(cell);
                if (found == numbers.cend()) {
                    found = numbers.insert(cell, int(cellOf.size()));
                    cellOf.append(cell);
                }
                number = *found;
            }
            cells[quint64(number) << 32 | quint64(shape.year) << 4 | quint64(shape.month)] +=
                it->deltas[std::size_t(slot)];
        }
    }
    SqlSavepoint savepoint(doc.db->database());
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        const SummaryCell &cell = cellOf.at(qsizetype(it.key() >> 32));
        if (it.value() != 0)
            WorkingQueries::addToYrSumRow(*doc.db, cell.group, cell.category, cell.type,
                                          int(it.key() >> 4 & 0xFFFFFFF), int(it.key() & 0xF),
                                          it.value());
    }
}

} // namespace

void entriesAdded(DocumentProperties &doc, YearPopups *popups, const QList<EntryRecord> &entries,
                  const QDate &today)
{
    entriesAdded(
        doc, popups, 1, [&entries](qsizetype) { return entries; }, today);
}

void entriesAdded(DocumentProperties &doc, YearPopups *popups, qsizetype blocks,
                  const std::function<QList<EntryRecord>(qsizetype)> &block, const QDate &today)
{
    // One transaction for every block.
    std::optional<SqlSavepoint> savepoint;
    if (doc.db)
        savepoint.emplace(doc.db->database());
    // Years that follow the old ones are written once with their totals
    // instead of as zero cells that the entries' moves then update.
    int written = std::numeric_limits<int>::max();
    const auto newYearCells = [&](int firstYear, int lastYear) {
        if (!doc.db)
            return;
        const QSqlDatabase db = doc.db->database();
        // Cells a loaded file kept for years its entries no longer reach stay.
        if (WorkingQueries::summaryYearsHeld(db) > firstYear) {
            WorkingQueries::addEmptyYears(db, firstYear, lastYear);
            return;
        }
        reportFailures(QStringLiteral("Temp_addYrSum Method"), 1, [&] {
            SummaryGrid grid(db, lastYear - firstYear + 1, firstYear);
            const FinancialYears::Span span = spanOf(doc);
            for (qsizetype k = 0; k < blocks; ++k) {
                for (const EntryRecord &entry : block(k)) {
                    const int list = listOfTag(entry.tag);
                    const auto [year, month] = span.place(entry.date);
                    if (list >= 0)
                        grid.add(entry, list, year, month);
                }
            }
            grid.insertYears(db);
            written = firstYear;
        });
        // Failed: zero cells, which the entries' moves then fill as before.
        if (written != firstYear)
            WorkingQueries::addEmptyYears(db, firstYear, lastYear);
    };
    if (yearsRebuilt(doc, popups, today, newYearCells))
        return;
    for (qsizetype k = 0; k < blocks; ++k)
        moveAll(doc, {{block(k), true}}, written);
}

void entriesRemoved(DocumentProperties &doc, const QList<EntryRecord> &entries)
{
    moveAll(doc, {{entries, false}});
}

void entriesReplaced(DocumentProperties &doc, const QList<EntryRecord> &before,
                     const QList<EntryRecord> &after)
{
    if (before.size() != after.size()) {
        moveAll(doc, {{before, false}, {after, true}});
        return;
    }
    // Of an entry that keeps its date, list, amount and tax, only the cells
    // named by a name that changed move: a payment merge moves payment rows.
    QList<SummaryParts> parts(before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        const EntryRecord &from = before.at(i);
        const EntryRecord &into = after.at(i);
        if (from.date != into.date || listOfTag(from.tag) != listOfTag(into.tag)
            || from.amount.value() != into.amount.value() || from.tax.value() != into.tax.value())
            continue;
        SummaryParts &changed = parts[i];
        changed.grandTotals = false;
        changed.groupTotals = from.group != into.group;
        changed.categoryRow = changed.groupTotals || from.category != into.category;
        changed.paymentRow = from.payment != into.payment;
    }
    moveAll(doc, {{before, false, &parts}, {after, true, &parts}});
}

} // namespace YearSummary
