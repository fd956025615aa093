/*
 * Checks how bar series turn values into pixel rectangles, caption positions and colours, without
 * painting anything. The geometry tests build series over short lists, pass them the axis through
 * setupAxis and then ask for segments or captions on a surface 300 high, where the zero line is
 * row 260 unless an offset moves it. SetupAxis has to run before segments or captions, and may run
 * again to move the same series. Stacked layers are chained: each takes the running totals of the
 * one before from GetStackedData, so they are built from the bottom up.
 */
#include "FixedMetrics.h"

#include "core/graphs/drawing/BarGraph.h"
#include "core/graphs/drawing/StackedBarGraph.h"

#include <gtest/gtest.h>

namespace {

SeriesValues values(const QList<double> &list)
{
    return std::make_shared<QList<double>>(list);
}

// Surface 300 high, X axis 40 from the bottom, 2 pixels per unit, slots of 55
// from x = 50; one series with border 2, so bars 57 wide.
void setupAxis(ChartSeries &series, double barWidth = 57, int barCount = 0, bool xStartsY = false,
               int zeroOffset = 0)
{
    // The bar index goes in as barCount: 0 is the first bar of a slot and 1 the second. The zero
    // offset is given in axis units, not pixels, so 8 moves the zero line by 8 × 2 = 16 rows.
    series.SetupAxis(50, 10, 20, 40, 2.0, 55.0, zeroOffset, xStartsY, barWidth, barCount, 0);
}

TEST(BarGraph, BarsFromTheZeroLine)
{
    BarGraph series(values({30.4, -12.2, 3, -2, 0}), QStringLiteral("s"), {Qt::blue}, 2);
    setupAxis(series);
    const QList<BarSeries::Segment> bars = series.segments(300);
    ASSERT_EQ(bars.size(), 4) << "the value 0 draws no bar";
    const struct
    {
        int index;
        // The signed form: a negative value keeps a negative height, measured up from the edge
        // just below its last row. For -12.2 that is y 286 and height -26.
        BarRect rect;
        // The rows really covered, with a positive height and the zero row included. 30.4 × 2 =
        // 60.8 covers the 61 rows 200 to 260, and -12.2 × 2 = -24.4 covers the 26 rows 260 to 285.
        QRect area;
    } expected[] = {
        {0, {77, 200, 57, 61}, {77, 200, 57, 61}},
        {1, {132, 286, 57, -26}, {132, 260, 57, 26}},
        {2, {187, 254, 57, 7}, {187, 254, 57, 7}},
        {3, {242, 265, 57, -5}, {242, 260, 57, 5}},
    };
    for (int k = 0; k < 4; ++k) {
        const BarRect &got = bars.at(k).rect;
        const BarRect &want = expected[k].rect;
        EXPECT_EQ(bars.at(k).index, expected[k].index);
        // QRect keeps a negative height as given, so this still tells a signed rectangle from its
        // positive area.
        EXPECT_EQ(QRect(got.x, got.y, got.width, got.height),
                  QRect(want.x, want.y, want.width, want.height))
            << k;
        EXPECT_EQ(got.area(), expected[k].area) << k;
    }
}

TEST(BarGraph, CaptionsInsideTallBarsAndBeyondShortOnes)
{
    FixedMetrics metrics;
    metrics.widths = {{QStringLiteral("30.4"), 24}, {QStringLiteral("-12.2"), 30}};
    const StyleRun captions = styleOfHeight(12);
    BarGraph series(values({30.4, -12.2, 3, -2, 0}), QStringLiteral("s"), {Qt::blue}, 2);
    setupAxis(series);
    const QList<TextAnchor> texts = series.captions(300, metrics, captions);
    ASSERT_EQ(texts.size(), 4);
    // Across, a caption is centred with whole numbers: 77 + 57 / 2 - 24 / 2 = 93. Down, a tall bar
    // has it inside its far end: 200 + 12 = 212 for 30.4 and 286 - 3 = 283 for -12.2. Both short
    // bars have it 3 pixels above the area they cover, the negative one too: 254 - 3 and 260 - 3.
    const QPoint points[] = {{93, 212}, {145, 283}, {212, 251}, {264, 257}};
    const QStringList words = {QStringLiteral("30.4"), QStringLiteral("-12.2"), QStringLiteral("3"),
                               QStringLiteral("-2")};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(texts.at(k).text, words.at(k));
        EXPECT_EQ(texts.at(k).point, points[k]) << k;
        EXPECT_EQ(texts.at(k).origin, TextAnchor::Origin::BaselineLeft);
    }

