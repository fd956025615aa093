#pragma once

#include "core/document/SqliteStatement.h"

#include <QSqlDatabase>
#include <QStringView>

#include <map>
#include <memory>
#include <span>

// Writes yearly-summary rows into the working database: a row's cells month
// by month from January of its first year, each statement taking up to ten
// years of them with the row's names bound once. The summary's thousands of
// cells are written at every open and every full recalculation, and a run of
// the statement costs about as much as a cell.
class SummaryCellWriter
{
public:
    explicit SummaryCellWriter(const QSqlDatabase &db);
    ~SummaryCellWriter();
    SummaryCellWriter(const SummaryCellWriter &) = delete;
    SummaryCellWriter &operator=(const SummaryCellWriter &) = delete;

    // totals in ten-thousandths; the last year may be cut short. False on a
    // database error, the row then partly written.
    bool write(QStringView group, QStringView category, QStringView type, int firstYear,
               std::span<const qint64> totals);

private:
    SqliteStatement &insertOf(int cells);

    QSqlDatabase m_db;
    std::map<int, std::unique_ptr<SqliteStatement>> m_inserts; // by the cells each takes
};
