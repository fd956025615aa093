/*
 * Pins the arithmetic that Calc_XYScaling does on a ChartModel and the label texts that
 * FormatDecPl makes. A test fills a model with line series, runs the scaling for a surface size
 * and reads range, ticks, labels and pixel scales back from the same model. The model also carries
 * the margins from one layout to the next, and the tick count is worked out from the margins found
 * on entry, so two calls at one size can give different counts. FixedMetrics replaces real fonts,
 * which keeps the expected numbers exact.
 */
#include "FixedMetrics.h"
#include "LocaleScope.h"

#include "core/graphs/drawing/ChartScaling.h"
#include "core/graphs/drawing/LineGraph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using ChartScaling::Calc_XYScaling;
using ChartScaling::FormatDecPl;

void addLine(ChartModel &chart, const QList<double> &values)
{
    chart.DataSeriesList.push_back(std::make_unique<LineGraph>(
        std::make_shared<QList<double>>(values), QStringLiteral("s"), Qt::red, 2, 6, 3));
}

// Value labels 12 pixels high; every other text one line of 15.
ChartModel autoScaled(bool minMaxZero)
{
    ChartModel chart;
    chart.YAutoScale = true;
    chart.Ymin_MaxZero = minMaxZero;
    chart.Ylabels.Style = styleOfHeight(12);
    return chart;
}

// extent is compared with Ymax, which holds the distance from the bottom to the top of the scale
// and not the top value. For 10 and -7.5 the bottom is rounded down to -8 and the top is 10, so
// Ymin is -8 and Ymax 18.
struct RangeCase
{
    QList<double> values;
    // When set, values that all lie above zero get a bottom of 0, as 0.4 and 2.2 do; values below
    // zero keep their own minimum, as -20 does.
    bool minMaxZero;
    double ymin;
    double extent;
};

TEST(ChartScaling, ValueRangeFromTheData)
{
    const RangeCase cases[] = {
        {{120, 45.5, 0}, true, 0, 120},  {{10, -7.5}, true, -8, 18}, {{3, 4.5, 9}, false, 3, 6},
        {{-20, -12, -5}, true, -20, 15}, {{0.4, 2.2}, true, 0, 3},
    };
    const FixedMetrics metrics;
    for (const RangeCase &c : cases) {
        ChartModel chart = autoScaled(c.minMaxZero);
        addLine(chart, c.values);
        Calc_XYScaling(chart, QSize(500, 300), metrics);
        EXPECT_EQ(chart.Ymin, c.ymin) << c.values.first();
        EXPECT_EQ(chart.Ymax, c.extent) << c.values.first();
        EXPECT_EQ(chart.Ylabels.Labels.first().toDouble(), c.ymin);
        EXPECT_EQ(chart.Ylabels.Labels.last().toDouble(), c.ymin + c.extent);
    }
}

// The tick count the plot height has room for: one interval per one and a
// half label lines (12 pixels high) of the previous plot height, plus one.
int roomForTicks(const ChartModel &chart, int surfaceHeight)
{
    // Reads the margins as they stand, so it has to be called before the layout whose tick count
    // it predicts. The cast drops the fraction: 200 rows give 12.11 and so 12.
    return int((surfaceHeight - chart.Height_Start - chart.Height_End) / 18.0 + 1.0);
}

