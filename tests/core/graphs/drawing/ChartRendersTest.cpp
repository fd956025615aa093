/*
 * Renders complete charts with real fonts, from a fixture document through the look of the reports
 * to PNG and PDF files. monthlyExpenses turns the document's entries into twelve sums per
 * category, applyLook dresses a chart in the default look, and the parameterised test adds the
 * sums as one chart kind, paints it twice and prints it. The picture checks cover only size and
 * one background pixel; the saved files are there for the eye. A separate test sends extreme text
 * sizes through the same look and painting.
 */
#include "TestFiles.h"

#include "core/document/BuiltInReports.h"
#include "core/document/Document.h"
#include "core/graphs/drawing/FontTextMetrics.h"
#include "core/graphs/drawing/GraphChart.h"
#include "core/graphs/reports/ChartLook.h"
#include "core/texts/KXGraphClass_Locales.h"

#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>

namespace {

// The 2009 expenses of the fixture household, summed per category and month.
std::map<QString, QList<double>> monthlyExpenses()
{
    Document doc;
    const bool loaded =
        doc.LoadFile(TestFiles::dataPath(QStringLiteral("graphs/household-2009.fdl")), {});
    // An EXPECT, because an ASSERT cannot be used in a function that returns a value. If loading
    // fails, the check for four categories stops the calling test.
    EXPECT_TRUE(loaded);
    std::map<QString, QList<double>> totals;
    for (const EntryRecord &entry : doc.entryList(0)) {
        QList<double> &months = totals[entry.category];
        // Fills a new category with twelve zeros and leaves one that already has its twelve months
        // as it is, so months without an entry stay 0.
        months.resize(12, 0.0);
        // Months count from 1 and the list from 0, so January goes to index 0.
        months[entry.date.month() - 1] += entry.amount.toDouble();
    }
    return totals;
}

// One colour for each of the four categories in the fixture; a fifth would run past the end of
// this list.
const QList<QColor> kPalette {QColor(220, 60, 60), QColor(60, 140, 220), QColor(80, 170, 80),
                              QColor(230, 170, 40)};

// A new document's look, with gridlines, as the graph tab gives it.
void applyLook(GraphChart &chart, const QString &title)
{
    ChartModel &m = chart.model();
    ChartLook::prepareChart(chart, QLocale(QLocale::English, QLocale::UnitedStates));
    // A local copy, so the changes below affect this chart alone and not the built-in look.
    GraphReports look = BuiltInReports::defaultLook();
    look.XaxisTitle.Text = QStringLiteral("Months");
    look.GridLines_X = true;
    look.Gridlines_Y = true;
    look.Gridlines_Color = QColor(90, 90, 90);
    ChartLook::applyLook(chart, look);
    m.Title_Main.Text = title;
    m.Xlabels.Labels = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                        QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
                        QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                        QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
}

// The rotation goes to the X labels and legendPlace to the legend's location, so the five cases
// also try different layouts.
struct RenderCase
{
    const char *name;
    QString kind;
    int rotation;
    int legendPlace;
};

class ChartRenders : public ::testing::TestWithParam<RenderCase>
{
};

// Pictures to look at: each chart kind of the fixture household.
TEST_P(ChartRenders, EachKindOfTheFixtureHouseholdIsPainted)
{
    const RenderCase &c = GetParam();
    const auto totals = monthlyExpenses();
    // Must hold before any series is added, because each category takes its colour from the
    // palette by position.
    ASSERT_EQ(totals.size(), 4u);
    GraphChart chart;
    applyLook(chart, QStringLiteral("Monthly Expenses 2009"));
    chart.model().Xlabels.Rotation = c.rotation;
    chart.model().Legend_Location = c.legendPlace;
    // Called once labels and rotation are both set, so that the refresh works from their final
    // values.
    chart.model().Xlabels.Refresh(chart.metrics());
    if (c.kind == KXGraphClass_Locales::kGraphPie()) {
        QStringList names;
        // A pie has one series with a slice per category, while the other kinds have a series per
        // category. Names and yearly sums are filled in the same loop, so the name at each
        // position belongs to the sum there.
        auto yearly = std::make_shared<QList<double>>();
        for (const auto &[category, months] : totals) {
            names.append(category);
            double sum = 0;
            for (const double month : months)
                sum += month;
            yearly->append(sum);
        }
        chart.addDataSeries(c.kind, yearly, names, kPalette, 2, 6, 3);
        chart.model().DataCaptions_Show = true;
        chart.model().DataCaptions_Style.Bold = true;
    } else {
        // Areas are painted in list order: the largest first keeps the
        // others in sight.
        QList<std::pair<QString, QList<double>>> series(totals.cbegin(), totals.cend());
        const auto sum = [](const QList<double> &months) {
            return std::accumulate(months.cbegin(), months.cend(), 0.0);
        };
        // The other kinds keep the map's order, by category name. Colours are given out after the
        // sorting, so an area's colour goes by its rank and not its category.
        if (c.kind == KXGraphClass_Locales::kGraphArea())
            std::sort(series.begin(), series.end(),
                      [&](const auto &a, const auto &b) { return sum(a.second) > sum(b.second); });
        int i = 0;
        for (const auto &[category, months] : series)
            chart.addDataSeries(c.kind, std::make_shared<QList<double>>(months), {category},
                                kPalette.at(i++), 2, 6, 3);
    }
    QImage picture = chart.picture(QSize(720, 480));
    // The second painting settles on the margins of the first.
    picture = chart.picture(QSize(720, 480));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(720, 480));
    EXPECT_EQ(picture.pixelColor(1, 1), QColor(100, 100, 255)) << "the gradient's top row";
    TempFolder shots;
    const QString path = TestFiles::screenshotPath(
        shots.path(), QStringLiteral("chart-%1.png").arg(QLatin1String(c.name)));
    EXPECT_TRUE(picture.save(path));

