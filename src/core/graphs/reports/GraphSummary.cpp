/*
 * Reads monthly totals from the YrSum table for the graphs: one year of a category, all its years,
 * or one month across the categories of a group. Each query binds its filters as values, and its
 * amounts pass through the same conversion to units. A closed database or a failed query is not
 * reported; the caller gets zeros or an empty result.
 */
#include "core/graphs/reports/GraphSummary.h"

#include "core/document/SqlStatement.h"
#include "core/document/SummaryTotal.h"

#include <QSqlQuery>
#include <QVariant>

namespace GraphSummary {

namespace {

double stored(const QVariant &value)
{
    return SummaryTotals::toUnits(SummaryTotals::fromVariant(value));
}

} // namespace

QList<double> yearMonths(const QSqlDatabase &db, int year, const QString &group,
                         const QString &name, const QString &type)
{
    QList<double> months(12, 0.0);
    if (!db.isOpen())
        return months;
    SqlStatement cells(db,
                       QStringLiteral("SELECT Month, Tot FROM YrSum WHERE Grp = ? AND Cat = ? "
                                      "AND Type = ? AND Year = ?"));
    if (!cells.exec({group, name, type, year}))
        return months;
    // The first cell of a month counts, as a single-cell read takes it.
    QList<bool> seen(12, false);
    while (cells.query().next()) {
        const int month = cells.query().value(0).toInt();
        // A month outside 1 to 12 would index past the list. The separate flag is needed because a
        // stored 0 looks like a month without a cell.
        if (month >= 1 && month <= 12 && !seen[month - 1]) {
            seen[month - 1] = true;
            months[month - 1] = stored(cells.query().value(1));
        }
    }
    return months;
}

QList<QList<double>> allYearMonths(const QSqlDatabase &db, const QString &group,
                                   const QString &name, const QString &type)
{
    QList<QList<double>> years;
    if (!db.isOpen())
        return years;
    SqlStatement cells(db,
                       QStringLiteral("SELECT Year, Month, Tot FROM YrSum WHERE Grp = ? AND "
                                      "Cat = ? AND Type = ? AND Year >= 0"));
    if (!cells.exec({group, name, type}))
        return years;
    QList<QList<bool>> seen;
    while (cells.query().next()) {
        const qint64 year = cells.query().value(0).toLongLong();
        const int month = cells.query().value(1).toInt();
        // Years are positions in the document's list, never many.
        if (month < 1 || month > 12 || year > 10000)
            continue;
        // Fills the gaps up to this year with zeros: year 3 read first adds years 0 to 3. The
        // limit above keeps a stray number from growing the list without end, and the query's Year
        // >= 0 keeps the index from being negative.
        while (years.size() <= year) {
            years.append(QList<double>(12, 0.0));
            seen.append(QList<bool>(12, false));
        }
        if (!seen[year][month - 1]) {
            seen[year][month - 1] = true;
            years[year][month - 1] = stored(cells.query().value(2));
        }
    }
    return years;
}

QHash<QString, double> monthByName(const QSqlDatabase &db, int month, int year,
                                   const QString &group, const QString &type)
{
    QHash<QString, double> totals;
    if (!db.isOpen())
        return totals;
    SqlStatement cells(db,
                       QStringLiteral("SELECT Cat, Tot FROM YrSum WHERE Grp = ? AND Type = ? "
                                      "AND Year = ? AND Month = ?"));
    if (!cells.exec({group, type, year, month}))
        return totals;
    while (cells.query().next()) {
        const QString name = cells.query().value(0).toString();
        // Keeps the first total of a name; insert alone would replace it with a later one.
        if (!totals.contains(name))
            totals.insert(name, stored(cells.query().value(1)));
    }
    return totals;
}

} // namespace GraphSummary