TEST(ChartScaling, TicksOneAndAHalfLinesApartFromThePreviousPlotHeight)
{
    const FixedMetrics metrics;
    ChartModel chart = autoScaled(true);
    addLine(chart, {170, 45.5, 0});
    // First layout: no margins yet, so a plot height of 300: 300 / 18 + 1 = 17.67,
    // and 17 intervals divide 170 into steps of 10.
    Calc_XYScaling(chart, QSize(500, 300), metrics);
    EXPECT_EQ(chart.YscaleTicks, 17);
    ASSERT_EQ(chart.Ylabels.Labels.size(), 18);
    // Ytotal is the index of the last label, one less than their number.
    EXPECT_EQ(chart.Ytotal, 17);
    for (int i = 0; i <= 17; ++i)
        EXPECT_EQ(chart.Ylabels.Labels.at(i), FormatDecPl(10.0 * i, 0)) << i;

    // The second layout counts within the margins the first one left.
    const int room = roomForTicks(chart, 300);
    Calc_XYScaling(chart, QSize(500, 300), metrics);
    // The margins now take rows off the 300, so fewer intervals fit. The count must divide 170 and
    // still fill at least half the room: with room for 12 it would be 10 steps of 17.
    EXPECT_LT(chart.YscaleTicks, 17);
    EXPECT_LE(chart.YscaleTicks, room);
    EXPECT_GE(2 * chart.YscaleTicks, room);
    EXPECT_EQ(170 % chart.YscaleTicks, 0);
    // Yscale is pixels per unit of value, within the margins this layout has just set. Xscale
    // divides the width by 4 slots, one more than the 3 values.
    EXPECT_DOUBLE_EQ(chart.Yscale, (300 - chart.Height_Start - chart.Height_End) / 170.0);
    EXPECT_DOUBLE_EQ(chart.Xscale, (500 - chart.Width_Start - chart.Width_End) / 4.0);
}

// The labels of a settled chart (laid out twice at one size) for one peak.
struct PeakCase
{
    double peak;
    int height;
};

TEST(ChartScaling, ValueLabelsAreDistinctAndEvenlyStepped)
{
    const FixedMetrics metrics;
    const PeakCase cases[] = {
        {0.5, 300},   {3, 300},    {19.5, 300}, {120, 300},   {4800, 300},
        {1e6, 300},   {0.5, 1000}, {3, 1000},   {19.5, 1000}, {120, 1000},
        {4800, 1000}, {1e6, 1000}, {19.5, 120}, {7, 300},     {13, 120},
    };
    for (const PeakCase &c : cases) {
        ChartModel chart = autoScaled(true);
        addLine(chart, {c.peak, c.peak / 3, 0});
        Calc_XYScaling(chart, QSize(500, c.height), metrics);
        // Taken between the two layouts, since the second counts its ticks within the margins the
        // first left and may then replace them.
        const int room = roomForTicks(chart, c.height);
        Calc_XYScaling(chart, QSize(500, c.height), metrics);
        const std::string where =
            QStringLiteral("peak %1, height %2").arg(c.peak).arg(c.height).toStdString();
        const QStringList &labels = chart.Ylabels.Labels;
        ASSERT_EQ(labels.size(), chart.YscaleTicks + 1) << where;
        EXPECT_LE(chart.YscaleTicks, room) << where;
        EXPECT_EQ(labels.first().toDouble(), 0) << where;
        EXPECT_EQ(labels.last().toDouble(), std::ceil(c.peak)) << where;

        // The step in units of the labels' last place, which every label shares.
        const qsizetype point = labels.last().indexOf(u'.');
        // Counts the characters after the point: 7.50 is 4 long with its point at 1, which gives 2
        // places. This needs a default locale that writes a decimal point.
        const int places = point < 0 ? 0 : int(labels.last().size() - point - 1);
        // Turns a label into a whole number of its last place, 7.50 into 750, so that steps are
        // compared as integers and not as inexact binary fractions.
        const auto units = [places](const QString &label) {
            return std::llround(label.toDouble() * std::pow(10.0, places));
        };
        const long long step = units(labels.at(1)) - units(labels.at(0));
        EXPECT_GE(step, 1) << where;
        for (qsizetype i = 1; i < labels.size(); ++i) {
            EXPECT_NE(labels.at(i), labels.at(i - 1)) << where << " label " << i;
            EXPECT_EQ(units(labels.at(i)) - units(labels.at(i - 1)), step)
                << where << " label " << i;
            EXPECT_EQ(FormatDecPl(labels.at(i).toDouble(), places), labels.at(i)) << where;
        }
        // Whole steps unless they would leave fewer than half the ticks there
        // is room for; never more than three places.
        EXPECT_LE(places, 3) << where;
        if (places > 0) {
            const int top = int(std::ceil(c.peak));
            // Finds the largest step count within the room that divides the top; 1 ends the search
            // at the latest. With a top of 3 and room for 16 it stops at 3, and 6 < 16 permits
            // decimals. A top of 120 stops at 15, and 30 is not below 16, so decimals would fail
            // there.
            int whole = room;
            while (whole > 1 && top % whole != 0)
                --whole;
            EXPECT_LT(2 * whole, room) << where;
        }
    }
}

