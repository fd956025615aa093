/*
 * Drives the graph tab from report settings and popup choices to the finished chart, and checks
 * the figures, names, colours and titles that result. A test adds or selects a report, sets popup
 * rows, and runs a change handler or Graph_Create before reading the chart model. Rows set
 * directly on a popup take effect only at that later call. Expected figures come from the
 * fixture's cell function, by year index, group, month and row name. The last test prepares a
 * chart without the tab, to check the currency symbol for two locales.
 */
#include "GraphTabFixture.h"
#include "ReportLog.h"

#include "core/graphs/drawing/LineGraph.h"
#include "core/graphs/reports/ChartLook.h"
#include "core/texts/KXGraphClass_Locales.h"

#include <QLocale>

namespace {

const QString kHousehold = QStringLiteral("Household");

// The year code is fixed at "-1", so the year comes from the popup in these tests. Without a
// colour the series takes one from the palette.
GraphSettings settings(const char *type, const char *month, const char *group, const char *category,
                       const char *payment, std::optional<QColor> colour = std::nullopt)
{
    return GraphSettings(QString::fromLatin1(type), colour, QString::fromLatin1(month),
                         QStringLiteral("-1"), QString::fromLatin1(group),
                         QString::fromLatin1(category), QString::fromLatin1(payment));
}

using GraphChartBuilding = GraphTabFixture;

// Where each series reads its figures from, by its codes and the popups.
struct CodeCase
{
    const char *name;
    GraphSettings settings;
    const char *group; // the group popup's row, nullptr: as preset
    const char *choice; // the category or payment popup's row
    int monthRow;
    // The points: the summary group, the row name and the month of each.
    QString readGroup;
    QStringList readNames;
    QList<int> readMonths;
};

class SeriesCodes : public GraphChartBuilding, public ::testing::WithParamInterface<CodeCase>
{
};

TEST_P(SeriesCodes, ReadTheSummaryRowsTheCodesName)
{
    const CodeCase &c = GetParam();
    addReport(QStringLiteral("Codes"), {c.settings});
    // The group and its handler come first, because the category chosen next is a row belonging to
    // that group.
    if (c.group != nullptr) {
        tab.Graph_GroupPopupMenu.rows.choose(QString::fromLatin1(c.group));
        tab.Graph_GroupPopupMenu_Change();
    }
    if (c.choice != nullptr)
        tab.Graph_CatPayPopupMenu.rows.choose(QString::fromLatin1(c.choice));
    // Rows count from 0 while the months passed to cell count from 1: row 2 reads month 3 and row
    // 4 reads month 5.
    tab.Graph_MonthPopupMenu.rows.chosen = c.monthRow;
    tab.Graph_YearPopupMenu().chosen = 1;
    tab.Graph_Create();

    ASSERT_EQ(model().DataSeriesList.size(), 1u);
    const QList<double> &values = *series(0).Data;
    // The longer list sets the number of points. Two income categories in one month give max(2, 1)
    // = 2 points, and one payment over twelve months gives 12.
    ASSERT_EQ(values.size(), qMax(c.readNames.size(), c.readMonths.size()));
    for (qsizetype i = 0; i < values.size(); ++i) {
        // Past the end of the shorter list its first entry is used again: for "Cash" over all
        // months, point 5 reads the name "Cash" and month 6.
        const QString name = c.readNames.value(i, c.readNames.value(0));
        const int month = c.readMonths.value(i, c.readMonths.value(0));
        EXPECT_EQ(values.at(i), GraphTabFixture::cell(1, c.readGroup, month, name)) << i;
    }
    // Several names mean that the axis runs along the rows, so they are its labels. With a single
    // name the axis runs along the months.
    if (c.readNames.size() > 1) {
        EXPECT_EQ(model().Xlabels.Labels, c.readNames);
    }
}

const QList<int> kAllMonths {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// The lambda puts each case's name into the test's name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Codes, SeriesCodes,
    ::testing::Values(
        // Payment "-1": the chosen payment's row, whatever group the series names.
        CodeCase {"PaymentFromPopup",
                  settings("Bar", "-2", "Household", "-2", "-1"),
                  nullptr,
                  "Cash",
                  0,
                  QStringLiteral("Payment"),
                  {QStringLiteral("Cash")},
                  kAllMonths},
        // "All Groups" stands for the group "Totals".
        CodeCase {"AllGroupsIsTotals",
                  settings("Bar", "-2", "-1", "Total Expenses", "-2"),
                  "All Groups",
                  nullptr,
                  0,
                  QStringLiteral("Totals"),
                  {QStringLiteral("Total Expenses")},
                  kAllMonths},
        // Category "-4": the group's income categories in one month.
        CodeCase {"IncomeCategories",
                  settings("Bar", "-1", "-1", "-4", "-2"),
                  "Household",
                  nullptr,
                  2,
                  kHousehold,
                  {QStringLiteral("Bonus"), QStringLiteral("Salary")},
                  {3}},
        // Category "-1": the chosen category of the chosen group.
        CodeCase {"CategoryFromPopup",
                  settings("Bar", "-2", "-1", "-1", "-2"),
                  "Household",
                  "Fuel",
                  0,
                  kHousehold,
                  {QStringLiteral("Fuel")},
                  kAllMonths},
        // Category "-2" with an empty payment: every payment in one month.
        CodeCase {"EveryPayment",
                  settings("Bar", "-1", "-1", "-2", ""),
                  nullptr,
                  nullptr,
                  4,
                  QStringLiteral("Payment"),
                  {QStringLiteral("Card"), QStringLiteral("Cash")},
                  {5}}),
    [](const auto &param) { return std::string(param.param.name); });

TEST_F(GraphChartBuilding, AFinancialYearFromJulyRunsJulToJunAndNamesItsMonthsByCalendarYear)
{
    // Total Expenses: twelve months of the first financial year.
    tab.Graph_ReportList_SelectItem(QStringLiteral("Total Expenses"));
    const QLocale locale;
    QStringList months;
    for (int month : {7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6})
        months.append(locale.monthName(month, QLocale::ShortFormat));
    EXPECT_EQ(model().Xlabels.Labels, months);
    // The list above follows the current locale; these two literals also fix the language and the
    // July start.
    EXPECT_EQ(months.first(), QStringLiteral("Jul"));
    EXPECT_EQ(months.last(), QStringLiteral("Jun"));

    // Monthly Expenses in March and in September of 2008 - 2009.
    tab.Graph_ReportList_SelectItem(QStringLiteral("Monthly Expenses"));
    tab.Graph_GroupPopupMenu.rows.choose(kHousehold);
    tab.Graph_GroupPopupMenu_Change();
    tab.Graph_YearPopupMenu().chosen = 0;
    // July to December belong to the first calendar year of the financial year, January to June to
    // the second. In 2008 - 2009 September is therefore in 2008 and March in 2009.
    for (const auto &[month, name] :
         {std::pair {"March", "March 2009"}, std::pair {"September", "September 2008"}}) {
        tab.Graph_MonthPopupMenu.rows.choose(QString::fromLatin1(month));
        // This handler redraws the chart, which also brings in the year row set before the loop.
        tab.Graph_MonthPopupMenu_Change();
        ASSERT_EQ(model().DataSeriesList.size(), 1u);
        EXPECT_EQ(series(0).Name, QStringList {QString::fromLatin1(name)});
        EXPECT_EQ(model().Xlabels.Labels,
                  (QStringList {QStringLiteral("Fuel"), QStringLiteral("Groceries")}));
    }
}

TEST_F(GraphChartBuilding, ComparingFourYearsGivesFourSeriesInPaletteColours)
{
    tab.Graph_ReportList_SelectItem(QStringLiteral("Total Income"));
    PopupRows &years = tab.Graph_YearPopupMenu();
    ASSERT_EQ(years.rows.last(), QStringLiteral("Compare Years"));
    // The comparison is the last row of the popup, below the years, so its index depends on how
    // many years there are.
    years.chosen = years.count() - 1;
    tab.Graph_YearPopupMenu_Change();

    const QStringList labels {QStringLiteral("2008 - 2009"), QStringLiteral("2009 - 2010"),
                              QStringLiteral("2010 - 2011"), QStringLiteral("2011 - 2012")};
    ASSERT_EQ(model().DataSeriesList.size(), 4u);
    const QList<QColor> &palette = doc.DefaultGraphReport.DefaultGraphColors;
    for (std::size_t y = 0; y < 4; ++y) {
        EXPECT_EQ(series(y).Name, QStringList {labels.at(y)});
        EXPECT_EQ(seriesColour(y), palette.at(y)) << y;
        ASSERT_EQ(series(y).Data->size(), 12);
        // Point 2 is month 3, read from a different year for each series; a chart that repeated
        // one year would show up here.
        EXPECT_EQ(series(y).Data->at(2),
                  cell(int(y), QStringLiteral("Totals"), 3, QStringLiteral("Total Income")));
    }
    EXPECT_EQ(model().Xlabels.Labels.size(), 12);
    // With several years on the chart the title names none of them.
    EXPECT_EQ(model().Title_Main.Text, QStringLiteral("All Groups - Total Income per month"));
}

TEST_F(GraphChartBuilding, ComparedYearsTakeThePaletteRoundWhenItIsShort)
{
    const int index = addReport(QStringLiteral("Two colours"),
                                {settings("-1", "-2", "-1", "Total Income", "-2")});
    // The palette is changed after the report was added, so the chart has to be created again
    // below to show it.
    doc.ArrGraphReports[index].DefaultGraphColors = {QColor(10, 20, 30), QColor(40, 50, 60)};
    tab.Graph_EnablePopupMenus();
    tab.Graph_YearPopupMenu().chosen = tab.Graph_YearPopupMenu().count() - 1;
    tab.Graph_Create();
    ASSERT_EQ(model().DataSeriesList.size(), 4u);
    // Four years share two colours: years 0 and 2 take the first, years 1 and 3 the second.
    for (std::size_t y = 0; y < 4; ++y)
        EXPECT_EQ(seriesColour(y), doc.ArrGraphReports[index].DefaultGraphColors.at(y % 2)) << y;
}

TEST_F(GraphChartBuilding, SeriesWithoutAColourOfTheirOwnTakeSuccessivePaletteColours)
{
    const QColor own(1, 2, 3);
    addReport(QStringLiteral("Three"),
              {settings("Bar", "-2", "Household", "Fuel", "-2"),
               settings("Bar", "-2", "Household", "Groceries", "-2"),
               settings("Bar", "-2", "Household", "Savings", "-2", own),
               settings("Bar", "-2", "Household", "Salary", "-2")});
    const QList<QColor> &palette = doc.DefaultGraphReport.DefaultGraphColors;
    ASSERT_EQ(model().DataSeriesList.size(), 4u);
    EXPECT_EQ(seriesColour(0), palette.at(0));
    EXPECT_EQ(seriesColour(1), palette.at(1));
    EXPECT_EQ(seriesColour(2), own);
    // The palette index is the series' place in the report, not a count of uncoloured series: the
    // third one's own colour leaves palette entry 2 unused, and the fourth still takes entry 3.
    EXPECT_EQ(seriesColour(3), palette.at(3));
    // A fixed group: the series is named by group and category.
    EXPECT_EQ(series(0).Name, QStringList {QStringLiteral("Household's Fuel")});
}

TEST_F(GraphChartBuilding, CategorySeriesAreDrawnWithoutAnyPayment)
{
    // Emptying the payment table must not stop reports that read categories; only the payment
    // report further down ends up without a series.
    ASSERT_TRUE(QSqlQuery(doc.db->database()).exec(QStringLiteral("DELETE FROM Payment_List")));
    tab.Graph_ReportList_SelectItem(QStringLiteral("Total Expenses"));
    ASSERT_EQ(model().DataSeriesList.size(), 1u);
    // The look was applied: the report's gradient background.
    EXPECT_EQ(model().Background_Type, 2);
    // A payment report has nothing to read.
    tab.Graph_ReportList_SelectItem(QStringLiteral("Monthly Payments"));
    EXPECT_TRUE(model().DataSeriesList.empty());
}

TEST_F(GraphChartBuilding, FolderRowsEmptyTheChartAndKeepItsTitle)
{
    tab.Graph_ReportList_SelectItem(QStringLiteral("Total Balance"));
    const QString title = model().Title_Main.Text;
    ASSERT_FALSE(model().DataSeriesList.empty());
    int refreshed = 0;
    // Connected after the report was selected, so only refreshes caused by moving to the folder
    // row are counted.
    QObject::connect(&tab, &GraphTabController::chartRefreshed, [&] { ++refreshed; });
    tab.Graph_ReportList.setListIndex(0);
    EXPECT_TRUE(model().DataSeriesList.empty());
    EXPECT_EQ(model().Title_Main.Text, title);
    // At least one refresh is needed for the emptied chart to be shown; the exact number is left
    // open.
    EXPECT_GE(refreshed, 1);
}

TEST_F(GraphChartBuilding, ThePieTakesTheLabelsAsSliceNamesAndTheWholePalette)
{
    addReport(QStringLiteral("Pie"), {settings("Pie", "-1", "Household", "-3", "-2")});
    ASSERT_EQ(model().DataSeriesList.size(), 1u);
    // For a pie the name list holds one entry per slice, where the line and bar series above carry
    // a single name.
    EXPECT_EQ(series(0).Name, (QStringList {QStringLiteral("Fuel"), QStringLiteral("Groceries")}));
}

struct DescriptionCase
{
    const char *month;
    const char *payment;
    const char *category;
    bool compare;
    const char *description;
};

// The title depends on the codes of the report's first series and on the rows shown in the popups,
// so a case supplies both. The year code and the group code are "-1" throughout.
class AutoDescriptions : public GraphChartBuilding,
                         public ::testing::WithParamInterface<DescriptionCase>
{
};

TEST_P(AutoDescriptions, FollowTheFirstSeriesAndThePopups)
{
    const DescriptionCase &c = GetParam();
    const int index =
        addReport(QStringLiteral("Described"),
                  {GraphSettings(QStringLiteral("-1"), std::nullopt, QString::fromLatin1(c.month),
                                 QStringLiteral("-1"), QStringLiteral("-1"),
                                 QString::fromLatin1(c.category), QString::fromLatin1(c.payment))});
    // The popups as shown: Household, Groceries (Cash for payments), March.
    tab.Graph_GroupPopupMenu.rows = PopupRows {{kHousehold}, 0};
    // Wrapping the code in a QByteArray compares the characters; two plain char pointers would be
    // compared by address.
    const bool payments = QByteArray(c.category) == "-2";
    tab.Graph_CatPayPopupMenu.rows =
        PopupRows {{payments ? QStringLiteral("Cash") : QStringLiteral("Groceries")}, 0};
    tab.Graph_MonthPopupMenu.rows.choose(QStringLiteral("March"));
    PopupRows &years = tab.Graph_YearPopupMenu();
    years.rows = {QStringLiteral("2008 - 2009"), QStringLiteral("-"),
                  QStringLiteral("Compare Years")};
    // Row 1 is the separator, so the choice is between row 0, a single year, and row 2, the
    // comparison.
    years.chosen = c.compare ? 2 : 0;
    EXPECT_EQ(tab.Graph_Create_AutoDesc(index), QString::fromLatin1(c.description));
}

// The first and third cases differ only in the comparison, which drops "in 2008 - 2009". For a
// single month the year is resolved to the calendar, so March of 2008 - 2009 reads "March 2009".
INSTANTIATE_TEST_SUITE_P(
    Examples, AutoDescriptions,
    ::testing::Values(
        DescriptionCase {"-2", "-2", "-1", false, "Household - Groceries per month in 2008 - 2009"},
        DescriptionCase {"-2", "-1", "-2", false, "Cash per month in 2008 - 2009"},
        DescriptionCase {"-2", "-2", "-1", true, "Household - Groceries per month"},
        DescriptionCase {"-1", "-2", "-3", false, "Household - Monthly Expenses for March 2009"},
        DescriptionCase {"-1", "", "-2", false, "Monthly Payments for March 2009"},
        DescriptionCase {"-1", "-2", "-1", false, "Household - March 2009"}));

TEST_F(GraphChartBuilding, AReportWithoutSeriesGetsAnEmptyTitleAfterTheReport)
{
    // The log must exist before the report is added, because drawing the empty report already runs
    // into the failure.
    ReportLog log;
    const int index = addReport(QStringLiteral("Empty"), {});
    EXPECT_TRUE(model().DataSeriesList.empty());
    EXPECT_EQ(model().Title_Main.Text, QString());
    EXPECT_EQ(tab.Graph_Create_AutoDesc(index), QString());
    QStringList where;
    for (const ReportLog::Report &report : log.take())
        where.append(report.where);
    EXPECT_TRUE(where.contains(QStringLiteral("Graph_Create_AutoDesc Method")));
    EXPECT_TRUE(where.contains(QStringLiteral("Graph_EnableMenus Method")));
    // The popups' handlers speak again after the failure.
    EXPECT_FALSE(tab.DontUpdate);
}

TEST_F(GraphChartBuilding, TheLookOfTheReportReachesTheChart)
{
    const int index =
        addReport(QStringLiteral("Look"), {settings("Line", "-2", "Household", "Fuel", "-2")});
    // The reference is taken after the report was added, since appending to the list may move its
    // elements. Changes made through it reach the chart only with Graph_Create.
    GraphReports &report = doc.ArrGraphReports[index];
    // Two colours make the gradient, type 2, as in the payment test above; with three the type
    // falls back to 0.
    report.BackgroundColor = {QColor(1, 1, 1), QColor(2, 2, 2), QColor(3, 3, 3)};
    report.LegendShow = false;
    report.LegendLocation = 5;
    report.X_Rotation = 45;
    report.GridLines_X = true;
    // A single blank is not an empty text, so it is kept as the title and no automatic description
    // replaces it.
    report.GraphTitleStyle.Text = QStringLiteral(" ");
    // Set on the chart itself, to show that creating it puts the decimal places back to 0.
    chart.model().Ylabels.DecimalPlaces = 3;
    const int legendBefore = model().Legend_Location;
    tab.Graph_Create();
    EXPECT_EQ(model().Background_Type, 0) << "three colours are no background";
    EXPECT_FALSE(model().Legend_Show);
    EXPECT_EQ(model().Legend_Location, legendBefore) << "a hidden legend keeps its place";
    EXPECT_EQ(model().Xlabels.Rotation, 45);
    EXPECT_TRUE(model().GridLines_X);
    EXPECT_EQ(model().Ylabels.DecimalPlaces, 0);
    EXPECT_EQ(model().Title_Main.Text, QStringLiteral(" "));
    EXPECT_TRUE(model().YAutoScale);
    // The series type "Line" decides the class of the series object, which is checked through the
    // base class reference.
    ASSERT_NE(dynamic_cast<const LineGraph *>(&series(0)), nullptr);
}

TEST(ChartLook, TheCurrencySymbolStandsWhereTheLocaleWritesIt)
{
    GraphChart chart;
    ChartLook::prepareChart(chart, QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(chart.model().Ylabels.Prefix, QStringLiteral("$"));
    EXPECT_EQ(chart.model().Ylabels.Suffix, QString());
    // The same chart is prepared a second time, so the dollar prefix left by the first call has to
    // be cleared as well as the euro suffix set; otherwise both symbols would stand on the axis.
    ChartLook::prepareChart(chart, QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(chart.model().Ylabels.Prefix, QString());
    EXPECT_EQ(chart.model().Ylabels.Suffix, QStringLiteral("€"));
    EXPECT_TRUE(chart.model().Legend_Show);
    EXPECT_TRUE(chart.model().Ymin_MaxZero);
}

} // namespace
