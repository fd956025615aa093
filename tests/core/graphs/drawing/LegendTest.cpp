/*
 * Checks how a chart legend is measured and placed, and which colour sample each kind of series
 * supplies for it. A test fills a ChartModel with series and a place, then Calc_LegendArea stores
 * the cell width, column count and total size in that chart. Draw_Legend reads those fields back
 * together with the chart's margins and returns the box and its items, so the measuring call has
 * to come first unless a test sets the fields by hand. Text sizes come from a fixed table, which
 * makes each expected pixel a matter of arithmetic.
 */
#include "FixedMetrics.h"

#include "core/graphs/drawing/AreaGraph.h"
#include "core/graphs/drawing/BarGraph.h"
#include "core/graphs/drawing/ChartLegend.h"
#include "core/graphs/drawing/LineGraph.h"
#include "core/graphs/drawing/PieGraph.h"
#include "core/graphs/drawing/StackedBarGraph.h"

#include <gtest/gtest.h>

namespace {

using ChartLegend::Calc_LegendArea;
using ChartLegend::Draw_Legend;

// Each call allocates its own list, so no two series built here share their numbers.
SeriesValues values(const QList<double> &list)
{
    return std::make_shared<QList<double>>(list);
}

// Series whose names measure 40, 55, 30 (then 20, 20) pixels; lines 15 high.
class LegendTest : public ::testing::Test
{
protected:
    LegendTest()
    {
        metrics.widths = {{QStringLiteral("Food"), 40},
                          {QStringLiteral("Transport"), 55},
                          {QStringLiteral("Rent"), 30},
                          {QStringLiteral("Gifts"), 20},
                          {QStringLiteral("Books"), 20}};
        // Must be on for the layout tests: with it off, Calc_LegendArea sets the legend's size to
        // 0.
        chart.Legend_Show = true;
    }

    // Appends to whatever the chart already holds, so a second call in the same test extends the
    // legend. The values and the colour are the same for each series because only the names affect
    // the sizes.
    void addSeries(const QStringList &names)
    {
        for (const QString &name : names)
            chart.DataSeriesList.push_back(
                std::make_unique<BarGraph>(values({1, 2}), name, QList<QColor> {Qt::blue}, 2));
    }

    FixedMetrics metrics;
    // Carries the results of Calc_LegendArea over to Draw_Legend. GoogleTest builds a new fixture
    // for each test, so no margins or sizes leak from one test into the next.
    ChartModel chart;
};

TEST_F(LegendTest, RightHandLegendIsOneColumn)
{
    addSeries({QStringLiteral("Food"), QStringLiteral("Transport"), QStringLiteral("Rent")});
    chart.Legend_Location = ChartModel::RightCentre;
    Calc_LegendArea(chart, QSize(500, 300), metrics, -1);
    // The widest name sets the cell for all items: 55 for Transport + 14 for the swatch + 9 of
    // spacing = 78.
    EXPECT_EQ(chart.Legend_ItemWidth, 78);
    EXPECT_EQ(chart.Legend_ItemsInTotalWidth, 1);
    // Each row takes its line height plus 1, and 3 more are added once: 3 * 16 + 3 = 51.
    EXPECT_EQ(chart.Legend_Height, 51);
    EXPECT_EQ(chart.Legend_Width, 78);

    // The margins are needed only now, because a side legend is centred on the height that they
    // leave for the plot.
    chart.Height_Start = 30;
    chart.Height_End = 40;
    const ChartLegend::Layout layout = Draw_Legend(chart, QSize(500, 300), metrics, -1);
    // x = 500 - 78 - 10 = 412. The plot is 300 - 30 - 40 = 230 high, so y = 30 + (230 - 51) / 2 =
    // 119 in whole pixels.
    EXPECT_EQ(layout.box, QRect(412, 119, 78, 51));
    ASSERT_EQ(layout.items.size(), 3);
    // Item positions count from the corner of the legend box, not from the surface. Rows start at
    // 3 and follow every 16 pixels, and each text starts 2 pixels right of its 14 wide swatch: 3 +
    // 14 + 2 = 19.
    const int tops[] = {3, 19, 35};
    const int baselines[] = {14, 30, 46};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(layout.items.at(k).swatchRect, QRect(3, tops[k], 14, 13)) << k;
        EXPECT_EQ(layout.items.at(k).text.point, QPoint(19, baselines[k])) << k;
        EXPECT_EQ(layout.items.at(k).swatch.size, QSize(14, 13)) << k;
    }
    EXPECT_EQ(layout.items.at(1).text.text, QStringLiteral("Transport"));
}