    // 6.5 gives a bar 14 rows high: inside without a frame, above with one.
    BarGraph framed(values({6.5}), QStringLiteral("s"), {Qt::blue}, 2);
    // With a border of 2 at top and bottom, 10 of the 14 rows would be left, fewer than the 12 the
    // caption takes.
    BarGraph bare(values({6.5}), QStringLiteral("s"), {Qt::blue}, 0);
    setupAxis(framed);
    setupAxis(bare);
    EXPECT_EQ(framed.captions(300, metrics, captions).first().point.y(), 247 - 3);
    EXPECT_EQ(bare.captions(300, metrics, captions).first().point.y(), 247 + 12);
}

TEST(BarGraph, TinyValuesStillShowOnTheZeroRow)
{
    BarGraph series(values({0.2, -0.2}), QStringLiteral("s"), {Qt::blue}, 2);
    setupAxis(series);
    const QList<BarSeries::Segment> bars = series.segments(300);
    ASSERT_EQ(bars.size(), 2);
    EXPECT_EQ(bars.at(0).rect.area(), QRect(77, 260, 57, 1));
    EXPECT_EQ(bars.at(1).rect.area(), QRect(132, 260, 57, 2)) << "the zero row and the one below";
}

TEST(BarGraph, SeriesStandSideBySideInTheirSlot)
{
    // Two bar series of border 2 share slots of 55: bars 29.5 wide.
    BarGraph first(values({10}), QStringLiteral("a"), {Qt::blue}, 2);
    // The shared width is 55 / 2 + 2 = 29.5. The second bar starts one width less a border after
    // the first, 77.5 + 29.5 - 2 = 105, so the two frames overlap.
    BarGraph second(values({10}), QStringLiteral("b"), {Qt::red}, 2);
    setupAxis(first, 29.5, 0);
    setupAxis(second, 29.5, 1);
    EXPECT_EQ(first.segments(300).first().rect.x, 77);
    EXPECT_EQ(second.segments(300).first().rect.x, 105);
    EXPECT_EQ(second.segments(300).first().rect.width, 29);

    // Slot 0 centred on the Y axis.
    setupAxis(first, 57, 0, true);
    EXPECT_EQ(first.segments(300).first().rect.x, 22);
    // A lowest axis value of -8 moves the zero line up by 16 rows.
    setupAxis(first, 57, 0, false, 8);
    EXPECT_EQ(first.segments(300).first().rect.area(), QRect(77, 244 - 20, 57, 21));
    // Narrower than a pixel: nothing covered.
    setupAxis(first, 0.5);
    // A segment is still returned, since the value is not 0; it is the area that is empty.
    EXPECT_TRUE(first.segments(300).first().rect.area().isEmpty());
}

TEST(BarGraph, OneColourSolidTwoAGradient)
{
    const BarGraph one(values({1}), QStringLiteral("s"), {Qt::blue}, 2);
    EXPECT_EQ(one.BarColorType, 0);
    EXPECT_EQ(one.BarColorStart, QColor(Qt::blue));
    const BarGraph two(values({1}), QStringLiteral("s"), {Qt::blue, Qt::white}, 2);
    EXPECT_EQ(two.BarColorType, 1);
    EXPECT_EQ(two.BarColorEnd, QColor(Qt::white));
    // The gradient is for exactly two colours. Three fall back to a solid bar in the first of
    // them, and an empty list gives black.
    const BarGraph three(values({1}), QStringLiteral("s"), {Qt::red, Qt::white, Qt::blue}, 2);
    EXPECT_EQ(three.BarColorType, 0);
    EXPECT_EQ(three.BarColorStart, QColor(Qt::red));
    const BarGraph none(values({1}), QStringLiteral("s"), {}, 2);
    EXPECT_EQ(none.BarColorStart, QColor(Qt::black));
    EXPECT_EQ(one.BorderColor, QColor(Qt::black));
    EXPECT_EQ(one.Name, QStringList {QStringLiteral("s")});
}

