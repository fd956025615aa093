#include "core/document/SummaryCellWriter.h"

#include <algorithm>
#include <tuple>

namespace {

// Few runs per row, and far fewer values than SQLite allows a statement.
constexpr int kCellsPerStatement = 10 * 12;

// An insert of that many cells of one row: its names ?1 to ?3, its first
// year ?4, then the totals month by month.
QByteArray insertSql(int cells)
{
    QByteArray sql("INSERT INTO YrSum (Grp, Cat, Type, Year, Month, Tot) VALUES ");
    for (int k = 0; k < cells; ++k) {
        if (k > 0)
            sql += ',';
        sql += "(?1, ?2, ?3, ?4 + " + QByteArray::number(k / 12) + ", "
            + QByteArray::number(k % 12 + 1) + ", ?" + QByteArray::number(k + 5) + ')';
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
                              int firstYear, std::span<const qint64> totals)
{
    m_rows.push_back({group.toUtf8(), category.toUtf8(), type.toUtf8(), firstYear, totals});
}

bool SummaryCellWriter::write()
{
    // SQLite orders texts by their bytes, as QByteArray does.
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const Row &a, const Row &b) {
        return std::tie(a.group, a.category, a.firstYear)
            < std::tie(b.group, b.category, b.firstYear);
    });
    const bool written = std::all_of(m_rows.cbegin(), m_rows.cend(),
                                     [this](const Row &row) { return writeRow(row); });
    m_rows.clear();
    return written;
}

bool SummaryCellWriter::writeRow(const Row &row)
{
    const std::span<const qint64> totals = row.totals;
    for (size_t from = 0; from < totals.size(); from += kCellsPerStatement) {
        const int cells = int(std::min(totals.size() - from, size_t(kCellsPerStatement)));
        SqliteStatement &insert = insertOf(cells);
        insert.bindUtf8(0, row.group);
        insert.bindUtf8(1, row.category);
        insert.bindUtf8(2, row.type);
        insert.bind(3, row.firstYear + int(from / 12));
        for (int k = 0; k < cells; ++k)
            insert.bind(4 + k, double(totals[from + size_t(k)]) / 10000.0);
        if (!insert.run())
            return false;
    }
    return true;
}
