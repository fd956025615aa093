/*
 * Checks what a data series derives from its values and stores for drawing, and how ChartPixels
 * turns doubles into pixel numbers. A series keeps the shared array it is given but works out its
 * extremes and last index on construction, so a later change to the array shows in IsDataZero at
 * once, while the extremes need another CalcMaxMinTotal.
 */
#include "FixedMetrics.h"

#include "core/graphs/drawing/BarGraph.h"
#include "core/graphs/drawing/ChartPixels.h"
#include "core/graphs/drawing/LineGraph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

SeriesValues values(const QList<double> &list)
{
    return std::make_shared<QList<double>>(list);
}

struct ExtremesCase
{
    QList<double> values;
    // Index of the last value and not a count, so one value gives 0 and none gives -1.
    int numPoints;
    double max;
    double min;
};

TEST(DataSeries, ExtremesOfTheValues)
{
    const ExtremesCase cases[] = {
        {{5.5}, 0, 5.5, 5.5},
        {{3, -2, 7, 7}, 3, 7, -2},
        {{-1, -9, -4}, 2, -1, -9},
        {{0, 0}, 1, 0, 0},
    };
    for (const ExtremesCase &c : cases) {
        const LineGraph series(values(c.values), QStringLiteral("s"), Qt::red, 2, 6, 3);
        EXPECT_EQ(series.DataNumPoints, c.numPoints) << c.values.size();
        EXPECT_EQ(series.DataMax, c.max) << c.values.size();
        EXPECT_EQ(series.DataMin, c.min) << c.values.size();
    }
}

TEST(DataSeries, NoValuesGiveNoPointAndZeroExtremes)
{
    // Built with a value first, so that the empty list has to replace real figures.
    LineGraph series(values({4}), QStringLiteral("s"), Qt::red, 2, 6, 3);
    series.CalcMaxMinTotal(QList<double>());
    EXPECT_EQ(series.DataNumPoints, -1);
    EXPECT_EQ(series.DataMax, 0.0);
    EXPECT_EQ(series.DataMin, 0.0);
}

TEST(DataSeries, KeepsTheCallersValuesArray)
{
    GraphValues holder;
    *holder.Data = {1, 2, 3};
    const LineGraph series(holder.Data, QStringLiteral("s"), Qt::red, 2, 6, 3);
    holder.Data->replace(1, 0.0);
    EXPECT_TRUE(series.IsDataZero(1));
    EXPECT_FALSE(series.IsDataZero(0));
    EXPECT_FALSE(series.IsDataZero(3)) << "an index past the values is no zero value";
    EXPECT_FALSE(series.IsDataZero(-1));
    // Both temporaries live until the statement ends, so the two addresses cannot match through
    // reuse of freed memory.
    EXPECT_NE(GraphValues().Data, GraphValues().Data) << "each holder has its own array";
}

TEST(DataSeries, SetupAxisStoresTheChartsGeometry)
{
    BarGraph series(values({1}), QStringLiteral("s"), {Qt::blue}, 2);
    series.SetupAxis(50, 10, 30, 40, 2.5, 55.0, 8, true, 57.0, 3, 0);
    EXPECT_EQ(series.Width_Start, 50);
    EXPECT_EQ(series.Width_End, 10);
    EXPECT_EQ(series.Height_Start, 30);
    EXPECT_EQ(series.Height_End, 40);
    EXPECT_EQ(series.Yscale, 2.5);
    EXPECT_EQ(series.Xscale, 55.0);
    EXPECT_EQ(series.ZeroOffset, 8);
    EXPECT_TRUE(series.XstartsY);
    EXPECT_EQ(series.BarWidth, 57.0);
    EXPECT_EQ(series.BarCount, 3);
    EXPECT_EQ(series.BarSpacing, 0.0);
    series.SetupAxis(0, 0, 0, 0, 0, 0, 0, false, 0, 0, 4);
    EXPECT_EQ(series.BarSpacing, 4.0);
}

TEST(ChartPixels, DropsTheFractionAndHoldsEveryDoubleWithinInt)
{
    using ChartPixels::floored;
    using ChartPixels::truncated;
    EXPECT_EQ(truncated(12.9), 12);
    EXPECT_EQ(truncated(-12.9), -12);
    // The two functions differ below zero: truncating -12.1 would give -12.
    EXPECT_EQ(floored(-12.1), -13);
    EXPECT_EQ(floored(12.9), 12);
    const double inf = std::numeric_limits<double>::infinity();
    // Casting a double outside int's range is undefined in C++, so such a value has to be held to
    // the limits, and NaN has to become a fixed number.
    EXPECT_EQ(truncated(inf), std::numeric_limits<int>::max());
    EXPECT_EQ(truncated(-inf), std::numeric_limits<int>::min());
    EXPECT_EQ(floored(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(truncated(std::nan("")), 0);
    EXPECT_EQ(floored(std::nan("")), 0);
}

} // namespace
