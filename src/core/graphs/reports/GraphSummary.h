#pragma once

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The yearly-summary figures a chart reads, in whole runs rather than one
// cell per query (the summary table has no index: a cell read scans it).
// Values are the stored totals exactly (whole ten-thousandths); a cell the
// summary does not hold reads as 0, and so does every cell when the database
// cannot be read.
namespace GraphSummary {

// The twelve monthly totals (financial-year order) of one row in one year.
QList<double> yearMonths(const QSqlDatabase &db, int year, const QString &group,
                         const QString &name, const QString &type);
// The twelve monthly totals of one row in every year: element y is year y,
// up to the last year the summary holds for it.
QList<QList<double>> allYearMonths(const QSqlDatabase &db, const QString &group,
                                   const QString &name, const QString &type);
// The totals of every row of one group and type in one month, by name.
QHash<QString, double> monthByName(const QSqlDatabase &db, int month, int year,
                                   const QString &group, const QString &type);

} // namespace GraphSummary
