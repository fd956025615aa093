/*
 * Checks the geometry that line and area series compute for a surface of a given height: markers,
 * joined segments, filled outlines and caption positions. A series is built from its values,
 * setupAxis then gives it margins and scale, and strokes, outline and captions turn each value
 * into pixels. Several tests put a point exactly on pixel 0, where the step that starts from it is
 * left out.
 */
#include "FixedMetrics.h"

#include "core/graphs/drawing/AreaGraph.h"
#include "core/graphs/drawing/LineGraph.h"

#include <gtest/gtest.h>

namespace {

SeriesValues values(const QList<double> &list)
{
    return std::make_shared<QList<double>>(list);
}

// Surface 300 high, plot bottom 40 from it, 2 pixels per unit, steps of 55
// from x = widthStart.
void setupAxis(ChartSeries &series, int widthStart = 50, bool xStartsY = false)
{
    // Point i lands at x = widthStart + 55 * (i + 1), or one step less with xStartsY, and at y =
    // 300 - 40 - 2 * value. Value 10 at index 0 gives (105, 240). The surface height is not stored
    // here but passed to each geometry call.
    series.SetupAxis(widthStart, 10, 20, 40, 2.0, 55.0, 0, xStartsY, 0, 0, 0);
}

TEST(LineGraph, MarkersOfEachStyle)
{
    const struct
    {
        int style;
        ChartMarker::Shape shape;
    } cases[] = {{1, ChartMarker::Shape::Circle},
                 {2, ChartMarker::Shape::Square},
                 {3, ChartMarker::Shape::Diamond},
                 {0, ChartMarker::Shape::None},
                 {7, ChartMarker::Shape::None}};
    // Styles other than 1, 2 and 3 draw no marker. The fractional x checks the rounding: 100.7 - 3
    // is cut to 97, and the diamond's centre to 100.
    for (const auto &c : cases) {
        const LineGraph series(values({1}), QStringLiteral("l"), Qt::red, 2, 6, c.style);
        const ChartMarker marker = series.DrawPoint(100.7, 200.0);
        EXPECT_EQ(marker.shape, c.shape) << c.style;
        if (c.style == 1 || c.style == 2) {
            EXPECT_EQ(marker.box, QRect(97, 197, 6, 6)) << c.style;
        }
        if (c.style == 3) {
            EXPECT_EQ(marker.corners, QPolygon({{100, 197}, {103, 200}, {100, 203}, {97, 200}}));
        }
    }
}

TEST(LineGraph, SegmentsJoinThePointsInOrder)
{
    LineGraph series(values({10, 20, 0}), QStringLiteral("l"), Qt::red, 2, 6, 3);
    setupAxis(series);
    // One stroke per point, each holding the segment from the previous point and the marker at its
    // own. The values 10, 20 and 0 lie at y = 240, 220 and 260.
    const QList<LineGraph::Stroke> strokes = series.strokes(300);
    ASSERT_EQ(strokes.size(), 3);
    EXPECT_FALSE(strokes.at(0).joined) << "the first point gets its marker alone";
    // The first corner is the top one, half the marker size of 6 above the point: 240 - 3 = 237.
    EXPECT_EQ(strokes.at(0).marker.corners.first(), QPoint(105, 237));
    EXPECT_EQ(strokes.at(1).segment, QLine(105, 240, 160, 220));
    EXPECT_EQ(strokes.at(2).segment, QLine(160, 220, 215, 260));
    EXPECT_EQ(strokes.at(2).marker.corners.first(), QPoint(215, 257));

    setupAxis(series, 50, true);
    EXPECT_EQ(series.strokes(300).at(1).segment, QLine(50, 240, 105, 220))
        << "starting on the Y axis moves every point one step left";

    const LineGraph single(values({4}), QStringLiteral("l"), Qt::red, 2, 6, 3);
    EXPECT_EQ(single.strokes(300).size(), 1);
}

TEST(LineGraph, CaptionsSitAboveTheMarkers)
{
    FixedMetrics metrics;
    metrics.widths = {{QStringLiteral("10"), 20}};
    LineGraph series(values({10, 20.5}), QStringLiteral("l"), Qt::red, 2, 6, 0);
    // The position comes from the coordinates passed in, so no axis setup is needed yet. The text
    // is centred by half its width, 100 - 20 / 2 = 90, and sits 6 above the point.
    EXPECT_EQ(series.DrawDataCaption(100.0, 200.0, 0, metrics, StyleRun()).point, QPoint(90, 194));
    setupAxis(series);
    const QList<TextAnchor> texts = series.captions(300, metrics, StyleRun());
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts.at(0).text, QStringLiteral("10"));
    EXPECT_EQ(texts.at(0).point, QPoint(95, 234));
    EXPECT_EQ(texts.at(1).text, QStringLiteral("20.5"));
    // 20.5 lies at y = 260 - 41 = 219, and 12 is half the width of its text.
    EXPECT_EQ(texts.at(1).point, QPoint(160 - 12, 219 - 6));
}

