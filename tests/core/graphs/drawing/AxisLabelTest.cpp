#include "FixedMetrics.h"

#include "core/graphs/drawing/AxisLabelSet.h"
#include "core/graphs/drawing/FontTextMetrics.h"

#include <gtest/gtest.h>

namespace {

TEST(AxisLabels, StartEmptyWithEveryLabelDrawn)
{
    const AxisLabelSet set;
    EXPECT_TRUE(set.Labels.isEmpty());
    EXPECT_EQ(set.LabelEveryTick, 1);
    EXPECT_EQ(set.Rotation, 0);
    EXPECT_EQ(set.DecimalPlaces, 0);
    EXPECT_TRUE(set.GetMaxLengthLabel().isEmpty());
}

TEST(AxisLabels, RefreshFindsTheWidestLabelByPixels)
{
    FixedMetrics metrics;
    metrics.widths = {
        {QStringLiteral("iiii"), 8}, {QStringLiteral("WW"), 30}, {QStringLiteral("ab"), 30}};
    AxisLabelSet set;
    set.Labels = {QStringLiteral("iiii"), QStringLiteral("WW"), QStringLiteral("ab")};
    set.Refresh(metrics);
    EXPECT_EQ(set.GetMaxLengthLabel(), QStringLiteral("WW"))
        << "wider in pixels though shorter in characters, and earlier of a tie";

    // Refreshing an empty list has to drop the stored label, or WW would outlive the labels it
    // came from.
    set.Labels.clear();
    set.Refresh(metrics);
    EXPECT_TRUE(set.GetMaxLengthLabel().isEmpty());
}

TEST(AxisLabels, WidestLabelCarriesPrefixAndSuffix)
{
    FixedMetrics metrics;
    AxisLabelSet set;
    set.Prefix = QStringLiteral("$");
    set.Labels = {QStringLiteral("5"), QStringLiteral("10")};
    set.Refresh(metrics);
    EXPECT_EQ(set.GetMaxLengthLabel(), QStringLiteral("$10"));

    set.Labels = {QStringLiteral("12345")};
    EXPECT_EQ(set.GetMaxLengthLabel(), QStringLiteral("$10")) << "stale until the next refresh";
    set.Suffix = QStringLiteral(" EUR");
    set.Refresh(metrics);
    EXPECT_EQ(set.GetMaxLengthLabel(), QStringLiteral("$12345 EUR"));
}

TEST(AxisLabels, LabelStepBelowOneCountsAsOne)
{
    AxisLabelSet set;
    // The first entry spells out std::pair so the list's element type can be deduced; the bare
    // braces after it convert to that type.
    for (const auto &[given, step] : {std::pair {3, 3}, {1, 1}, {0, 1}, {-4, 1}}) {
        set.LabelEveryTick = given;
        EXPECT_EQ(set.labelStep(), step) << given;
    }
}

TEST(AxisLabels, PlatformFontsMeasureAnEmptyFontAsTheSystemFont)
{
    const FontTextMetrics metrics;
    StyleRun system;
    system.Size = 14;
    StyleRun named = system;
    // Naming the family that the unset font resolves to must leave the measured width unchanged.
    named.Font = FontTextMetrics::fontOf(system).family();
    const QString text = QStringLiteral("Monthly Expenses");
    EXPECT_GT(metrics.stringWidth(system, text), 0);
    EXPECT_EQ(metrics.stringWidth(system, text), metrics.stringWidth(named, text));
    EXPECT_GT(metrics.stringWidth(system, text + text), metrics.stringWidth(system, text));
    // A limit of 5000 leaves room for the whole text on one line, giving a baseline for the
    // wrapped and enlarged cases.
    const int oneLine = metrics.stringHeight(system, text, 5000);
    EXPECT_GT(oneLine, 0);
    EXPECT_GT(metrics.stringHeight(system, text, 20), oneLine) << "wrapped into several lines";
    StyleRun bigger = system;
    bigger.Size = 28;
    EXPECT_GT(metrics.stringHeight(bigger, text, 5000), oneLine);
}

} // namespace
