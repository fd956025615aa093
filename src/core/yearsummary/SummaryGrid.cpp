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
    m_cells.assign(size_t(m_rows.size()) * size_t(m_years) * 12, 0);
}

const SummaryGrid::Rows &SummaryGrid::rowsOf(const EntryRecord &entry, int list)
{
    Shape shape {entry.group, entry.category, entry.payment, list,
                 entry.tag.compare(u"BANK", Qt::CaseInsensitive) == 0};
    auto found = m_shapes.find(shape);
    if (found == m_shapes.end()) {
        Rows rows;
        rows.fill(-1);
        int k = 0;
        for (const SummaryMove &move : SummaryMoves(entry, list, SummaryParts()))
            rows[size_t(k++)] = m_index.value(SummaryCell::of(entry, list, move), -1);
        found = m_shapes.insert(std::move(shape), rows);
    }
    return *found;
}

void SummaryGrid::add(const EntryRecord &entry, int list, int year, int month)
{
    if (year < 0 || year >= m_years || month < 1 || month > 12)
        return;
    const Rows &rows = rowsOf(entry, list);
    const size_t cell = size_t(year) * 12 + size_t(month - 1);
    const size_t perRow = size_t(m_years) * 12;
    int k = 0;
    for (const SummaryMove &move : SummaryMoves(entry, list, SummaryParts())) {
        const int row = rows[size_t(k++)];
        if (row >= 0)
            m_cells[size_t(row) * perRow + cell] += move.delta;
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
    const size_t perRow = size_t(m_years) * 12;
    for (qsizetype r = 0; r < m_rows.size(); ++r) {
        QString cells;
        cells.reserve(qsizetype(perRow) * 2 + 2);
        cells += u'[';
        for (size_t i = 0; i < perRow; ++i) {
            if (i > 0)
                cells += u',';
            cells += QString::number(m_cells[size_t(r) * perRow + i]);
        }
        cells += u']';
        const SummaryCell &row = m_rows.at(r);
        if (!insert.exec({row.group, row.category, row.type, cells}))
            refused("the yearly summary could not be written", insert.query());
    }
}
