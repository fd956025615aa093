/*
 * Pins down the reports a document is supplied with: the default look, the twelve entries built
 * from it with their series codes, and their translated texts. The look is passed to the
 * initialiser, which appends reports that copy it and then override a few fields. The tests
 * therefore compare both the overridden fields and what remains of the look.
 */
#include "../../document/DocumentTestSupport.h"

#include "core/base/CommonHelpers.h"
#include "core/document/BuiltInReports.h"

namespace {

TEST(BuiltInReports, TheDefaultLook)
{
    const GraphReports look = BuiltInReports::defaultLook();
    const QString font = CommonHelpers::GetSystemFontName();
    const int size = CommonHelpers::GetSystemFontSize();
    // Starts from a default-constructed report, so the final comparison also fails when the
    // default look sets a compared field that is not listed here.
    GraphReports expected;
    for (StyleRun *style :
         {&expected.AxisLabelStyle, &expected.LegendStyle, &expected.GraphTitleStyle,
          &expected.XaxisTitle, &expected.YaxisTitle, &expected.DataCaptions_Style}) {
        style->Font = font;
        style->Size = size;
    }
    expected.GraphTitleStyle.Bold = expected.GraphTitleStyle.Underline = true;
    expected.YaxisTitle.Text = u"Amount"_qs;
    expected.LegendShow = expected.LegendBorderShow = true;
    expected.LegendBackgroundColor = {QColor(255, 255, 255)};
    expected.BackgroundColor = {QColor(235, 235, 255), QColor(100, 100, 255)};
    EXPECT_EQ(look, expected);
}

// The twelve reports: name, whether the X axis runs along the months, and the
// series' month, year, group, category and payment (type always "-1", no
// colour of its own).
TEST(BuiltInReports, TheTwelveReportsInTheirOrder)
{
    const struct
    {
        const char *name;
        bool byMonth;
        const char *month, *group, *category, *payment;
    } table[] = {
        {"Total Expenses", true, "-2", "-1", "Total Expenses", "-2"},
        {"Total Income", true, "-2", "-1", "Total Income", "-2"},
        {"Total Bank Accounts", true, "-2", "-1", "Total Bank Accounts", "-2"},
        {"Total Taxes", true, "-2", "-1", "Total Taxes", "-2"},
        {"Total Balance", true, "-2", "-1", "Total Balance", "-2"},
        {"Category by Month", true, "-2", "-1", "-1", "-2"},
        {"Payment by Month", true, "-2", "", "-2", "-1"},
        {"Monthly Expenses", false, "-1", "-1", "-3", "-2"},
        {"Monthly Income", false, "-1", "-1", "-4", "-2"},
        {"Monthly Bank Accounts", false, "-1", "-1", "-5", "-2"},
        {"Monthly Totals", false, "-1", "-1", "-6", "-2"},
        {"Monthly Payments", false, "-1", "-1", "-2", ""},
    };
    GraphReports look = BuiltInReports::defaultLook();
    // A marker text: the reports by month must replace it with their own title, while the others
    // must carry it over.
    look.XaxisTitle.Text = u"Default X"_qs;
    look.GraphTitleStyle.Text = QString();
    // One report is already in the list, to show that the initialiser appends and does not clear.
    // The built-in ones therefore start at index 1, hence the i + 1 below.
    QList<GraphReports> reports {GraphReports()};
    BuiltInReports::Graph_BuiltInReports_Init(reports, look);
    ASSERT_EQ(reports.size(), 13) << "appended behind what the list holds";
    for (int i = 0; i < 12; ++i) {
        const auto &row = table[i];
        SCOPED_TRACE(row.name);
        const GraphReports &r = reports.at(i + 1);
        EXPECT_EQ(r.Name, QString::fromLatin1(row.name));
        EXPECT_TRUE(r.BuiltIn);
        EXPECT_EQ(r.XaxisTitle.Text, row.byMonth ? u"Months"_qs : u"Default X"_qs);
        // Only the reports that do not run along the months slant their X labels.
        EXPECT_EQ(r.X_Rotation, row.byMonth ? 0 : 45);
        EXPECT_EQ(r.Y_Rotation, 0);
        EXPECT_EQ(r.YaxisTitle.Text, u"Amount"_qs);
        EXPECT_TRUE(r.GraphTitleStyle.Text.isEmpty());
        EXPECT_EQ(r.ArrGraph,
                  QList<GraphSettings> {GraphSettings(
                      u"-1"_qs, std::nullopt, QString::fromLatin1(row.month), u"-1"_qs,
                      QString::fromLatin1(row.group), QString::fromLatin1(row.category),
                      QString::fromLatin1(row.payment))});
        // The rest of the look is the default's.
        GraphReports lookOnly = r;
        lookOnly.Name = QString();
        lookOnly.BuiltIn = false;
        lookOnly.ArrGraph.clear();
        lookOnly.X_Rotation = 0;
        lookOnly.XaxisTitle.Text = look.XaxisTitle.Text;
        EXPECT_EQ(lookOnly, look);
    }
}

TEST(BuiltInReports, NamesAndTotalLinesFollowTheLanguage)
{
    // The texts are looked up when the reports are built, so the translation has to be in place
    // before the initialiser runs.
    ScopedTranslation german({{"App_Locales.kLabelTotalIncome", u"Einnahmen gesamt"_qs},
                              {"App_Locales.kLabelMonths", u"Monate"_qs}});
    QList<GraphReports> reports;
    BuiltInReports::Graph_BuiltInReports_Init(reports, GraphReports());
    ASSERT_EQ(reports.size(), 12);
    EXPECT_EQ(reports.at(1).Name, u"Einnahmen gesamt"_qs);
    // The series' category is the same translated text as the report's name; translating just one
    // of them would break this pairing.
    EXPECT_EQ(reports.at(1).ArrGraph.at(0).Category, u"Einnahmen gesamt"_qs);
    EXPECT_EQ(reports.at(0).XaxisTitle.Text, u"Monate"_qs);
}

} // namespace