TEST(LineGraph, APointOnTheSurfacesEdgeStartsNoStep)
{
    FixedMetrics metrics;
    // First point at x = 0: the step to point 1 is left out, point 2 joins normally.
    LineGraph atLeft(values({10, 20, 30}), QStringLiteral("l"), Qt::red, 2, 6, 3);
    // With -55 the points fall at x = 0, 55 and 110. Captions follow the same rule as strokes, so
    // point 1 loses both.
    setupAxis(atLeft, -55);
    QList<int> drawn;
    for (const LineGraph::Stroke &stroke : atLeft.strokes(300))
        drawn.append(stroke.index);
    EXPECT_EQ(drawn, (QList<int> {0, 2}));
    QList<QString> captioned;
    for (const TextAnchor &text : atLeft.captions(300, metrics, StyleRun()))
        captioned.append(text.text);
    EXPECT_EQ(captioned, (QList<QString> {QStringLiteral("10"), QStringLiteral("30")}));

    // Point 1 at y = 0 (value 130): the step to point 2 is left out.
    LineGraph atTop(values({10, 130, 30}), QStringLiteral("l"), Qt::red, 2, 6, 3);
    // Value 130 reaches 260 - 2 * 130 = 0. Points 0 and 1 keep their strokes, since a step is
    // judged by where it starts, not where it ends.
    setupAxis(atTop);
    EXPECT_EQ(atTop.strokes(300).size(), 2);
}

TEST(AreaGraph, FilledBetweenTheZeroLineAndThePoints)
{
    AreaGraph series(values({1, 3, 2}), QStringLiteral("a"), Qt::yellow, 2);
    setupAxis(series);
    // The outline starts and ends on the zero line at y = 260, below the first and last points,
    // which closes the area. The values 1, 3 and 2 give 258, 254 and 256 in between.
    EXPECT_EQ(series.outline(300),
              QPolygon({{105, 260}, {105, 258}, {160, 254}, {215, 256}, {215, 260}}));
    EXPECT_EQ(series.BorderColor, QColor(Qt::black));

    AreaGraph negative(values({-5, 5}), QStringLiteral("a"), Qt::yellow, 2);
    setupAxis(negative);
    // A negative value lies below the zero line, -5 at 260 + 10 = 270, so the outline crosses that
    // line on its way to 250.
    EXPECT_EQ(negative.outline(300), QPolygon({{105, 260}, {105, 270}, {160, 250}, {160, 260}}));
}

TEST(AreaGraph, OneValueFillsNothingButIsCaptioned)
{
    FixedMetrics metrics;
    AreaGraph series(values({4}), QStringLiteral("a"), Qt::yellow, 2);
    setupAxis(series);
    // A single vertex encloses no area. The caption is still placed, from y = 260 - 2 * 4 = 252.
    EXPECT_EQ(series.outline(300).size(), 1);
    const QList<TextAnchor> texts = series.captions(300, metrics, StyleRun());
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts.first().point, QPoint(105 - 3, 252 - 3));
}

TEST(AreaGraph, APointOnTheSurfacesEdgeDropsOutOfTheOutline)
{
    FixedMetrics metrics;
    AreaGraph series(values({1, 3, 2}), QStringLiteral("a"), Qt::yellow, 2);
    setupAxis(series, -55);
    // The first point's own vertex (0, 258) is missing while its corner on the zero line stays.
    // The lost caption is that of the second point, value 3, whose step starts on the edge.
    EXPECT_EQ(series.outline(300), QPolygon({{0, 260}, {55, 254}, {110, 256}, {110, 260}}));
    QList<QString> captioned;
    for (const TextAnchor &text : series.captions(300, metrics, StyleRun()))
        captioned.append(text.text);
    EXPECT_EQ(captioned, (QList<QString> {QStringLiteral("1"), QStringLiteral("2")}));
}

} // namespace
