#include "core/yearsummary/YearSummaryLines.h"

#include "core/document/TotalLabels.h"
#include "core/document/WorkingDatabase.h"

#include <QSqlQuery>

namespace {

QString pivotSql()
{
    QString months;
    for (int m = 1; m <= 12; ++m)
        months +=
            QStringLiteral(", total_sum(CASE WHEN y.Month = %1 THEN y.Tot ELSE 0 END)").arg(m);
    // A cell counts when a category or total line of its group has its name
    // and type, or when it is a payment's (group and type "Payment"). The
    // names listed once more for y.Cat let one year of a group be found
    // through YrSum_idx (Grp, Cat, Year): a second index on the table would
    // double the cost of writing a full recalculation.
    return QStringLiteral(
               "SELECT CASE WHEN y.Grp = ? THEN '0 - ' ELSE '1 - ' END || y.Grp AS GroupKey, "
               "COALESCE(c.SortPriority, 10) AS Priority, "
               "CASE WHEN y.Type = ? AND y.Grp <> ? THEN y.Grp || ' - ' || y.Cat ELSE y.Cat END "
               "AS Name%1 "
               "FROM YrSum AS y LEFT JOIN Category_List AS c "
               "ON c.Grp = y.Grp AND c.Type = y.Type AND c.Cat = y.Cat "
               "WHERE y.Year = ? AND y.Grp IN (?, ?) "
               "AND y.Cat IN (SELECT Cat FROM Category_List WHERE Grp IN (?, ?) "
               "UNION SELECT Payment FROM Payment_List) AND (c.Cat IS NOT NULL "
               "OR (y.Grp = ? AND y.Type = ? AND y.Cat IN (SELECT Payment FROM Payment_List))) "
               "GROUP BY GroupKey, Priority, Name "
               "ORDER BY GroupKey, Priority, Name COLLATE NOCASE")
        .arg(months);
}

} // namespace

namespace YearSummaryLines {

std::optional<QList<YearSummaryLine>> lines(WorkingDatabase &db, int year, const QString &group,
                                            const QString &totalsGroup)
{
    static const QString sql = pivotSql();
    QSqlQuery *query = db.prepared(sql);
    if (!query)
        return std::nullopt;
    const QString totals = TotalLabels::totalsGroup();
    const QString payment = QStringLiteral("Payment");
    const QVariant values[] = {totals,  QStringLiteral("Totals"),
                               totals,  year,
                               group,   totalsGroup,
                               group,   totalsGroup,
                               payment, payment};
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
        for (int m = 0; m < 12; ++m)
            line.months[std::size_t(m)] = SummaryTotals::fromVariant(query->value(3 + m));
        result.append(std::move(line));
    }
    query->finish();
    return result;
}

} // namespace YearSummaryLines
