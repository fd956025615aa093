/*
 * Builds the default report look and the ready-made reports that start from it.
 * Graph_BuiltInReports_Init walks a fixed table, and each row yields one report holding a single
 * series. The look is passed in, so the reports follow whatever look the caller hands over, not
 * necessarily the result of defaultLook().
 */
#include "core/document/BuiltInReports.h"

#include "core/base/CommonHelpers.h"
#include "core/texts/App_Locales.h"

#include <iterator>

namespace BuiltInReports {

GraphReports defaultLook()
{
    const QString font = CommonHelpers::GetSystemFontName();
    const int size = CommonHelpers::GetSystemFontSize();
    GraphReports look;
    // Walks pointers to the look's own members, so the font and size land in the look itself and
    // not in copies.
    for (StyleRun *style : {&look.AxisLabelStyle, &look.LegendStyle, &look.GraphTitleStyle,
                            &look.XaxisTitle, &look.YaxisTitle, &look.DataCaptions_Style}) {
        style->Font = font;
        style->Size = size;
    }
    look.GraphTitleStyle.Bold = true;
    look.GraphTitleStyle.Underline = true;
    look.LegendShow = true;
    look.LegendBorderShow = true;
    look.LegendBackgroundColor = {QColor(255, 255, 255)};
    look.LegendBorderColor = QColor(0, 0, 0);
    look.BackgroundColor = {QColor(235, 235, 255), QColor(100, 100, 255)};
    look.YaxisTitle.Text = App_Locales::kLabelAmount();
    return look;
}

void Graph_BuiltInReports_Init(QList<GraphReports> &reports, const GraphReports &defaultLook)
{
    using Text = QString (*)();
    // Name; series month, group, category and payment; whether the X axis
    // runs along the months (else its labels are turned). A null category is
    // the report's own name: the total line it plots.
    struct BuiltIn
    {
        // A function and not a text: the table is built once and kept, while the label is fetched
        // anew on each call and so follows a language change.
        Text name;
        const char *month;
        const char *group;
        const char *category;
        const char *payment;
        bool byMonth;
    };
    static const BuiltIn table[] = {
        {&App_Locales::kLabelTotalExpenses, "-2", "-1", nullptr, "-2", true},
        {&App_Locales::kLabelTotalIncome, "-2", "-1", nullptr, "-2", true},
        {&App_Locales::kLabelTotalBankAccounts, "-2", "-1", nullptr, "-2", true},
        {&App_Locales::kLabelTotalTaxes, "-2", "-1", nullptr, "-2", true},
        {&App_Locales::kLabelTotalBalance, "-2", "-1", nullptr, "-2", true},
        {&App_Locales::kLabelCatByMonth, "-2", "-1", "-1", "-2", true},
        {&App_Locales::kLabelPayByMonth, "-2", "", "-2", "-1", true},
        {&App_Locales::kLabelMonthlyExpenses, "-1", "-1", "-3", "-2", false},
        {&App_Locales::kLabelMonthlyIncome, "-1", "-1", "-4", "-2", false},
        {&App_Locales::kLabelMonthlyBankAccounts, "-1", "-1", "-5", "-2", false},
        {&App_Locales::kLabelMonthlyTotals, "-1", "-1", "-6", "-2", false},
        {&App_Locales::kLabelMonthlyPayments, "-1", "-1", "-2", "", false},
    };
    // Reports already in the list stay in front, and nothing checks for duplicates: a second call
    // on the same list appends the whole set again.
    reports.reserve(reports.size() + std::size(table));
    for (const BuiltIn &row : table) {
        // Each row starts from a fresh report, so an axis title or rotation set for one doesn't
        // carry over to the next.
        GraphReports report = GraphReports::withLookOf(defaultLook);
        report.BuiltIn = true;
        report.Name = row.name();
        if (row.byMonth)
            report.XaxisTitle.Text = App_Locales::kLabelMonths();
        else
            report.X_Rotation = 45;
        // For the total expenses row the category becomes the same label as the report's name; for
        // the category-by-month row it is the table's "-1".
        const QString category =
            row.category == nullptr ? row.name() : QString::fromLatin1(row.category);
        // Month, group, category and payment come from the row; the other arguments are the same
        // for each report. Their order here is the constructor's and differs from a plain reading
        // of the table, as a fixed "-1" stands between month and group.
        report.ArrGraph.append(GraphSettings(QStringLiteral("-1"), std::nullopt,
                                             QString::fromLatin1(row.month), QStringLiteral("-1"),
                                             QString::fromLatin1(row.group), category,
                                             QString::fromLatin1(row.payment)));
        // Moving is fine because report isn't used again before the next pass makes a new one.
        reports.append(std::move(report));
    }
}

} // namespace BuiltInReports
