/*
 * Turns queued rows of monthly totals into inserts of several cells each into YrSum. queue() only
 * notes a row; write() sorts the rows, passes them one by one to writeRow(), then has the years
 * they span held. writeRow() gathers the non-zero months and cuts them into runs of the fixed
 * sizes, each served by a statement that insertOf() compiles once and keeps. The first failed
 * insert stops the rest and leaves earlier cells in place, so undoing them is up to the caller's
 * savepoint.
 */
#include "core/document/SummaryCellWriter.h"

#include "core/document/WorkingQueries.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <tuple>

namespace {

// The sizes of the inserts, largest first: a row's cells go in the largest
// that fit, so a row takes a few runs and only four statements are compiled.
constexpr int kStatementSizes[] = {64, 16, 4, 1};

// An insert of that many cells of one row: its names ?1 to ?3, then year,
// month and total of each cell.
QByteArray insertSql(int cells)
{
    QByteArray sql("INSERT INTO YrSum (Grp, Cat, Type, Year, Month, Tot) VALUES ");
    for (int k = 0; k < cells; ++k) {
        if (k > 0)
            sql += ',';
        // Cell 0 takes ?4 to ?6 and cell 1 takes ?7 to ?9; the binds in writeRow() follow the same
        // steps of three.
        const int first = 4 + 3 * k;
        sql += "(?1, ?2, ?3, ?" + QByteArray::number(first) + ", ?" + QByteArray::number(first + 1)
            + ", ?" + QByteArray::number(first + 2) + ')';
    }
    return sql;
}

} // namespace

SummaryCellWriter::SummaryCellWriter(const QSqlDatabase &db) : m_db(db) { }

SummaryCellWriter::~SummaryCellWriter() = default;

SqliteStatement &SummaryCellWriter::insertOf(int cells)
{
    std::unique_ptr<SqliteStatement> &insert = m_inserts[cells];
    if (!insert)
        insert = std::make_unique<SqliteStatement>(m_db, insertSql(cells).constData());
    return *insert;
}

void SummaryCellWriter::queue(QStringView group, QStringView category, QStringView type,
                              int firstYear, std::span<const SummaryTotal> totals)
{
    // The names are copied as UTF-8 here, but the totals are only pointed at.
    m_rows.push_back({group.toUtf8(), category.toUtf8(), type.toUtf8(), firstYear, totals, {}});
}

void SummaryCellWriter::queue(QStringView group, QStringView category, QStringView type,
                              int firstYear, std::span<const qint64> totals, const WideTotals *wide,
                              size_t wideOffset)
{
    m_rows.push_back({group.toUtf8(),
                      category.toUtf8(),
                      type.toUtf8(),
                      firstYear,
                      {},
                      totals,
                      wide,
                      wideOffset});
}

SummaryTotal SummaryCellWriter::Row::at(size_t month) const
{
    if (!totals.empty())
        return totals[month];
    SummaryTotal value = narrow[month];
    if (wide != nullptr) {
        // The key is the row's offset plus the month, the same index under which the grid stored
        // the overflowed part. The full total is both parts added.
        const auto found = wide->find(wideOffset + month);
        if (found != wide->end())
            value += found->second;
    }
    return value;
}

bool SummaryCellWriter::write()
{
    // SQLite orders texts by their bytes, as QByteArray does.
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const Row &a, const Row &b) {
        // The type is not compared; rows equal in the other three stay in the order they were
        // queued.
        return std::tie(a.group, a.category, a.firstYear)
            < std::tie(b.group, b.category, b.firstYear);
    });
    bool written = std::all_of(m_rows.cbegin(), m_rows.cend(),
                               [this](const Row &row) { return writeRow(row); });
    // The years the rows reach are held, though all their cells be zero.
    int firstYear = std::numeric_limits<int>::max();
    int lastYear = -1;
    for (const Row &row : m_rows) {
        if (row.size() == 0)
            continue;
        firstYear = std::min(firstYear, row.firstYear);
        // The last cell decides the year: 14 cells reach (14 - 1) / 12 = 1 year past the first,
        // while 12 cells stay within it.
        lastYear = std::max(lastYear, row.firstYear + int((row.size() - 1) / 12));
    }
    m_rows.clear();
    // lastYear is still -1 when no row had a cell, and then there are no years to hold.
    if (written && lastYear >= 0)
        written = WorkingQueries::holdYears(m_db, firstYear, lastYear);
    return written;
}

bool SummaryCellWriter::writeRow(const Row &row)
{
    m_stored.clear();
    for (size_t month = 0; month < row.size(); ++month) {
        if (row.at(month) != 0)
            m_stored.push_back(int(month));
    }
    for (size_t from = 0; from < m_stored.size();) {
        const size_t left = m_stored.size() - from;
        // A size is found each time, as at least one month is left and the smallest size is 1.
        // With 23 months stored the runs take 16, 4, 1, 1 and 1.
        const int cells = *std::find_if(std::begin(kStatementSizes), std::end(kStatementSizes),
                                        [left](int size) { return size_t(size) <= left; });
        SqliteStatement &insert = insertOf(cells);
        // Binding keeps pointers into the row, which stays in m_rows until every row is written.
        insert.bindUtf8(0, row.group);
        insert.bindUtf8(1, row.category);
        insert.bindUtf8(2, row.type);
        for (int k = 0; k < cells; ++k) {
            const int month = m_stored[from + size_t(k)];
            // Placeholders count from 0 here, so 3 is ?4. Month 14 of a row gives the first year
            // plus 1 and month 14 % 12 + 1 = 3.
            insert.bind(3 + 3 * k, row.firstYear + month / 12);
            insert.bind(4 + 3 * k, month % 12 + 1);
            insert.bindTotal(5 + 3 * k, row.at(size_t(month)));
        }
        if (!insert.run())
            return false;
        from += size_t(cells);
    }
    return true;
}