    const QString pdf = TestFiles::screenshotPath(
        shots.path(), QStringLiteral("chart-%1.pdf").arg(QLatin1String(c.name)));
    QPdfWriter writer(pdf);
    // The margins are in points, 72 to the inch, so 36 is half an inch on each side of the page.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                     QMarginsF(36, 36, 36, 36), QPageLayout::Point));
    EXPECT_TRUE(chart.printOn(writer, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ChartRenders,
    ::testing::Values(RenderCase {"bar", KXGraphClass_Locales::kGraphBar(), 0, 0},
                      RenderCase {"stacked-bar", KXGraphClass_Locales::kGraphStackedBar(), 45, 3},
                      RenderCase {"line", KXGraphClass_Locales::kGraphLine(), 0, 7},
                      RenderCase {"area", KXGraphClass_Locales::kGraphArea(), 90, 1},
                      RenderCase {"pie", KXGraphClass_Locales::kGraphPie(), 0, 0}),
    [](const auto &param) {
        // Test names may hold only letters, digits and underscores, so "stacked-bar" becomes
        // "stackedbar" here, while the picture's file name keeps its dash.
        std::string name = param.param.name;
        name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
        return name;
    });

} // namespace

// Text sizes are stored as typed, without a range; the chart draws them
// within bounds, so an absurd size neither overflows the layout nor blows up
// the glyphs.
TEST(ChartTextSizes, AnySizeIsDrawnWithinBounds)
{
    // Covers both ends of the allowed range: a negative size and zero below it, the smallest valid
    // size, and sizes up to the largest int, where any unchecked sum would overflow.
    for (const int size : {-40, 0, 1, 400, 100000, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(size);
        GraphChart chart;
        ChartLook::prepareChart(chart, QLocale(QLocale::English, QLocale::UnitedStates));
        GraphReports look = BuiltInReports::defaultLook();
        // Points into the look itself, so all six of its styles really change and applyLook later
        // passes the extreme size on to the chart.
        for (StyleRun *style : {&look.GraphTitleStyle, &look.LegendStyle, &look.XaxisTitle,
                                &look.YaxisTitle, &look.AxisLabelStyle, &look.DataCaptions_Style}) {
            style->Size = size;
            style->Text = QStringLiteral("Title");
            // The stored size stays as it was set; it is fontOf that brings it into the range from
            // 1 to kLargestSize.
            const int pixels = FontTextMetrics::fontOf(*style).pixelSize();
            EXPECT_GE(pixels, 1);
            EXPECT_LE(pixels, FontTextMetrics::kLargestSize);
        }
        // Legend and captions are switched on so that their styles take part in the painting too.
        look.LegendShow = true;
        look.DataCaptions_Show = true;
        ChartLook::applyLook(chart, look);
        chart.model().Title_Main.Text = QStringLiteral("Monthly Expenses");
        chart.model().Xlabels.Labels = {QStringLiteral("Jan"), QStringLiteral("Feb")};
        chart.addDataSeries(KXGraphClass_Locales::kGraphBar(),
                            std::make_shared<QList<double>>(QList<double> {120.0, 80.5}),
                            {QStringLiteral("Food")}, kPalette.at(0), 2, 6, 3);
        const QImage picture = chart.picture(QSize(720, 480));
        // Also fails for a null picture, whose size is 0 × 0, so a painting that broke off is
        // noticed.
        EXPECT_EQ(picture.size(), QSize(720, 480));
    }
}