TEST(ChartScaling, ValueLabelsKeepTheDecimalPlacesAsked)
{
    const FixedMetrics metrics;
    ChartModel chart = autoScaled(true);
    // Steps are now sought in hundredths: 120 is 12000, which 17 does not divide but 16 does, into
    // 750 each.
    chart.Ylabels.DecimalPlaces = 2;
    addLine(chart, {120, 45.5, 0});
    Calc_XYScaling(chart, QSize(500, 300), metrics);
    // 17 ticks of room; in hundredths, 16 steps of 7.50 divide 120 evenly.
    EXPECT_EQ(chart.YscaleTicks, 16);
    EXPECT_EQ(chart.Ylabels.Labels.at(1), QStringLiteral("7.50"));
    EXPECT_EQ(chart.Ylabels.Labels.last(), QStringLiteral("120.00"));

    // Below zero the steps run on evenly through it.
    ChartModel negative = autoScaled(true);
    addLine(negative, {10, -7.5});
    // From -8 to 10 is an extent of 18. No count from 17 down to 10 divides it; 9 does and is more
    // than half of 17, so the steps stay whole.
    Calc_XYScaling(negative, QSize(500, 300), metrics);
    EXPECT_EQ(negative.YscaleTicks, 9); // 18 in steps of 2
    EXPECT_EQ(negative.Ylabels.Labels.first(), QStringLiteral("-8"));
    EXPECT_EQ(negative.Ylabels.Labels.at(4), QStringLiteral("0"));
    EXPECT_EQ(negative.Ylabels.Labels.last(), QStringLiteral("10"));
}

TEST(ChartScaling, GivenLabelsSetTheRangeWhenNotScalingItself)
{
    const FixedMetrics metrics;
    ChartModel chart;
    // YAutoScale is left at its start value, so these labels and not the data's top of 80 fix the
    // range.
    chart.Ylabels.Labels = {QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("100")};
    addLine(chart, {0, 80, 35});
    addLine(chart, {500, 20}); // outside the first series: does not widen the range
    Calc_XYScaling(chart, QSize(500, 300), metrics);
    EXPECT_EQ(chart.Ymin, 0);
    EXPECT_EQ(chart.Ymax, 100);
    EXPECT_EQ(chart.YscaleTicks, 2);
    EXPECT_EQ(chart.Ytotal, 2);
    EXPECT_EQ(chart.Ylabels.Labels,
              QStringList({QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("100")}));

    // Without labels the first series alone sets the range; still one tick interval.
    chart.Ylabels.Labels.clear();
    Calc_XYScaling(chart, QSize(500, 300), metrics);
    EXPECT_EQ(chart.Ymin, 0);
    EXPECT_EQ(chart.Ymax, 80);
    EXPECT_EQ(chart.YscaleTicks, 1);
    // No labels are made in this mode, so the index of the last one is -1.
    EXPECT_EQ(chart.Ytotal, -1);
}

TEST(ChartScaling, SlotsCountTheLongestSeriesAndTheFreeSlotsAtTheEnds)
{
    const FixedMetrics metrics;
    ChartModel chart = autoScaled(true);
    addLine(chart, QList<double>(12, 1.0));
    addLine(chart, QList<double>(12, 2.0));
    addLine(chart, QList<double>(5, 3.0));
    Calc_XYScaling(chart, QSize(500, 300), metrics);
    // The longest series has 12 values and one slot is added to them; starting at the Y axis takes
    // that slot away again.
    EXPECT_EQ(chart.Xtotal, 13);
    chart.XstartsAtY = true;
    Calc_XYScaling(chart, QSize(500, 300), metrics);
    EXPECT_EQ(chart.Xtotal, 12);
}

