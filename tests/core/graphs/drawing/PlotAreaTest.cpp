#include "FixedMetrics.h"

#include "core/graphs/drawing/PieGraph.h"
#include "core/graphs/drawing/PlotArea.h"

#include <gtest/gtest.h>

namespace {

using PlotArea::Calc_GraphArea;
using PlotArea::Calc_GraphArea_PieChart;

// Main title 20 high, X-axis title 12, Y-axis title 14, category labels 15,
// value labels 10; ten slots on a surface 325 wide, so that with no right
// margin yet the start gap is (325 - 15) / 10 = 31 and, with the right margin
// of 10, the end gap is 30.
class PlotAreaTest : public ::testing::Test
{
protected:
    PlotAreaTest()
    {
        chart.Title_Main = styleOfHeight(20, QStringLiteral("Title"));
        chart.Title_Xaxis = styleOfHeight(12, QStringLiteral("Months"));
        chart.Title_Yaxis = styleOfHeight(14, QStringLiteral("Amount"));
        chart.Xlabels.Style = styleOfHeight(15);
        chart.Ylabels.Style = styleOfHeight(10);
        chart.Xtotal = 10;
        chart.Ylabel_AxisSpace = 2.0;
    }

    void categoryLabels(int rotation, int firstWidth, int lastWidth, int height = 15)
    {
        metrics.widths.insert(QStringLiteral("first"), firstWidth);
        metrics.widths.insert(QStringLiteral("mid"), 1);
        metrics.widths.insert(QStringLiteral("last"), lastWidth);
        chart.Xlabels.Labels = {QStringLiteral("first"), QStringLiteral("mid"),
                                QStringLiteral("last")};
        chart.Xlabels.Rotation = rotation;
        chart.Xlabels.Style = styleOfHeight(height);
        chart.Xlabels.Refresh(metrics);
    }