TEST(StackedBarGraph, LayersPileUpOnTheRunningTotals)
{
    FixedMetrics metrics;
    StackedBarGraph a(values({40}), QStringLiteral("A"), {Qt::blue}, 2, nullptr);
    StackedBarGraph b(values({25}), QStringLiteral("B"), {Qt::red}, 2, a.GetStackedData());
    StackedBarGraph c(values({-10}), QStringLiteral("C"), {Qt::green}, 2, b.GetStackedData());
    // Compares the shared pointers, so the first layer must hand on its own list and not an equal
    // copy.
    EXPECT_EQ(a.GetStackedData(), a.Data) << "the first layer's totals are its own values";
    EXPECT_EQ(*b.StackedBarHeightOffset, QList<double> {65});
    EXPECT_EQ(*c.StackedBarHeightOffset, QList<double> {55});
    EXPECT_EQ(c.DataMax, 55) << "extremes of the running totals";

    // Each layer runs from the total below it to its own total and shares the row where they meet.
    // B goes from 40 to 65, which is rows 180 up to 130. C goes back from 65 to 55 and so lies
    // over the top of B, on rows 130 to 150.
    const QRect areas[] = {{77, 180, 57, 81}, {77, 130, 57, 51}, {77, 130, 57, 21}};
    const int baselines[] = {192, 142, 148};
    StackedBarGraph *layers[] = {&a, &b, &c};
    for (int k = 0; k < 3; ++k) {
        setupAxis(*layers[k], 57, k); // the bar index plays no part in a stack
        EXPECT_EQ(layers[k]->segments(300).first().rect.area(), areas[k]) << k;
        EXPECT_EQ(layers[k]->captions(300, metrics, styleOfHeight(12)).first().point.y(),
                  baselines[k])
            << k;
    }
    EXPECT_EQ(c.segments(300).first().rect.y, 151);
    EXPECT_EQ(c.segments(300).first().rect.height, -21);
}

TEST(StackedBarGraph, ZeroValuesLeaveAGapAndTotalsBelowAreMatchedByIndex)
{
    StackedBarGraph a(values({40, 10}), QStringLiteral("A"), {Qt::blue}, 2, nullptr);
    StackedBarGraph b(values({25, 0}), QStringLiteral("B"), {Qt::red}, 2, a.GetStackedData());
    StackedBarGraph c(values({5, 5}), QStringLiteral("C"), {Qt::green}, 2, b.GetStackedData());
    EXPECT_EQ(*c.StackedBarHeightOffset, (QList<double> {70, 15}));
    setupAxis(b);
    EXPECT_EQ(b.segments(300).size(), 1);

    // The result is as long as the layer's own values: surplus totals below are ignored, and a
    // missing one counts as 0, so {1, 1} over {1} gives {2, 1}.
    const SeriesValues longer = values({1, 2, 3, 4});
    const StackedBarGraph over(values({1, 1}), QStringLiteral("D"), {Qt::blue}, 2, longer);
    EXPECT_EQ(*over.StackedBarHeightOffset, (QList<double> {2, 3}));
    const SeriesValues shorter = values({1});
    const StackedBarGraph under(values({1, 1}), QStringLiteral("E"), {Qt::blue}, 2, shorter);
    EXPECT_EQ(*under.StackedBarHeightOffset, (QList<double> {2, 1}));
}

TEST(StackedBarGraph, ANegativeColumnHangsBelowTheZeroLine)
{
    StackedBarGraph a(values({-10}), QStringLiteral("A"), {Qt::blue}, 2, nullptr);
    StackedBarGraph b(values({-5}), QStringLiteral("B"), {Qt::red}, 2, a.GetStackedData());
    setupAxis(a);
    setupAxis(b);
    EXPECT_EQ(a.segments(300).first().rect.area(), QRect(77, 260, 57, 21));
    // B goes on from -10 to -15, rows 280 to 290, sharing row 280 with the end of A.
    EXPECT_EQ(b.segments(300).first().rect.area(), QRect(77, 280, 57, 11));
}

} // namespace
