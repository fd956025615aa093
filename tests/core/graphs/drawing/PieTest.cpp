/*
 * Checks how a pie turns its values into slices, colours and percentage captions. Each value's
 * share of the sum becomes an angle, laid end to end from the first slice on, inside the largest
 * circle that fits between the margins. The captions use the same slices, so a value without a
 * slice has no caption either. The helper pie sets the margins first, because layout and captions
 * depend on them.
 */
#include "FixedMetrics.h"
#include "LocaleScope.h"

#include "core/graphs/drawing/PieGraph.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

SeriesValues values(const QList<double> &list)
{
    return std::make_shared<QList<double>>(list);
}

// Gives one name per value: 0, 1, 2 and so on.
QStringList names(qsizetype count)
{
    QStringList list;
    for (qsizetype i = 0; i < count; ++i)
        list.append(QString::number(i));
    return list;
}

PieGraph pie(const QList<double> &list, const QList<QColor> &colours = {})
{
    PieGraph series(values(list), names(list.size()), colours);
    // Margins of 50 left and right and 30 above and below, so a 400 by 360 surface leaves a square
    // of 300.
    series.SetupAxis(50, 50, 30, 30, 0, 0, 0, false, 0, 0, 0);
    return series;
}

TEST(PieGraph, SlicesFromThreeOClockClockwise)
{
    const PieGraph series = pie({25, 75});
    EXPECT_EQ(series.DataSum, 100);
    const PieGraph::Disc disc = series.layout(QSize(400, 360));
    EXPECT_EQ(disc.centre, QPoint(200, 180));
    EXPECT_EQ(disc.diameter, 300);
    ASSERT_EQ(disc.slices.size(), 2);
    EXPECT_DOUBLE_EQ(disc.slices.at(0).StartAngle, 0);
    // A quarter of the sum is a quarter turn. Since y grows downwards, positive angles run
    // clockwise on the surface.
    EXPECT_DOUBLE_EQ(disc.slices.at(0).ArcAngle, std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(disc.slices.at(1).StartAngle, std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(disc.slices.at(1).ArcAngle, 1.5 * std::numbers::pi);

    FixedMetrics metrics;
    const QList<TextAnchor> texts = series.captions(QSize(400, 360), metrics, styleOfHeight(12));
    ASSERT_EQ(texts.size(), 2);
    // Captions sit on the middle angle of the slice, 100 pixels from the centre, and 3 lower with
    // this style. At 45 degrees x = 200 + 70.7 and y = 180 + 70.7 + 3, cut to (270, 253).
    EXPECT_EQ(texts.at(0).point, QPoint(270, 253));
    EXPECT_EQ(texts.at(0).text, QStringLiteral("25 %"));
    EXPECT_EQ(texts.at(0).origin, TextAnchor::Origin::BaselineCentre);
    EXPECT_EQ(texts.at(1).point, QPoint(129, 112));
    EXPECT_EQ(texts.at(1).text, QStringLiteral("75 %"));
}

TEST(PieGraph, ZeroValuesTakeNoSliceAndNoColour)
{
    const PieGraph series = pie({5, 0, 5}, {Qt::red, Qt::green, Qt::blue});
    const PieGraph::Disc disc = series.layout(QSize(400, 360));
    ASSERT_EQ(disc.slices.size(), 2);
    // The index keeps the position in the value list, 0 and 2, while the colours count the slices
    // drawn.
    EXPECT_EQ(disc.slices.at(0).index, 0);
    EXPECT_EQ(disc.slices.at(1).index, 2);
    EXPECT_EQ(disc.slices.at(0).colour, QColor(Qt::red));
    EXPECT_EQ(disc.slices.at(1).colour, QColor(Qt::green));
}

TEST(PieGraph, OneValueIsAFullDisc)
{
    const PieGraph series = pie({0, 7, 0});
    const PieGraph::Disc disc = series.layout(QSize(400, 360));
    ASSERT_EQ(disc.slices.size(), 1);
    EXPECT_EQ(disc.slices.first().StartAngle, 0.0);
    // The sweep stops 0.00001 short of two pi, yet the caption still reads 100 %.
    EXPECT_EQ(disc.slices.first().ArcAngle, 6.283175307179587);
    FixedMetrics metrics;
    const QList<TextAnchor> texts = series.captions(QSize(400, 360), metrics, styleOfHeight(12));
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts.first().text, QStringLiteral("100 %"));
    // The middle of a full turn points left, so x = 200 - 100 and y = 180 + 3.
    EXPECT_EQ(texts.first().point, QPoint(100, 183)) << "left of the centre";
}

TEST(PieGraph, NegativeValuesSweepBackwards)
{
    // The sum is 20, so the shares are 0.75, -0.25 and 0.5. The second slice runs back from 1.5 pi
    // to pi, and the third starts there and ends at two pi.
    const PieGraph series = pie({15, -5, 10});
    const PieGraph::Disc disc = series.layout(QSize(400, 360));
    ASSERT_EQ(disc.slices.size(), 3);
    EXPECT_DOUBLE_EQ(disc.slices.at(1).StartAngle, 1.5 * std::numbers::pi);
    EXPECT_DOUBLE_EQ(disc.slices.at(1).ArcAngle, -0.5 * std::numbers::pi);
    EXPECT_DOUBLE_EQ(disc.slices.at(2).StartAngle, std::numbers::pi);
    FixedMetrics metrics;
    EXPECT_EQ(series.captions(QSize(400, 360), metrics, StyleRun()).at(1).text,
              QStringLiteral("-25 %"));
}

TEST(PieGraph, NoWholeToShareDrawsNothing)
{
    FixedMetrics metrics;
    // Each list adds up to 0, even those with values other than 0, so no share can be computed.
    for (const QList<double> &list :
         {QList<double> {0, 0}, QList<double> {5, -5}, QList<double> {2, -3, 1}}) {
        const PieGraph series = pie(list);
        EXPECT_TRUE(series.layout(QSize(400, 360)).slices.isEmpty()) << list.size();
        EXPECT_TRUE(series.captions(QSize(400, 360), metrics, StyleRun()).isEmpty());
    }
}

TEST(PieGraph, FitsTheLargestCircleIntoTheArea)
{
    const PieGraph series = pie({1, 2});
    // The shorter side of the plot area sets the diameter: 500 by 300 here and 300 by 500 below.
    // The circle is centred in the area, so the spare room is split evenly.
    const PieGraph::Disc wide = series.layout(QSize(600, 360));
    EXPECT_EQ(wide.diameter, 300);
    EXPECT_EQ(wide.centre, QPoint(300, 180));
    const PieGraph::Disc tall = series.layout(QSize(400, 560));
    EXPECT_EQ(tall.diameter, 300);
    EXPECT_EQ(tall.centre, QPoint(200, 280));
}

TEST(PieGraph, TooFewColoursGiveEvenlySpacedHues)
{
    const QList<QColor> three = {Qt::cyan, Qt::magenta, Qt::yellow};
    EXPECT_EQ(pie({1, 2, 3}, three).PieColors, three);

    // Two colours for three values are too few, so the whole palette is replaced, not topped up.
    // Hues are i / 3 of the circle at full saturation and value: red, green and blue.
    const PieGraph spaced = pie({1, 2, 3}, {Qt::black, Qt::white});
    EXPECT_EQ(spaced.PieColors,
              (QList<QColor> {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)}));

    const PieGraph fourteen = pie(QList<double>(14, 1.0), QList<QColor>(12, Qt::gray));
    ASSERT_EQ(fourteen.PieColors.size(), 14);
    for (int i = 0; i < 14; ++i) {
        // QColor stores its components as integers, so the hue is compared with a tolerance.
        EXPECT_NEAR(fourteen.PieColors.at(i).hsvHueF(), i / 14.0, 0.001) << i;
        EXPECT_EQ(fourteen.PieColors.at(i).hsvSaturation(), 255);
        EXPECT_EQ(fourteen.PieColors.at(i).value(), 255);
    }
}

TEST(PieGraph, ShareTexts)
{
    // Shares are shown with at most two decimals and no trailing zeros. A tiny negative share
    // rounds to 0 and must not keep its minus sign.
    const std::pair<double, const char *> cases[] = {
        {0.25, "25 %"}, {0.125, "12.5 %"}, {1.0 / 3, "33.33 %"},
        {1.0, "100 %"}, {-0.25, "-25 %"},  {-0.00001, "0 %"},
    };
    for (const auto &[fraction, text] : cases)
        EXPECT_EQ(PieGraph::shareText(fraction), QString::fromUtf8(text)) << text;
    // Comes after the loop, whose texts expect a decimal point. The variable keeps the German
    // locale in force until the end of the test.
    const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(PieGraph::shareText(0.125), QStringLiteral("12,5 %"));
}

} // namespace
