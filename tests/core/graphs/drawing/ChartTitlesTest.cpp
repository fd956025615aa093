/*
 * Checks where ChartTitles puts a chart's titles and axis labels, and how it draws a text at such
 * a place. The fixture sets margins and scales by hand instead of running the scaling, so a test
 * can change one figure and work out the points on paper. A placed text carries the middle of its
 * baseline and an angle in degrees clockwise. The drawing test paints on a small image with a real
 * font and measures the box of the ink, hence its tolerances.
 */
#include "FixedMetrics.h"

#include "core/graphs/drawing/ChartTitles.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using ChartTitles::PlacedText;

// A 500 × 400 surface with a plot area from (60, 30) to (480, 340); texts 15
// high, 6 pixels per character unless a width is given.
class ChartTitlesTest : public ::testing::Test
{
protected:
    // Xscale has a fraction so that the tests show where it is dropped. The plot is 420 wide with
    // its middle at x 270, and 310 high, which 4 ticks divide into 77.5 rows each.
    ChartTitlesTest()
    {
        chart.Width_Start = 60;
        chart.Width_End = 20;
        chart.Height_Start = 30;
        chart.Height_End = 60;
        chart.Xscale = 40.6;
        chart.YscaleTicks = 4;
        chart.Ylabel_AxisSpace = 2.0;
    }

    QList<PlacedText> texts() const
    {
        return ChartTitles::titlesAndLabels(chart, surface, metrics);
    }
    // The placed texts whose text is among names, in order.
    QList<PlacedText> only(const QStringList &names) const
    {
        QList<PlacedText> result;
        for (const PlacedText &text : texts()) {
            // The comparison is with the finished text, prefix and suffix included.
            if (names.contains(text.text))
                result.append(text);
        }
        return result;
    }
    static QList<QPoint> points(const QList<PlacedText> &texts)
    {
        QList<QPoint> result;
        for (const PlacedText &text : texts)
            result.append(text.point);
        return result;
    }

    ChartModel chart;
    FixedMetrics metrics;
    const QSize surface {500, 400};
};

TEST_F(ChartTitlesTest, TheMainTitleSitsAboveThePlotsMiddleOrAboveATopLegend)
{
    chart.Title_Main.Text = QStringLiteral("Monthly Expenses");
    const PlacedText plain = ChartTitles::mainTitle(chart, surface, metrics);
    EXPECT_EQ(plain.text, QStringLiteral("Monthly Expenses"));
    EXPECT_EQ(plain.point, QPoint(270, 20));
    EXPECT_EQ(plain.rotation, 0.0);

    chart.Legend_Height = 35;
    chart.Legend_Location = ChartModel::TopLeft;
    EXPECT_EQ(ChartTitles::mainTitle(chart, surface, metrics).point, QPoint(270, 20))
        << "a hidden top legend moves nothing";
    chart.Legend_Show = true;
    // y comes to -25: the place is counted from the fixture's fixed top margin of 30, which is not
    // widened for the legend.
    EXPECT_EQ(ChartTitles::mainTitle(chart, surface, metrics).point, QPoint(270, 30 - 20 - 35));
    chart.Legend_Location = ChartModel::BottomCentre;
    EXPECT_EQ(ChartTitles::mainTitle(chart, surface, metrics).point, QPoint(270, 20));
}

TEST_F(ChartTitlesTest, AxisTitlesSitBelowThePlotAndUpTheLeftEdge)
{
    chart.Title_Xaxis = styleOfHeight(12, QStringLiteral("Months"));
    chart.Title_Yaxis = styleOfHeight(14, QStringLiteral("Amount"));
    // The x title is placed before the y title, and the indexes below rely on that order.
    const QList<PlacedText> titles = only({QStringLiteral("Months"), QStringLiteral("Amount")});
    ASSERT_EQ(titles.size(), 2);
    EXPECT_EQ(titles.at(0).point, QPoint(270, 400 - 12 + 5));
    EXPECT_EQ(titles.at(0).rotation, 0.0);
    // Reading upwards, one line height from the left edge, level with the
    // plot's middle.
    EXPECT_EQ(titles.at(1).point, QPoint(14, 30 + 310 / 2));
    EXPECT_EQ(titles.at(1).rotation, 270.0);

    // Below-the-plot places make room for the legend whether it shows or not.
    chart.Legend_Location = ChartModel::BottomLeft;
    // A bottom location alone lifts the baseline from 393 to 383; the legend's height then comes
    // off on top of that.
    EXPECT_EQ(only({QStringLiteral("Months")}).at(0).point, QPoint(270, 400 - 12 - 5));
    chart.Legend_Height = 35;
    EXPECT_EQ(only({QStringLiteral("Months")}).at(0).point, QPoint(270, 400 - 35 - 12 - 5));
}

