/*
 * Rebuilds the YrSum table from sums held in memory. The constructor fixes the rows and their
 * block of cells, add then sums entries into it, and write replaces the table's contents. The
 * cells lie in one flat vector, row after row with twelve months per year, and a cache of row
 * numbers per entry shape spares repeated name lookups. A statement the database refuses ends in a
 * thrown std::runtime_error.
 */
#include "core/yearsummary/SummaryGrid.h"

#include "core/document/EntryRecord.h"
#include "core/document/SqlSavepoint.h"
#include "core/document/SqlStatement.h"
#include "core/document/TotalLabels.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace {

[[noreturn]] void refused(const char *what, const QSqlQuery &query)
{
    throw std::runtime_error(std::string(what) + ": " + query.lastError().text().toStdString());
}

// Writes the number in decimal at out; returns the end of what it wrote.
QChar *writeWhole(qint64 value, QChar *out)
{
    // Twenty digits hold the largest quint64, so the buffer fits every magnitude.
    char16_t digits[20];
    int count = 0;
    // Negating in unsigned arithmetic also works for the smallest qint64, whose positive
    // counterpart does not fit in a qint64.
    quint64 magnitude = value < 0 ? quint64(0) - quint64(value) : quint64(value);
    do {
        digits[count++] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *out++ = u'-';
    // The digits were gathered lowest first, so they are copied out backwards: -120 is held as 0,
    // 2, 1.
    while (count > 0)
        *out++ = digits[--count];
    return out;
}

} // namespace

SummaryGrid::SummaryGrid(const QSqlDatabase &db, int years) : m_years(std::max(0, years))
{
    QSqlQuery rows(db);
    if (!rows.exec(QStringLiteral("SELECT DISTINCT Grp, Cat, Type FROM Category_List")))
        refused("the categories could not be read", rows);
    while (rows.next())
        m_rows.append(
            {rows.value(0).toString(), rows.value(1).toString(), rows.value(2).toString()});
    if (!rows.exec(QStringLiteral("SELECT DISTINCT Payment FROM Payment_List")))
        refused("the payments could not be read", rows);
    while (rows.next())
        m_rows.append(
            {QStringLiteral("Payment"), rows.value(0).toString(), QStringLiteral("Payment")});
    // Written in the order of the table's index, which SQLite fills fastest.
    std::sort(m_rows.begin(), m_rows.end(), [](const SummaryCell &a, const SummaryCell &b) {
        return std::tie(a.group, a.category, a.type) < std::tie(b.group, b.category, b.type);
    });
    m_index.reserve(m_rows.size());
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        m_index.insert(m_rows.at(i), int(i));
    // Three rows over two years take 3 × 2 × 12 = 72 cells, zeroed so that rows without entries
    // are written as zeros.
    m_cells.assign(size_t(m_rows.size()) * size_t(m_years) * 12, 0);
}

// Gives the entry's row numbers in the order of its moves; add walks the same moves in step and
// relies on that order.
const SummaryGrid::Rows &SummaryGrid::rowsOf(const EntryRecord &entry, int list,
                                             const SummaryMoves &moves, bool bank)
{
    auto found = m_shapes.constFind(Shape {entry.group, entry.category, entry.payment, list, bank});
    if (found == m_shapes.cend()) {
        Rows rows;
        rows.fill(-1);
        int k = 0;
        for (const SummaryMove &move : moves)
            rows[size_t(k++)] = m_index.value(SummaryCell::of(entry, list, move), -1);
        // The key's views must point at names that outlive the entry. A deque leaves its elements
        // in place when it grows at the end, so earlier keys stay valid.
        const auto &names = m_shapeNames.emplace_back(
            std::array<QString, 3> {entry.group, entry.category, entry.payment});
        found = m_shapes.insert(Shape {names[0], names[1], names[2], list, bank}, rows);
    }
    return *found;
}

void SummaryGrid::add(const EntryRecord &entry, int list, int year, int month)
{
    if (year < 0 || year >= m_years || month < 1 || month > 12)
        return;
    const SummaryMoves moves(entry, list, SummaryParts());
    const Rows &rows =
        rowsOf(entry, list, moves, entry.tag.compare(u"BANK", Qt::CaseInsensitive) == 0);
    const size_t perRow = size_t(m_years) * 12;
    // Points at the month in row 0; the other rows lie whole multiples of perRow further on. With
    // two years, year 1 and month 3 give offset 14, and row 2 adds 48, which makes cell 62.
    qint64 *const cell = m_cells.data() + size_t(year) * 12 + size_t(month - 1);
    int k = 0;
    for (const SummaryMove &move : moves) {
        const int row = rows[size_t(k++)];
        if (row >= 0)
            cell[size_t(row) * perRow] += move.delta;
    }
}

void SummaryGrid::write(const QSqlDatabase &db) const
{
    SqlSavepoint savepoint(db);
    QSqlQuery empty(db);
    if (!empty.exec(QStringLiteral("DELETE FROM YrSum")))
        refused("the yearly summary could not be emptied", empty);
    if (m_years == 0)
        return;
    // One statement per row: its cells go in as one JSON array, month by
    // month for each year, and SQLite spreads them over the twelve months.
    SqlStatement insert(db,
                        QStringLiteral("INSERT INTO YrSum (Grp, Cat, Type, Year, Month, Tot) "
                                       "SELECT ?, ?, ?, key / 12, key % 12 + 1, value / 10000.0 "
                                       "FROM json_each(?)"));
    if (!insert.isPrepared())
        refused("the yearly summary could not be written", insert.query());
    // A cell's position in the array is the key in the insert: 14 / 12 gives year 1 and 14 % 12 +
    // 1 gives month 3, while a value of 12345 becomes 1.2345.
    const size_t perRow = size_t(m_years) * 12;
    // The longest cell ("-", 19 digits) and its comma, for every cell of a row.
    QString cells(qsizetype(perRow) * 21 + 2, Qt::Uninitialized);
    for (qsizetype r = 0; r < m_rows.size(); ++r) {
        QChar *out = cells.data();
        *out++ = u'[';
        for (size_t i = 0; i < perRow; ++i) {
            if (i > 0)
                *out++ = u',';
            out = writeWhole(m_cells[size_t(r) * perRow + i], out);
        }
        *out++ = u']';
        const SummaryCell &row = m_rows.at(r);
        // The buffer is filled again for the next row, so the text up to out is bound as a string
        // of its own.
        if (!insert.exec({row.group, row.category, row.type,
                          QString(cells.constData(), out - cells.constData())}))
            refused("the yearly summary could not be written", insert.query());
    }
}
