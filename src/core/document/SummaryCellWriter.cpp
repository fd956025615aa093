#include "core/document/SummaryCellWriter.h"

#include <QByteArray>

#include <algorithm>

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

bool SummaryCellWriter::write(QStringView group, QStringView category, QStringView type,
                              int firstYear, std::span<const qint64> totals)
{
    for (size_t from = 0; from < totals.size(); from += kCellsPerStatement) {
        const int cells = int(std::min(totals.size() - from, size_t(kCellsPerStatement)));
        SqliteStatement &insert = insertOf(cells);
        insert.bind(0, group);
        insert.bind(1, category);
        insert.bind(2, type);
        insert.bind(3, firstYear + int(from / 12));
        for (int k = 0; k < cells; ++k)
            insert.bind(4 + k, double(totals[from + size_t(k)]) / 10000.0);
        if (!insert.run())
            return false;
    }
    return true;
}