TEST_F(ChartTitlesTest, XLabelsLevelAreCentredUnderTheirSlotsOneLineBelowTheAxis)
{
    chart.Xlabels.Labels = {QStringLiteral("Jan"), QStringLiteral("Feb")};
    // x is cut to whole pixels after the sum, so 140.6 becomes 140; y is the axis at 340 plus one
    // line of 15.
    const QList<PlacedText> labels = only(chart.Xlabels.Labels);
    // The offset is the whole pixels of one slot: 60 + 40, then 60 + 40.6 + 40.
    EXPECT_EQ(points(labels), (QList<QPoint> {{100, 355}, {140, 355}}));
    // Without the free slot at the left the offset of 40 falls away, and the first label sits at
    // the Y axis itself.
    chart.XstartsAtY = true;
    EXPECT_EQ(points(only(chart.Xlabels.Labels)), (QList<QPoint> {{60, 355}, {100, 355}}));
    chart.Xlabels.Rotation = 360;
    EXPECT_EQ(points(only(chart.Xlabels.Labels)), (QList<QPoint> {{60, 355}, {100, 355}}));
    // Upside down, the letters hang below their baseline, so it lies just 2 pixels under the axis
    // instead of a whole line.
    chart.Xlabels.Rotation = 180;
    EXPECT_EQ(points(only(chart.Xlabels.Labels)), (QList<QPoint> {{60, 342}, {100, 342}}));
}

TEST_F(ChartTitlesTest, XLabelsTurned45DegreesHangFromTheirTicks)
{
    // The label of slot 0 at the tick (100, 400), 40 pixels wide: the worked
    // figure (113, 421).
    chart.Height_End = 0;
    chart.Width_Start = 60;
    chart.Xscale = 40;
    chart.Xlabels.Rotation = 45;
    chart.Xlabels.Labels = {QStringLiteral("Sept")};
    // Replaces the 4 × 6 = 24 pixels that the text would otherwise measure.
    metrics.widths.insert(QStringLiteral("Sept"), 40);
    const QList<PlacedText> labels = only(chart.Xlabels.Labels);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.at(0).point, QPoint(113, 421));
    EXPECT_EQ(labels.at(0).rotation, 45.0);
}

TEST_F(ChartTitlesTest, LabelsAreDrawnEveryNthWithPrefixAndSuffixButNeverEmpty)
{
    chart.Xlabels.Labels = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                            QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f"),
                            QStringLiteral("g")};
    chart.Xlabels.LabelEveryTick = 3;
    QList<PlacedText> labels = only(chart.Xlabels.Labels);
    ASSERT_EQ(labels.size(), 3);
    EXPECT_EQ(labels.at(0).text, QStringLiteral("a"));
    EXPECT_EQ(labels.at(1).text, QStringLiteral("d"));
    // The position follows the label's index in the full list and not the count of labels drawn:
    // 60 + 121.8 + 40 = 221.8, cut to 221.
    EXPECT_EQ(labels.at(1).point.x(), int(60 + 40.6 * 3 + 40));
    EXPECT_EQ(labels.at(2).text, QStringLiteral("g"));

    chart.Xlabels.LabelEveryTick = 0;
    EXPECT_EQ(only(chart.Xlabels.Labels).size(), 7) << "a step below 1 counts as 1";

    chart.Xlabels.LabelEveryTick = 1;
    chart.Xlabels.Labels = {QString(), QStringLiteral("mid"), QString()};
    chart.Xlabels.Prefix = QStringLiteral("<");
    chart.Xlabels.Suffix = QStringLiteral(">");
    // Looking for the bare prefix and suffix as well catches an emptiness check made after they
    // are joined on.
    labels = only({QStringLiteral("<>"), QStringLiteral("<mid>")});
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.at(0).text, QStringLiteral("<mid>"));
    EXPECT_EQ(labels.at(0).point.x(), int(60 + 40.6 + 40));
}