TEST_F(LegendTest, BottomAndTopLegendsTakeAsManyColumnsAsFit)
{
    addSeries({QStringLiteral("Food"), QStringLiteral("Transport"), QStringLiteral("Rent")});
    chart.Legend_Location = ChartModel::BottomCentre;
    // The column count depends on these margins, so they have to be set before measuring: 500 - 60
    // - 98 = 342 holds four cells of 78.
    chart.Width_Start = 60; // margins of the previous layout
    chart.Width_End = 98;
    Calc_LegendArea(chart, QSize(500, 300), metrics, -1);
    EXPECT_EQ(chart.Legend_ItemsInTotalWidth, 3) << "room for 4, but three items";
    EXPECT_EQ(chart.Legend_Height, 19);
    // The box is only as wide as the columns in use, 3 * 78 = 234, not as wide as the room
    // available.
    EXPECT_EQ(chart.Legend_Width, 234);
    const ChartLegend::Layout layout = Draw_Legend(chart, QSize(500, 300), metrics, -1);
    ASSERT_EQ(layout.items.size(), 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(layout.items.at(k).swatchRect.topLeft(), QPoint(3 + 78 * k, 3)) << k;
    EXPECT_EQ(layout.box.topLeft(), QPoint(60 + (500 - 60 - 98 - 234) / 2, 300 - 19 - 10));

    // Both new names are narrower than Transport, so the cell stays 78 wide and only the number of
    // rows changes.
    addSeries({QStringLiteral("Gifts"), QStringLiteral("Books")});
    // 500 - 60 - 140 = 300 leaves room for three cells (234) but not for four (312). Five items
    // then need two rows, 2 * 16 + 3 = 35 high.
    chart.Width_End = 140; // room for three columns of 78
    Calc_LegendArea(chart, QSize(500, 300), metrics, -1);
    EXPECT_EQ(chart.Legend_ItemsInTotalWidth, 3);
    EXPECT_EQ(chart.Legend_Height, 35);
    const ChartLegend::Layout rows = Draw_Legend(chart, QSize(500, 300), metrics, -1);
    ASSERT_EQ(rows.items.size(), 5);
    // Items fill a row from left to right before the next row starts, so the fourth goes back to x
    // = 3 and the fifth lands at 3 + 78 = 81.
    EXPECT_EQ(rows.items.at(3).swatchRect.topLeft(), QPoint(3, 19));
    EXPECT_EQ(rows.items.at(4).swatchRect.topLeft(), QPoint(81, 19));
}

TEST_F(LegendTest, PlacesAroundThePlotArea)
{
    addSeries({QStringLiteral("Food"), QStringLiteral("Transport"), QStringLiteral("Rent")});
    chart.Width_Start = 60;
    chart.Width_End = 98;
    chart.Height_Start = 30;
    chart.Height_End = 40;
    // Sizes are set by hand instead of by Calc_LegendArea, so that the same 100 by 20 box is used
    // at each place and only the position varies.
    chart.Legend_Width = 100;
    chart.Legend_Height = 20;
    chart.Legend_ItemsInTotalWidth = 1;
    chart.Legend_ItemWidth = 78;
    // Places 0 to 2 are at the right (centre, top, bottom), 3 to 5 at the bottom and 6 to 8 at the
    // top (centre, left, right). For place 3, x = 60 + (500 - 60 - 98 - 100) / 2 = 181 and y = 300
    // - 20 - 10 = 270. Top places start at y = 0, and place 5 ends at the right margin: 500 - 98 -
    // 100 = 302.
    const QPoint origins[] = {{390, 135}, {390, 30}, {390, 240}, {181, 270}, {60, 270},
                              {302, 270}, {181, 0},  {60, 0},    {302, 0}};
    for (int place = 0; place <= 8; ++place) {
        chart.Legend_Location = place;
        EXPECT_EQ(Draw_Legend(chart, QSize(500, 300), metrics, -1).box.topLeft(), origins[place])
            << place;
    }
    for (const int outside : {-1, 9, 42}) {
        chart.Legend_Location = outside;
        EXPECT_EQ(Draw_Legend(chart, QSize(500, 300), metrics, -1).box.topLeft(), origins[0])
            << "falls back to the default place: " << outside;
    }
}

TEST_F(LegendTest, PlaceOutsideTheNineIsLaidOutAsTheDefault)
{
    addSeries({QStringLiteral("Food"), QStringLiteral("Transport"), QStringLiteral("Rent")});
    // The fallback must hold in measuring as well as in drawing; otherwise a box sized for rows
    // along the bottom would be drawn at the side.
    chart.Legend_Location = 11;
    Calc_LegendArea(chart, QSize(500, 300), metrics, -1);
    EXPECT_EQ(chart.Legend_ItemsInTotalWidth, 1);
    EXPECT_EQ(chart.Legend_Height, 51);
}

TEST_F(LegendTest, HiddenEmptyOrCrampedLegendsTakeNoRoom)
{
    addSeries({QStringLiteral("Food")});
    chart.Legend_Show = false;
    // Stale sizes, so that the zeros below prove that the call resets them and does not merely
    // leave them alone.
    chart.Legend_Width = chart.Legend_Height = 99;
    Calc_LegendArea(chart, QSize(500, 300), metrics, -1);
    EXPECT_EQ(chart.Legend_Width, 0);
    EXPECT_EQ(chart.Legend_Height, 0);
    EXPECT_TRUE(Draw_Legend(chart, QSize(500, 300), metrics, -1).box.isEmpty());

    // Narrower than one cell at the bottom: no column.
    chart.Legend_Show = true;
    chart.Legend_Location = ChartModel::BottomLeft;
    // One cell needs 40 + 9 + 14 = 63 pixels, more than the whole surface of 50.
    Calc_LegendArea(chart, QSize(50, 300), metrics, -1);
    EXPECT_EQ(chart.Legend_Width, 0);
    EXPECT_EQ(chart.Legend_Height, 0);
    EXPECT_TRUE(Draw_Legend(chart, QSize(50, 300), metrics, -1).items.isEmpty());

    // A pie with no value other than 0: no items at any place.
    ChartModel pie;
    pie.Legend_Show = true;
    pie.DataSeriesList.push_back(std::make_unique<PieGraph>(
        values({0, 0}), QStringList {QStringLiteral("a"), QStringLiteral("b")}, QList<QColor>()));
    // One place each at the right, bottom and top, since side legends and row legends are measured
    // differently.
    for (const int place : {0, 3, 7}) {
        pie.Legend_Location = place;
        // The last argument is 0 here, not -1: the legend then lists the slices of the pie at
        // index 0 instead of the chart's series.
        Calc_LegendArea(pie, QSize(500, 300), metrics, 0);
        EXPECT_EQ(pie.Legend_Width, 0) << place;
        EXPECT_EQ(pie.Legend_Height, 0) << place;
        EXPECT_TRUE(Draw_Legend(pie, QSize(500, 300), metrics, 0).items.isEmpty());
    }

    // No series at all.
    ChartModel none;
    none.Legend_Show = true;
    Calc_LegendArea(none, QSize(500, 300), metrics, -1);
    EXPECT_EQ(none.Legend_Height, 0);
}

TEST_F(LegendTest, EmptyNamesKeepTheirCells)
{
    addSeries({QString(), QString()});
    chart.Legend_Location = ChartModel::RightTop;
    Calc_LegendArea(chart, QSize(500, 300), metrics, -1);
    EXPECT_EQ(chart.Legend_Width, 0) << "nothing to show at the side";
    // The rows are still counted although the width is 0: the same 35 as for two named items.
    EXPECT_EQ(chart.Legend_Height, 2 * 15 + 1 + 4);

    chart.Legend_Location = ChartModel::TopLeft;
    Calc_LegendArea(chart, QSize(500, 300), metrics, -1);
    EXPECT_EQ(chart.Legend_Width, 2 * (9 + 14)) << "swatches only";
    const ChartLegend::Layout layout = Draw_Legend(chart, QSize(500, 300), metrics, -1);
    ASSERT_EQ(layout.items.size(), 2);
    EXPECT_TRUE(layout.items.at(1).text.text.isEmpty());
}

TEST_F(LegendTest, PieListsItsNonZeroSlicesInTheirColours)
{
    const QList<QColor> palette = {Qt::red, Qt::green, Qt::blue};
    // Gifts is the third value but takes the second colour, because colours are handed out to the
    // slices drawn and the zero in between uses none up.
    chart.DataSeriesList.push_back(std::make_unique<PieGraph>(
        values({5, 0, 5}),
        QStringList {QStringLiteral("Food"), QStringLiteral("Rent"), QStringLiteral("Gifts")},
        palette));
    Calc_LegendArea(chart, QSize(500, 300), metrics, 0);
    EXPECT_EQ(chart.Legend_ItemWidth, 40 + 9 + 14) << "the zero slice's name is not measured";
    const ChartLegend::Layout layout = Draw_Legend(chart, QSize(500, 300), metrics, 0);
    ASSERT_EQ(layout.items.size(), 2);
    EXPECT_EQ(layout.items.at(0).text.text, QStringLiteral("Food"));
    EXPECT_EQ(layout.items.at(1).text.text, QStringLiteral("Gifts"));
    EXPECT_EQ(layout.items.at(0).swatch.fillColor, QColor(Qt::red));
    EXPECT_EQ(layout.items.at(1).swatch.fillColor, QColor(Qt::green)) << "the second slice drawn";
    // The second item sits one row of 16 below the first, at 3 + 16, so the skipped slice leaves
    // no gap.
    EXPECT_EQ(layout.items.at(1).swatchRect.top(), 19);
}

TEST(LegendSwatch, EachKindShowsItsOwnLook)
{
    // The first colour is the fill and the second the top of the gradient. The last argument
    // becomes the frame width.
    const BarGraph gradient(values({1}), QStringLiteral("b"), {Qt::blue, Qt::white}, 2);
    const LegendSwatch bar = gradient.DrawLegendColor(14, 13);
    EXPECT_EQ(bar.fillRect, QRectF(0, 0, 14, 13));
    EXPECT_EQ(bar.fillColor, QColor(Qt::blue));
    EXPECT_EQ(bar.gradientTop, QColor(Qt::white));
    EXPECT_EQ(bar.frameWidth, 2);
    EXPECT_EQ(bar.frameColor, QColor(Qt::black));

    const StackedBarGraph stacked(values({1}), QStringLiteral("s"), {Qt::red}, 0, nullptr);
    const LegendSwatch layer = stacked.DrawLegendColor(14, 13);
    EXPECT_FALSE(layer.gradientTop.isValid()) << "one colour: solid";
    EXPECT_EQ(layer.fillColor, QColor(Qt::red));
    EXPECT_EQ(layer.frameWidth, 0);

    const LineGraph line(values({1}), QStringLiteral("l"), Qt::darkGreen, 2, 6, 3);
    const LegendSwatch stroke = line.DrawLegendColor(14, 13);
    // The stroke crosses the swatch at half its height, 13 / 2 = 6 in whole pixels, while the size
    // 6 marker is centred on (7, 7), one pixel lower.
    EXPECT_EQ(stroke.line, QLine(0, 6, 14, 6));
    EXPECT_EQ(stroke.lineWidth, 2);
    EXPECT_EQ(stroke.lineColor, QColor(Qt::darkGreen));
    EXPECT_EQ(stroke.marker.shape, ChartMarker::Shape::Diamond);
    EXPECT_EQ(stroke.marker.corners, QPolygon({{7, 4}, {10, 7}, {7, 10}, {4, 7}}));
    // An invalid colour means that there is no fill, so a line's swatch shows only its stroke and
    // marker.
    EXPECT_FALSE(stroke.fillColor.isValid());

    const AreaGraph area(values({1}), QStringLiteral("a"), Qt::yellow, 2);
    const LegendSwatch patch = area.DrawLegendColor(14, 13);
    EXPECT_EQ(patch.fillRect, QRectF(1, 0.5, 12, 11)) << "inset by one pixel";
    EXPECT_EQ(patch.fillColor, QColor(Qt::yellow));
    EXPECT_EQ(patch.frameWidth, 1);
    EXPECT_EQ(patch.frameColor, QColor(Qt::black));
}

} // namespace