TEST(ChartScaling, FlatOrEmptyRangesStillGiveFiniteScales)
{
    const FixedMetrics metrics;
    struct Case
    {
        QList<double> values;
        bool minMaxZero;
        bool bothEnds;
    };
    const Case cases[] = {
        {{0, 0, 0}, true, false}, // all zero: top and bottom both 0
        {{-4, -4}, false, false}, // one negative whole number
        {{7}, false, true}, // a single value with no free slots
    };
    for (const Case &c : cases) {
        ChartModel chart = autoScaled(c.minMaxZero);
        // A lone value with both ends flush has no distance to a next point, the case in which the
        // slot count could reach 0 and Xscale would divide by it.
        chart.XstartsAtY = chart.XendsAtXmax = c.bothEnds;
        addLine(chart, c.values);
        Calc_XYScaling(chart, QSize(500, 300), metrics);
        EXPECT_EQ(chart.Ymax, 1) << "an extent of 0 counts as 1";
        EXPECT_GT(chart.Xtotal, 0);
        EXPECT_TRUE(std::isfinite(chart.Yscale));
        EXPECT_TRUE(std::isfinite(chart.Xscale));
        EXPECT_DOUBLE_EQ(chart.Yscale, 300 - chart.Height_Start - chart.Height_End);
        EXPECT_EQ(chart.Ylabels.Labels.first().toDouble(), chart.Ymin);
    }
}

TEST(ChartScaling, AtLeastOneTickWhenThePreviousPlotHadNoHeight)
{
    const FixedMetrics metrics;
    ChartModel chart = autoScaled(true);
    addLine(chart, {5, 9});
    // On a surface 100 high these margins leave -350 rows, and -350 / 18 + 1 is cut to -18 ticks,
    // which must be raised to 1.
    chart.Height_Start = 250; // margins left by a layout of a larger chart
    chart.Height_End = 200;
    Calc_XYScaling(chart, QSize(200, 100), metrics);
    EXPECT_EQ(chart.YscaleTicks, 1);
    EXPECT_EQ(chart.Ylabels.Labels.size(), 2);
}

TEST(ChartScaling, ValuesPastAnyScaleLeaveTheLayoutFinite)
{
    const FixedMetrics metrics;
    const double inf = std::numeric_limits<double>::infinity();
    for (const QList<double> &values :
         {QList<double> {inf, 3}, QList<double> {-inf, 3}, QList<double> {std::nan(""), 2}}) {
        ChartModel chart = autoScaled(true);
        addLine(chart, values);
        Calc_XYScaling(chart, QSize(500, 300), metrics);
        EXPECT_TRUE(std::isfinite(chart.Ymax)) << values.first();
        EXPECT_TRUE(std::isfinite(chart.Yscale)) << values.first();
        EXPECT_GE(chart.YscaleTicks, 1);
    }
}

TEST(ChartScaling, NothingToScaleWithoutSeries)
{
    ChartModel chart = autoScaled(true);
    Calc_XYScaling(chart, QSize(500, 300), FixedMetrics());
    EXPECT_EQ(chart.YscaleTicks, 0);
    EXPECT_TRUE(chart.Ylabels.Labels.isEmpty());
}

TEST(ChartScaling, TickLabelTexts)
{
    // Negative places count as 0, a value that rounds to zero loses its minus sign, and thousands
    // are not grouped.
    const struct
    {
        double value;
        int places;
        const char *text;
    } cases[] = {
        {3.14159, 2, "3.14"}, {3.14159, 0, "3"},   {3.14159, -1, "3"},   {2.5, 1, "2.5"},
        {-0.3, 0, "0"},       {-0.004, 2, "0.00"}, {-12.46, 1, "-12.5"}, {1234567, 0, "1234567"},
        {7, 3, "7.000"},      {-8, 0, "-8"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatDecPl(c.value, c.places), QString::fromUtf8(c.text)) << c.text;

    // German writes a decimal comma and normally groups thousands with a point; the label takes
    // the comma and leaves the grouping out.
    const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatDecPl(1234.5, 2), QStringLiteral("1234,50"));
    EXPECT_EQ(FormatDecPl(-0.2, 0), QStringLiteral("0"));
}

} // namespace