    FixedMetrics metrics;
    ChartModel chart;
    const QSize surface {325, 300};
};

TEST_F(PlotAreaTest, MarginsForTitlesAloneAndForTheLegendsPlaces)
{
    struct Case
    {
        bool show;
        int place;
        int legendWidth;
        int legendHeight;
        int widthEnd;
        int heightStart;
        int heightEnd;
    };
    const Case cases[] = {
        {false, 0, 0, 0, 10, 30, 22},   {true, 0, 78, 51, 98, 30, 22},
        {true, 2, 78, 51, 98, 30, 22},  {true, 4, 234, 40, 10, 30, 72},
        {true, 3, 234, 19, 10, 30, 51}, {true, 7, 234, 40, 10, 80, 22},
        {false, 7, 0, 0, 10, 40, 22},   {false, 4, 0, 0, 10, 30, 22},
        {true, 12, 78, 51, 98, 30, 22}, {true, -3, 78, 51, 98, 30, 22},
    };
    for (const Case &c : cases) {
        chart.Legend_Show = c.show;
        chart.Legend_Location = c.place;
        chart.Legend_Width = c.legendWidth;
        chart.Legend_Height = c.legendHeight;
        Calc_GraphArea(chart, surface, metrics);
        EXPECT_EQ(chart.Width_Start, 14 + 1 + 2) << c.place;
        EXPECT_EQ(chart.Width_End, c.widthEnd) << c.place;
        EXPECT_EQ(chart.Height_Start, c.heightStart) << c.place;
        EXPECT_EQ(chart.Height_End, c.heightEnd) << c.place;
    }
}

TEST_F(PlotAreaTest, RoomForCategoryLabelsByTheirRotation)
{
    struct Case
    {
        int rotation;
        int firstWidth;
        int lastWidth;
        int height;
        int widthStart;
        int widthEnd;
        int heightEnd;
    };
    const Case cases[] = {
        // Level: the last label, 80 wide, needs 40 past an end gap of 30.
        {0, 10, 80, 15, 17, 20, 37},
        {180, 10, 80, 15, 17, 20, 37},
        // Level with a first label too wide for the start: 50 + 5 - 31 replaces
        // the Y-axis title's room.
        {0, 100, 10, 15, 26, 10, 37},
        // 45 degrees: the bottom grows by 60 sin 45; the right by 60 cos 45 + 3 - 30.
        {45, 10, 60, 15, 17, 25, 64},
        {-30, 10, 60, 15, 17, 34, 37},
        // 135 and 300 degrees: only the left side, by the first label's run
        // (100 cos 120 comes out a hair under 50 in doubles).
        {135, 100, 10, 15, 55, 10, 92},
        {300, 100, 10, 15, 34, 10, 108},
        // Upright: the right margin is compared with half a line height + 1.
        {90, 10, 60, 20, 17, 21, 82},
        // Past a full turn: no side changes.
        {400, 10, 60, 15, 17, 10, 37},
    };
    for (const Case &c : cases) {
        chart.Width_End = 0; // no layout before this one
        categoryLabels(c.rotation, c.firstWidth, c.lastWidth, c.height);
        Calc_GraphArea(chart, surface, metrics);
        EXPECT_EQ(chart.Width_Start, c.widthStart) << c.rotation;
        EXPECT_EQ(chart.Width_End, c.widthEnd) << c.rotation;
        EXPECT_EQ(chart.Height_End, c.heightEnd) << c.rotation;
    }
}

TEST_F(PlotAreaTest, StartGapUsesThePreviousRightMargin)
{
    categoryLabels(0, 100, 10);
    chart.Width_End = 110; // left by a layout with a right-hand legend
    Calc_GraphArea(chart, surface, metrics);
    // Start gap (325 - 15 - 110) / 10 = 20: 50 + 5 - 20.
    EXPECT_EQ(chart.Width_Start, 35 + 2);
}

TEST_F(PlotAreaTest, RoomForValueLabelsBesideTheAxis)
{
    metrics.widths.insert(QStringLiteral("$100"), 24);
    chart.Ylabels.Prefix = QStringLiteral("$");
    chart.Ylabels.Labels = {QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("100")};
    chart.Ylabels.Refresh(metrics);
    Calc_GraphArea(chart, surface, metrics);
    EXPECT_EQ(chart.Width_Start, 15 + 26 + 2) << "level labels take their width + 2";

    chart.Ylabels.Rotation = 90;
    Calc_GraphArea(chart, surface, metrics);
    EXPECT_EQ(chart.Width_Start, 15 + 12 + 2) << "upright labels take their line height + 2";
}

TEST_F(PlotAreaTest, NoSlotsCountAsOne)
{
    categoryLabels(0, 100, 10);
    chart.Xtotal = 0;
    Calc_GraphArea(chart, surface, metrics);
    EXPECT_EQ(chart.Width_Start, 17) << "start gap of a whole plot width leaves the title's room";
    EXPECT_EQ(chart.Width_End, 10);
}

TEST_F(PlotAreaTest, PieMarginsIgnoreAxisTitles)
{
    // Three slices, legend lines 36 high: a one-row legend 40 high.
    chart.Legend_Style = styleOfHeight(36);
    chart.DataSeriesList.push_back(std::make_unique<PieGraph>(
        std::make_shared<QList<double>>(QList<double> {1, 2, 3}),
        QStringList {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
        QList<QColor>()));
    struct Case
    {
        bool show;
        int place;
        int widthEnd;
        int heightStart;
        int heightEnd;
    };
    const Case cases[] = {
        {true, 4, 10, 30, 60},  {true, 0, 29 + 20, 30, 10}, {true, 7, 10, 80, 10},
        {false, 7, 10, 40, 10}, {false, 4, 10, 30, 10},
    };
    for (const Case &c : cases) {
        chart.Legend_Show = c.show;
        chart.Legend_Location = c.place;
        Calc_GraphArea_PieChart(chart, surface, metrics, 0);
        EXPECT_EQ(chart.Width_Start, 10) << c.place;
        EXPECT_EQ(chart.Width_End, c.widthEnd) << c.place;
        EXPECT_EQ(chart.Height_Start, c.heightStart) << c.place;
        EXPECT_EQ(chart.Height_End, c.heightEnd) << c.place;
    }
}

} // namespace
