/*
 * Checks where the axes, ticks and gridlines of a chart lie, first as the figures axisLines
 * returns and then as the pixels Draw_Axis paints. The fixture fills a chart model with one worked
 * example, and each test changes the few fields it is about before asking for lines or a picture.
 * With that example the plot runs from column 50 to 380 and from row 30 to 260, and the expected
 * numbers follow from these four edges. The step tests run the same checks over a table of step
 * counts.
 */
#include "core/graphs/drawing/ChartAxes.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using ChartAxes::axisLines;

// The worked example: a 400 × 300 surface, margins 50 (left), 20 (right), 30
// (top), 40 (bottom), four Y steps, six X steps of 55 pixels.
class ChartAxesTest : public ::testing::Test
{
protected:
    ChartAxesTest()
    {
        chart.Width_Start = 50;
        chart.Width_End = 20;
        chart.Height_Start = 30;
        chart.Height_End = 40;
        chart.YscaleTicks = 4;
        chart.Xtotal = 6;
        chart.Xscale = 55;
        // Pure red occurs nowhere else in the picture, so counting it counts gridline pixels
        // alone.
        chart.Gridlines_Color = QColor(255, 0, 0);
    }

    QImage painted() const
    {
        QImage image(surface, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so it has to be filled before anything is painted
        // or counted.
        image.fill(Qt::white);
        QPainter painter(&image);
        ChartAxes::Draw_Axis(painter, chart, surface);
        return image;
    }

    // Takes the first end of each line, which is enough for Y ticks because they are horizontal;
    // xs does the same for the vertical X ticks.
    static QList<int> ys(const QList<QLine> &lines)
    {
        QList<int> result;
        for (const QLine &line : lines)
            result.append(line.y1());
        return result;
    }
    static QList<int> xs(const QList<QLine> &lines)
    {
        QList<int> result;
        for (const QLine &line : lines)
            result.append(line.x1());
        return result;
    }

    ChartModel chart;
    const QSize surface {400, 300};
};

// The rows of column x (or columns of row y) between from and to, inclusive,
// that show colour.
int countInColumn(const QImage &image, int x, int from, int to, const QColor &colour)
{
    int count = 0;
    for (int y = from; y <= to; ++y)
        count += image.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}
int countInRow(const QImage &image, int y, int from, int to, const QColor &colour)
{
    int count = 0;
    for (int x = from; x <= to; ++x)
        count += image.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}

TEST_F(ChartAxesTest, TheWorkedExamplesAxesTicksAndGridlinesLieWhereTheFiguresSay)
{
    chart.GridLines_X = true;
    chart.Gridlines_Y = true;
    const ChartAxes::Lines lines = axisLines(chart, surface);
    EXPECT_EQ(lines.yAxis, QLine(50, 30, 50, 260));
    EXPECT_EQ(lines.xAxis, QLine(50, 260, 380, 260));
    // Four steps over 230 rows are 57.5 rows each, and fractions are cut off: 260 - 57.5 = 202.5
    // gives 202. The first tick lies on the X axis itself.
    EXPECT_EQ(ys(lines.yTicks), (QList<int> {260, 202, 145, 87, 30}));
    EXPECT_EQ(lines.yTicks.first(), QLine(50, 260, 55, 260));
    // The sixth step would end at 50 + 6 × 55 = 380, the right edge, and gets no tick as long as
    // XendsAtXmax is off.
    EXPECT_EQ(xs(lines.xTicks), (QList<int> {50, 105, 160, 215, 270, 325}));
    EXPECT_EQ(lines.xTicks.at(1), QLine(105, 260, 105, 255));
    // Gridlines stay 7 pixels clear of the axis they run towards, to leave room for its 5-pixel
    // ticks: 230 - 7 = 223 rows here, and 330 - 7 = 323 columns for the horizontal ones.
    EXPECT_EQ(lines.verticalLength, 223);
    EXPECT_EQ(lines.verticalGridlines,
              (QList<QPoint> {{105, 30}, {160, 30}, {215, 30}, {270, 30}, {325, 30}}));
    EXPECT_EQ(lines.horizontalLength, 323);
    EXPECT_EQ(lines.horizontalGridlines,
              (QList<QPoint> {{57, 202}, {57, 145}, {57, 87}, {57, 30}}));
}

TEST_F(ChartAxesTest, ThePaintedAxesAndTicksCoverTheirPixels)
{
    const QImage image = painted();
    const QColor black(0, 0, 0);
    // The Y axis from the top edge down to the X axis, the X axis to the right edge.
    EXPECT_EQ(countInColumn(image, 50, 0, 299, black), 231);
    EXPECT_EQ(image.pixelColor(50, 30), black);
    EXPECT_EQ(countInRow(image, 260, 0, 399, black), 331);
    EXPECT_EQ(image.pixelColor(380, 260), black);
    // Y ticks: five pixels into the plot and the axis pixel.
    for (const int y : {202, 145, 87, 30}) {
        EXPECT_EQ(countInRow(image, y, 0, 399, black), 6) << y;
        EXPECT_EQ(image.pixelColor(55, y), black) << y;
    }
    // X ticks point up from the axis; none at the right edge.
    for (const int x : {105, 160, 215, 270, 325}) {
        EXPECT_EQ(countInColumn(image, x, 0, 299, black), 6) << x;
        EXPECT_EQ(image.pixelColor(x, 255), black) << x;
    }
    // The one black pixel is the end of the X axis; a tick here would make it six.
    EXPECT_EQ(countInColumn(image, 380, 0, 299, black), 1);
}

TEST_F(ChartAxesTest, AVerticalGridlineIsDashedFromTheTopEdgeTo7PixelsAboveTheAxis)
{
    chart.GridLines_X = true;
    const QImage image = painted();
    const QColor red(255, 0, 0);
    // 2-pixel dashes every 4 rows over 223 rows from the top edge: the last
    // dash at rows 250 and 251, none near the ticks.
    for (const int x : {105, 160, 215, 270, 325}) {
        // 223 rows hold 55 whole periods of 4 and a remainder of 3, enough for one more full dash,
        // hence 56 dashes of 2 pixels.
        EXPECT_EQ(countInColumn(image, x, 0, 299, red), 56 * 2) << x;
        EXPECT_EQ(image.pixelColor(x, 30), red);
        EXPECT_EQ(image.pixelColor(x, 31), red);
        EXPECT_EQ(image.pixelColor(x, 32), QColor(Qt::white));
        EXPECT_EQ(image.pixelColor(x, 251), red);
    }
    EXPECT_EQ(countInColumn(image, 50, 0, 299, red), 0) << "none on the Y axis";
    EXPECT_EQ(countInColumn(image, 380, 0, 299, red), 0) << "none at the right edge";
    // Row 204 is 174 rows below the top edge, and 174 = 43 × 4 + 2 falls in a gap of the dashes,
    // so the vertical gridlines leave no red in it.
    EXPECT_EQ(countInRow(image, 204, 0, 399, red), 0) << "dashes, no horizontal gridline";
}

TEST_F(ChartAxesTest, AHorizontalGridlineIsDashedFrom7PixelsRightOfTheAxisToTheRightEdge)
{
    chart.Gridlines_Y = true;
    const QImage image = painted();
    const QColor red(255, 0, 0);
    for (const int y : {202, 145, 87, 30}) {
        // The same pattern over 323 columns from 57: 81 dashes, the last at columns 377 and 378.
        EXPECT_EQ(countInRow(image, y, 0, 399, red), 81 * 2) << y;
        EXPECT_EQ(image.pixelColor(57, y), red);
        EXPECT_EQ(image.pixelColor(58, y), red);
        EXPECT_EQ(image.pixelColor(59, y), QColor(Qt::white));
        EXPECT_EQ(image.pixelColor(378, y), red);
    }
    EXPECT_EQ(countInRow(image, 260, 0, 399, red), 0) << "none on the X axis";
    // Column 105 is 48 pixels from the start of the dashes, a multiple of 4, so each of the four
    // gridlines shows a dash there.
    EXPECT_EQ(countInColumn(image, 105, 0, 299, red), 4);
}

TEST_F(ChartAxesTest, WithoutGridlineFlagsOnlyAxesAndTicksArePainted)
{
    const ChartAxes::Lines lines = axisLines(chart, surface);
    EXPECT_TRUE(lines.verticalGridlines.isEmpty());
    EXPECT_TRUE(lines.horizontalGridlines.isEmpty());
    const QImage image = painted();
    // Stops at row 254, just above the top of the X tick in this column.
    EXPECT_EQ(countInColumn(image, 105, 30, 254, QColor(255, 0, 0)), 0);
}

// One row of the step table: the three step settings and what they must give. Gridlines are only
// counted, because their positions are those of the ticks away from the axis.
struct StepCase
{
    const char *name;
    double xtotal;
    bool endsAtXmax;
    int yticks;
    QList<int> xTicks;
    int verticalGridlines;
    QList<int> yTicks;
    int horizontalGridlines;
};

// Adds the parameter to the existing fixture, so every case starts from the worked example and
// overrides only its step counts.
class ChartAxesSteps : public ChartAxesTest, public ::testing::WithParamInterface<StepCase>
{
};

TEST_P(ChartAxesSteps, TicksAndGridlinesFollowTheStepCounts)
{
    const StepCase &c = GetParam();
    chart.Xtotal = c.xtotal;
    chart.XendsAtXmax = c.endsAtXmax;
    chart.YscaleTicks = c.yticks;
    chart.GridLines_X = true;
    chart.Gridlines_Y = true;
    const ChartAxes::Lines lines = axisLines(chart, surface);
    EXPECT_EQ(xs(lines.xTicks), c.xTicks);
    EXPECT_EQ(lines.verticalGridlines.size(), c.verticalGridlines);
    EXPECT_EQ(ys(lines.yTicks), c.yTicks);
    EXPECT_EQ(lines.horizontalGridlines.size(), c.horizontalGridlines);
    EXPECT_EQ(lines.yAxis, QLine(50, 30, 50, 260));
    EXPECT_EQ(lines.xAxis, QLine(50, 260, 380, 260));
}

// A whole number of X steps has a tick at the right edge only with the end flag: 6 gives ticks 0
// to 5, or 0 to 6 with it. A fractional number has ticks up to its whole part whatever the flag
// says, so 6.5 gives 0 to 6 and 0.5 only tick 0. Vertical gridlines are one fewer than the X
// ticks, as the Y axis has none. No Y steps means no Y tick at all, not even on the axis.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChartAxesSteps,
    ::testing::Values(
        StepCase {"EndsAtTheRightEdge",
                  6,
                  true,
                  4,
                  {50, 105, 160, 215, 270, 325, 380},
                  6,
                  {260, 202, 145, 87, 30},
                  4},
        StepCase {"FractionalStepsEndAtTheirWholePart",
                  6.5,
                  false,
                  4,
                  {50, 105, 160, 215, 270, 325, 380},
                  6,
                  {260, 202, 145, 87, 30},
                  4},
        StepCase {"FractionalStepsIgnoreTheEndFlag",
                  6.5,
                  true,
                  4,
                  {50, 105, 160, 215, 270, 325, 380},
                  6,
                  {260, 202, 145, 87, 30},
                  4},
        StepCase {"OneYStepHasItsGridlineOnTheTopEdge",
                  6,
                  false,
                  1,
                  {50, 105, 160, 215, 270, 325},
                  5,
                  {260, 30},
                  1},
        StepCase {"NoYStepsNoYTicksNorHorizontalGridlines",
                  6,
                  false,
                  0,
                  {50, 105, 160, 215, 270, 325},
                  5,
                  {},
                  0},
        StepCase {
            "OneSlotLeavesNoVerticalGridline", 1, false, 4, {50}, 0, {260, 202, 145, 87, 30}, 4},
        StepCase {"LessThanOneSlotLeavesNoVerticalGridline",
                  0.5,
                  true,
                  4,
                  {50},
                  0,
                  {260, 202, 145, 87, 30},
                  4}),
    [](const auto &param) { return std::string(param.param.name); });

TEST_F(ChartAxesTest, APlotAreaTooSmallForAStripGetsNoGridlinesOfThatKind)
{
    chart.GridLines_X = true;
    chart.Gridlines_Y = true;
    // Leaves a plot area of 7 × 7 pixels: the top edge at row 253 over an axis at 260, and the
    // right edge at column 57. Less the 7 pixels kept clear, both gridline lengths come to 0.
    chart.Height_Start = 300 - 40 - 7;
    chart.Width_End = 400 - 50 - 7;
    const ChartAxes::Lines lines = axisLines(chart, surface);
    EXPECT_TRUE(lines.verticalGridlines.isEmpty());
    EXPECT_TRUE(lines.horizontalGridlines.isEmpty());
    EXPECT_FALSE(lines.yTicks.isEmpty());
    // The picture is not compared; the call runs the painting itself over this tiny plot area.
    painted();
}

} // namespace
