/*
 * Adds entries up into a grid of rows by months and writes the result to YrSum. add() finds the
 * entry's shape by where its texts lie or by their pool numbers, and failing that by the names; a
 * new shape has its moves worked out through rowOf(), which gives a row its cells on first use.
 * addMoves() is then plain arithmetic on amount and tax. write() empties the table and calls
 * insertYears(), which hands the rows to a SummaryCellWriter; savepoints let a failure put the old
 * cells back.
 */
#include "core/document/SummaryGrid.h"

#include "core/document/EntryView.h"
#include "core/document/SqlSavepoint.h"
#include "core/document/SqliteStatement.h"
#include "core/document/SummaryCellWriter.h"
#include "core/document/TotalLabels.h"
#include "core/document/WorkingQueries.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>

namespace {

[[noreturn]] void refused(const char *what, const QSqlQuery &query)
{
    throw std::runtime_error(std::string(what) + ": " + query.lastError().text().toStdString());
}

} // namespace

// A negative number of years becomes 0, so the sizes computed from it as size_t cannot wrap round
// to huge values.
SummaryGrid::SummaryGrid(const QSqlDatabase &db, int years, int firstYear)
    : m_firstYear(firstYear), m_years(std::max(0, years)),
      m_categoryRow(std::make_unique<SqliteStatement>(
          db, "SELECT 1 FROM Category_List WHERE Grp = ?1 AND Type = ?2 AND Cat = ?3 LIMIT 1"))
{
    // A document's categories may be many, its payments are few: the
    // categories are looked up when an entry first moves one.
    if (!m_categoryRow->isPrepared())
        throw std::runtime_error("the categories could not be read");
    QSqlQuery rows(db);
    if (!rows.exec(QStringLiteral("SELECT DISTINCT Payment FROM Payment_List")))
        refused("the payments could not be read", rows);
    while (rows.next())
        m_payments.insert(rows.value(0).toString());
}

SummaryGrid::~SummaryGrid() = default;

int SummaryGrid::rowOf(const SummaryCell &cell)
{
    if (const auto found = m_index.constFind(cell); found != m_index.cend())
        return *found;
    bool listed =
        cell.group == u"Payment" && cell.type == u"Payment" && m_payments.contains(cell.category);
    // Payments are answered from memory; the other rows cost one query each, the first time they
    // are met.
    if (!listed) {
        m_categoryRow->bind(0, cell.group);
        m_categoryRow->bind(1, cell.type);
        m_categoryRow->bind(2, cell.category);
        listed = m_categoryRow->found();
        // found() is false on an error as well. Without this check the error would be remembered
        // as a missing row and its moves silently skipped.
        if (m_categoryRow->failed())
            throw std::runtime_error("the categories could not be read");
    }
    int row = -1;
    if (listed) {
        row = int(m_rows.size());
        const size_t perRow = size_t(m_years) * 12;
        // Rows 0, 256, 512 and so on open a new block. With no years a row has no cells, and no
        // block is made.
        if (perRow > 0 && size_t(row) % kRowsPerBlock == 0) {
            auto *block =
                static_cast<qint64 *>(std::calloc(kRowsPerBlock * perRow, sizeof(qint64)));
            if (block == nullptr)
                throw std::bad_alloc();
            m_cells.emplace_back(block);
        }
        m_rows.append(cell);
    }
    // The -1 of a missing row is remembered too, so the database is not asked for it again.
    m_index.insert(cell, row);
    return row;
}

// Works out a shape's moves by running SummaryMoves twice, once with amount 1 and tax 0 and once
// with amount 0 and tax 1. The deltas that come back are the factors for any entry of that shape.
SummaryGrid::Moves SummaryGrid::movesOfShape(const EntryRecord &entry, int list)
{
    // The moves of one unit of amount and of one unit of tax give each
    // move's share of both.
    EntryRecord unit = entry;
    unit.amount = Money::fromValue(1);
    unit.tax = Money();
    const SummaryMoves byAmount(unit, list, SummaryParts());
    unit.amount = Money();
    unit.tax = Money::fromValue(1);
    const SummaryMoves byTax(unit, list, SummaryParts());
    Moves moves;
    const SummaryMove *tax = byTax.begin();
    for (const SummaryMove &move : byAmount) {
        const int row = rowOf(SummaryCell::of(entry, list, move));
        if (row >= 0)
            moves.moves[size_t(moves.count++)] = {row, qint8(move.delta), qint8(tax->delta)};
        // Both lists are walked in step, so the tax move advances even when the row was not held.
        ++tax;
    }
    return moves;
}

