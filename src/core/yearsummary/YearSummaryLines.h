#pragma once

#include "core/document/SummaryTotal.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

class WorkingDatabase;

// One line of the yearly-summary grid as the summary query gives it: the group
// key ("0 - Totals" for a line of the group Totals, "1 - " and the group name
// for any other, "1 - Payment" for payments), the sort priority (0 to 4 the
// five total lines, 10 expense categories and payments, 11 income, 12 bank
// accounts), the name shown ("Home - Total Expenses" for a total line of a
// group other than Totals) and the twelve monthly totals of the financial year
// in ten-thousandths.
struct YearSummaryLine
{
    QString groupKey;
    int priority = 0;
    QString name;
    std::array<SummaryTotal, 12> months {};

    bool isTotalsGroup() const { return groupKey.startsWith(QLatin1Char('0')); }
    bool isTotalLine() const { return priority >= 0 && priority <= 4; }
};

namespace YearSummaryLines {

// The lines of financial year `year` for `group` (a group name, or "Payment"
// for the payment methods) and `totalsGroup` ("Totals", or empty to leave the
// Totals lines out), already pivoted by month and in display order: by group
// key, priority, then name ignoring letter case. One statement, every value
// bound. Only cells whose group, type and name have a category, total line or
// payment are counted. nullopt when the database refuses the query.
std::optional<QList<YearSummaryLine>> lines(WorkingDatabase &db, int year, const QString &group,
                                            const QString &totalsGroup);

} // namespace YearSummaryLines
