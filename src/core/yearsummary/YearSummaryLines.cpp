/*
 * Reads one financial year of the summary as grid lines, one per category, total line or payment,
 * with the twelve months side by side. pivotSql builds the text of the statement; lines binds the
 * values, runs it and copies the rows out. A query that cannot be prepared or run gives nullopt,
 * while one without rows gives an empty list.
 */
#include "core/yearsummary/YearSummaryLines.h"

#include "core/document/TotalLabels.h"
#include "core/document/WorkingDatabase.h"
#include "core/document/WorkingQueries.h"

#include <QSqlQuery>

namespace {

QString pivotSql()
{
    QString months;
    // Each month becomes a column of its own: for m = 3 it sums the cells of month 3 and counts
    // those of other months as 0.
    for (int m = 1; m <= 12; ++m)
        months +=
            QStringLiteral(", total_sum(CASE WHEN y.Month = %1 THEN y.Tot ELSE 0 END)").arg(m);
    // The rows are the category and total lines of the two groups, and the
    // payments when one of them is the group "Payment": each has every year
    // held, its missing cells reading as zero. The cells of a row are found
    // through YrSum_idx (Grp, Cat, Year).
    return QStringLiteral(
               "SELECT CASE WHEN r.Grp = ? THEN '0 - ' ELSE '1 - ' END || r.Grp AS GroupKey, "
               "r.Priority, "
               "CASE WHEN r.Type = ? AND r.Grp <> ? THEN r.Grp || ' - ' || r.Cat ELSE r.Cat END "
               "AS Name%1 "
               "FROM (SELECT Grp, Cat, Type, COALESCE(SortPriority, 10) AS Priority "
               "FROM Category_List WHERE Grp IN (?, ?) "
               "UNION ALL SELECT ?, Payment, ?, 10 FROM Payment_List WHERE ? IN (?, ?) "
               "AND NOT EXISTS (SELECT 1 FROM Category_List AS c WHERE c.Grp = ? "
               "AND c.Type = ? AND c.Cat = Payment)) AS r "
               "LEFT JOIN YrSum AS y ON y.Grp = r.Grp AND y.Cat = r.Cat AND y.Year = ? "
               "AND y.Type = r.Type WHERE %2 "
               "GROUP BY GroupKey, r.Priority, Name "
               "ORDER BY GroupKey, r.Priority, Name COLLATE NOCASE")
        .arg(months, WorkingQueries::yearHeldSql(QStringLiteral("?")));
}

} // namespace

namespace YearSummaryLines {

std::optional<QList<YearSummaryLine>> lines(WorkingDatabase &db, int year, const QString &group,
                                            const QString &totalsGroup)
{
    // The text depends on no argument, since the values are bound, so it is built once.
    static const QString sql = pivotSql();
    QSqlQuery *query = db.prepared(sql);
    if (!query)
        return std::nullopt;
    const QString totals = TotalLabels::totalsGroup();
    const QString payment = QStringLiteral("Payment");
    // Bound by position, so the order must follow the question marks: the fourth and fifth values
    // fill the group list of Category_List, for instance, and the year comes last, twice, for the
    // join and for the condition that the year is held.
    const QVariant values[] = {totals,      QStringLiteral("Totals"),
                               totals,      group,
                               totalsGroup, payment,
                               payment,     payment,
                               group,       totalsGroup,
                               payment,     payment,
                               year,        year};
    for (int i = 0; i < int(std::size(values)); ++i)
        query->bindValue(i, values[i]);
    if (!query->exec())
        return std::nullopt;
    QList<YearSummaryLine> result;
    while (query->next()) {
        YearSummaryLine line;
        line.groupKey = query->value(0).toString();
        line.priority = query->value(1).toInt();
        line.name = query->value(2).toString();
        // Columns 0 to 2 hold the key, priority and name, so month 1 is column 3 and month 12 is
        // column 14.
        for (int m = 0; m < 12; ++m)
            line.months[std::size_t(m)] = SummaryTotals::fromVariant(query->value(3 + m));
        result.append(std::move(line));
    }
    // Releases the result, since the query object outlives this call.
    query->finish();
    return result;
}

} // namespace YearSummaryLines