TEST_F(ChartTitlesTest, YLabelsEndBesideTheAxisAtTheirTicks)
{
    // Ticks every 77.5 rows from the axis at 340; a tick at 300 for the
    // worked figure needs the axis there.
    chart.Height_End = 100;
    chart.Height_Start = 0;
    // One interval spans all 300 rows, so the upper label has its tick at row 0 and its baseline 7
    // below, half a line of 15 with the fraction dropped.
    chart.YscaleTicks = 1;
    chart.Ylabels.Labels = {QStringLiteral("0"), QStringLiteral("1,000")};
    metrics.widths.insert(QStringLiteral("0"), 30);
    QList<PlacedText> labels = only(chart.Ylabels.Labels);
    ASSERT_EQ(labels.size(), 2);
    // Level: (58, 307) goes in, the label ends about 2 pixels left of the axis.
    EXPECT_EQ(labels.at(0).point, QPoint(42, 307));
    EXPECT_EQ(labels.at(0).rotation, 0.0);
    EXPECT_EQ(labels.at(1).point.y(), 7);

    chart.Ylabels.Rotation = 45;
    EXPECT_EQ(only(chart.Ylabels.Labels).at(0).point, QPoint(43, 293));
    chart.Ylabels.Rotation = 90;
    // At 90 degrees the letters rise to the right of the baseline, so it stands one line of 15
    // left of x 58. At 270 they rise to the left, and the baseline can be at 58 itself.
    EXPECT_EQ(only(chart.Ylabels.Labels).at(0).point, QPoint(58 - 15, 300));
    chart.Ylabels.Rotation = 270;
    EXPECT_EQ(only(chart.Ylabels.Labels).at(0).point, QPoint(58, 300));

    chart.YscaleTicks = 0;
    EXPECT_TRUE(only(chart.Ylabels.Labels).isEmpty()) << "no tick interval, no tick heights";
}

// The box of the pixels that are not white.
QRect inked(const QImage &image)
{
    // Starts as a null rectangle, which a union ignores; an image without ink therefore returns an
    // invalid box.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != QColor(Qt::white))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

QImage drawn(const PlacedText &text)
{
    QImage image(200, 200, QImage::Format_RGB32);
    // A new QImage has undefined pixels, which could count as ink.
    image.fill(Qt::white);
    QPainter painter(&image);
    ChartTitles::drawText(painter, text);
    painter.end();
    return image;
}

TEST(ChartTitlesDrawing, ATextIsCentredOnItsBaselineOrTurnedAboutIt)
{
    StyleRun style;
    style.Size = 16;
    // A capital H has no part below the baseline, so with the baseline at y 100 the lowest inked
    // row is 99.
    const QRect level = inked(drawn({QStringLiteral("HHHH"), style, QPoint(100, 100), 0.0}));
    ASSERT_TRUE(level.isValid());
    EXPECT_NEAR(level.center().x(), 100, 2);
    EXPECT_NEAR(level.bottom(), 99, 1) << "capitals stand on the baseline";
    EXPECT_GT(level.width(), level.height());

    const QRect upwards = inked(drawn({QStringLiteral("HHHH"), style, QPoint(100, 100), 270.0}));
    ASSERT_TRUE(upwards.isValid());
    EXPECT_NEAR(upwards.center().y(), 100, 2);
    EXPECT_NEAR(upwards.right(), 99, 1) << "read upwards, the baseline is the right edge";
    EXPECT_GT(upwards.height(), upwards.width());

    const QRect turned = inked(drawn({QStringLiteral("HHHH"), style, QPoint(100, 100), 45.0}));
    ASSERT_TRUE(turned.isValid());
    // At this angle the letters rise up and to the right of the baseline, which shifts the box by
    // about 5 each way. A strip of w by h turned 45 degrees has a square box with sides of (w + h)
    // / √2.
    EXPECT_NEAR(turned.center().x(), 100 + 5, 5);
    EXPECT_NEAR(turned.center().y(), 100 - 5, 5);
    EXPECT_NEAR(turned.width(), turned.height(), 3);

    style.TextColor = QColor(0, 0, 255);
    const QImage coloured = drawn({QStringLiteral("HHHH"), style, QPoint(100, 100), 0.0});
    EXPECT_EQ(
        coloured.pixelColor(inked(coloured).center().x(), inked(coloured).bottom() - 2).blue(),
        255);
    EXPECT_FALSE(inked(drawn({QString(), style, QPoint(100, 100), 0.0})).isValid());
}

} // namespace