const SummaryGrid::Moves &SummaryGrid::movesOf(const EntryRecord &entry, int list)
{
    const SharedTexts where {
        {entry.tag.constData(), entry.group.constData(), entry.category.constData(),
         entry.payment.constData()},
        {entry.tag.size(), entry.group.size(), entry.category.size(), entry.payment.size()},
        list};
    if (const auto found = m_sharedTexts.constFind(where); found != m_sharedTexts.cend())
        return m_moves[size_t(*found)];
    // Of the tag, only whether it is BANK in any letter case goes into the shape, so entries with
    // different other tags share one.
    const bool bank = entry.tag.compare(u"BANK", Qt::CaseInsensitive) == 0;
    int shape = m_shapes.value(Shape {entry.group, entry.category, entry.payment, list, bank}, -1);
    // Texts that are not shared would add a key per entry: past this many,
    // entries are found by their names alone.
    constexpr qsizetype kMostSharedTexts = 4096;
    if (shape >= 0 && m_sharedTexts.size() >= kMostSharedTexts)
        return m_moves[size_t(shape)];
    // A QString copy shares its characters with the entry's text, so the addresses in the key stay
    // taken. If they were freed, another text could land there and be mistaken for this one.
    const auto &texts = m_keyTexts.emplace_back(
        std::array<QString, 4> {entry.tag, entry.group, entry.category, entry.payment});
    if (shape < 0) {
        shape = int(m_moves.size());
        m_moves.push_back(movesOfShape(entry, list));
        m_shapes.insert(Shape {texts[1], texts[2], texts[3], list, bank}, shape);
    }
    if (m_sharedTexts.size() < kMostSharedTexts)
        m_sharedTexts.insert(where, shape);
    // The reference holds until a new shape is added, as m_moves may then move its elements; the
    // maps therefore keep positions and not pointers.
    return m_moves[size_t(shape)];
}

void SummaryGrid::add(const EntryRecord &entry, int list, int year, int month)
{
    addMoves(movesOf(entry, list), entry.amount.value(), entry.tax.value(), year, month);
}

void SummaryGrid::add(const EntryView &entry, int list, int year, int month)
{
    // Tested before the lookup, so an entry outside the grid's years never causes a shape to be
    // worked out.
    if (year - m_firstYear < 0 || year - m_firstYear >= m_years)
        return;
    const PooledShape key {
        {entry.textNumber(0), entry.textNumber(6), entry.textNumber(2), entry.textNumber(7)}, list};
    auto found = m_pooledShapes.constFind(key);
    // A new shape's moves are found from its record, once.
    if (found == m_pooledShapes.cend())
        found = m_pooledShapes.insert(key, int(&movesOf(entry.record(), list) - m_moves.data()));
    addMoves(m_moves[size_t(*found)], entry.amountValue(), entry.taxValue(), year, month);
}

void SummaryGrid::addMoves(const Moves &moves, qint64 amount, qint64 tax, int year, int month)
{
    year -= m_firstYear;
    if (year < 0 || year >= m_years || month < 1 || month > 12)
        return;
    // With 3 years a row has 36 cells. Year index 1 past the first and month 3 give position 14,
    // and in row 2 the index for m_wide is 2 * 36 + 14 = 86.
    const size_t perRow = size_t(m_years) * 12;
    const size_t at = size_t(year) * 12 + size_t(month - 1);
    for (int k = 0; k < moves.count; ++k) {
        const Move &move = moves.moves[size_t(k)];
        const size_t index = size_t(move.row) * perRow + at;
        qint64 &cell = cellsOf(size_t(move.row))[at];
        // Widened before multiplying, so the product is not cut to 64 bits. Factors 1 and -1 with
        // amount 500 and tax 80 give 420.
        const SummaryTotal delta =
            SummaryTotal(move.perAmount) * amount + SummaryTotal(move.perTax) * tax;
        const SummaryTotal sum = SummaryTotal(cell) + delta;
        if (sum >= std::numeric_limits<qint64>::min()
            && sum <= std::numeric_limits<qint64>::max()) {
            cell = qint64(sum);
        } else {
            // The whole sum moves over, not just the excess. If a cell at the 64-bit maximum gets
            // 5 more, m_wide takes the maximum plus 5 and the cell restarts at 0; the writer adds
            // the two again.
            m_wide[index] += sum;
            cell = 0;
        }
    }
}

// Row 300 is row 44 of block 1. The block must exist, which rowOf() sees to when the grid has
// years.
qint64 *SummaryGrid::cellsOf(size_t row) const
{
    return m_cells[row / kRowsPerBlock].get() + (row % kRowsPerBlock) * size_t(m_years) * 12;
}

void SummaryGrid::write(const QSqlDatabase &db) const
{
    SqlSavepoint savepoint(db);
    try {
        QSqlQuery empty(db);
        if (!empty.exec(QStringLiteral("DELETE FROM YrSum")))
            refused("the yearly summary could not be emptied", empty);
        insertYears(db);
    } catch (...) {
        // The old cells stay when the new ones cannot all be written.
        savepoint.rollback();
        // By now a savepoint made in insertYears() has ended, so the rollback above reaches this
        // function's own and brings back the deleted cells.
        throw;
    }
}

void SummaryGrid::insertYears(const QSqlDatabase &db) const
{
    // Without years there are no blocks, and cellsOf() below would have nothing to point into.
    if (m_years == 0)
        return;
    SqlSavepoint savepoint(db);
    SummaryCellWriter cells(db);
    const size_t perRow = size_t(m_years) * 12;
    for (qsizetype r = 0; r < m_rows.size(); ++r) {
        const SummaryCell &row = m_rows.at(r);
        // The offset matches the index addMoves() uses for m_wide. Passing null when nothing
        // overflowed spares a lookup for every cell.
        cells.queue(row.group, row.category, row.type, m_firstYear, {cellsOf(size_t(r)), perRow},
                    m_wide.empty() ? nullptr : &m_wide, size_t(r) * perRow);
    }
    // The years are held though no entry moves a row.
    if (!cells.write() || !WorkingQueries::holdYears(db, m_firstYear, m_firstYear + m_years - 1)) {
        // None of the years written, so a caller can write them another way.
        savepoint.rollback();
        throw std::runtime_error("the yearly summary could not be written");
    }
}
