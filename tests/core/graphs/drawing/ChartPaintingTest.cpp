/*
 * Paints whole charts through GraphChart and reads the pixels back, and checks how the bars of a
 * chart share their slots. Series and settings go into the chart, picture() lays it out and paints
 * it, and the tests then look for colours in the image or for figures left in the model. Margins
 * and scales stay in the model from one picture() to the next, which settled() and the failure
 * tests depend on. Text is measured by fixed metrics, or by metrics that throw for one size, so
 * that the layout can be made to fail at a chosen step.
 */
#include "FixedMetrics.h"

#include "core/graphs/drawing/BarGraph.h"
#include "core/graphs/drawing/ChartPainting.h"
#include "core/graphs/drawing/GraphChart.h"
#include "core/graphs/drawing/LineGraph.h"
#include "core/graphs/drawing/PieGraph.h"
#include "core/graphs/drawing/StackedBarGraph.h"
#include "core/texts/KXGraphClass_Locales.h"

#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

SeriesValues values(const QList<double> &list)
{
    return std::make_shared<QList<double>>(list);
}

// Metrics that fail for every style of one size, as a font that cannot be
// loaded would.
class FailingMetrics : public FixedMetrics
{
public:
    explicit FailingMetrics(int failingSize) : m_failingSize(failingSize) { }
    int stringHeight(const StyleRun &style, const QString &text, int wrap) const override
    {
        // Only the height measurement fails, and only for this size, so a test picks the failing
        // step by giving one text that size.
        if (style.Size == m_failingSize)
            throw std::runtime_error("The font could not be measured.");
        return FixedMetrics::stringHeight(style, text, wrap);
    }

private:
    int m_failingSize;
};

// True as soon as one pixel has exactly this colour. Blended edges do not count, so the tests use
// colours that differ clearly from one another.
bool holdsColour(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 160, 0);
const QColor kOrange(255, 128, 0);

TEST(ChartBackground, AGradientRunsFromTheSecondColourOnTopTowardsTheFirst)
{
    GraphChart chart(std::make_unique<FixedMetrics>());
    chart.SetBackgroundColor({kBlue, QColor(255, 255, 255)});
    const QImage image = chart.picture(QSize(10, 100));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(5, 0), QColor(255, 255, 255));
    // The share of the second colour falls evenly with the row: at row 50 of 100 it is half, 255 ×
    // 0.5 = 127.5, cut to 127. At row 99 it is a hundredth, which leaves 2, so the first colour is
    // not quite reached within the picture.
    EXPECT_EQ(image.pixelColor(5, 50), QColor(127, 127, 255));
    EXPECT_EQ(image.pixelColor(5, 99), QColor(2, 2, 255));
}

TEST(ChartBackground, OneColourFillsAndNoColourLeavesThePictureWhite)
{
    GraphChart chart(std::make_unique<FixedMetrics>());
    chart.SetBackgroundColor({kOrange});
    QImage image = chart.picture(QSize(30, 20));
    EXPECT_EQ(image.pixelColor(0, 0), kOrange);
    EXPECT_EQ(image.pixelColor(29, 19), kOrange);
    chart.SetBackgroundColor({});
    image = chart.picture(QSize(30, 20));
    EXPECT_EQ(image.pixelColor(15, 10), QColor(Qt::white));
}

TEST(ChartBackground, ASurfaceWithoutAreaGetsNothing)
{
    GraphChart chart(std::make_unique<FixedMetrics>());
    chart.SetBackgroundColor({kOrange});
    EXPECT_TRUE(chart.picture(QSize(0, 50)).isNull());
    EXPECT_TRUE(chart.picture(QSize(50, 0)).isNull());
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // An empty surface is no failure: DrawGraph returns true and paints nothing, whereas picture()
    // has no image to give and returns a null one.
    EXPECT_TRUE(chart.DrawGraph(painter, QSize(0, 4), true));
    // Ends the painting before the image is read.
    painter.end();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
}

// Bar width and bar index of each series, as the painting hands them on.
struct PlanCase
{
    const char *name;
    QList<char> kinds; // b bar, s stacked, l line, p pie
    double xscale;
    int border;
    // Counts the plain bars that share a slot. Stacked bars are left out, as they all stand in the
    // same place.
    int barCount;
    // Position of the first pie in the series list, or -1 if there is none.
    int pieIndex;
    // The slot divided by the number of plain bars, at least one, plus the border: 40 / 2 + 2 = 22
    // for two bars and 30 / 1 + 2 = 32 for stacked bars alone.
    double barWidth;
    // One entry per series, lines and pies included: how many bars, plain or stacked, come before
    // it in the list.
    QList<int> barIndexes;
};

class ChartSeriesPlan : public ::testing::TestWithParam<PlanCase>
{
};

TEST_P(ChartSeriesPlan, BarsShareTheirSlotAndEveryBarMovesTheIndexOn)
{
    const PlanCase &c = GetParam();
    ChartModel chart;
    chart.Xscale = c.xscale;
    // The border that widens the bars is read from the chart, so the case for lines alone can set
    // it to 0 and get the bare slot width of 30.
    chart.BarBorderWidth = c.border;
    for (const char kind : c.kinds) {
        const QString name(QLatin1Char {kind});
        if (kind == 'b')
            chart.DataSeriesList.push_back(
                std::make_unique<BarGraph>(values({1}), name, QList<QColor> {kBlue}, 2));
        else if (kind == 's')
            chart.DataSeriesList.push_back(std::make_unique<StackedBarGraph>(
                values({1}), name, QList<QColor> {kBlue}, 2, values({})));
        else if (kind == 'l')
            chart.DataSeriesList.push_back(
                std::make_unique<LineGraph>(values({1}), name, kBlue, 2, 6, 3));
        else
            chart.DataSeriesList.push_back(
                std::make_unique<PieGraph>(values({1}), QStringList {name}, QList<QColor> {}));
    }
    const ChartPainting::SeriesPlan plan = ChartPainting::seriesPlan(chart);
    EXPECT_EQ(plan.barCount, c.barCount);
    EXPECT_EQ(plan.pieIndex, c.pieIndex);
    EXPECT_DOUBLE_EQ(plan.barWidth, c.barWidth);
    EXPECT_EQ(plan.barIndexes, c.barIndexes);
}

// Counting stops at the first pie but the index does not: in bar, pie, bar, line only one bar is
// counted, so it gets 40 + 2 = 42, yet the line still has index 2. With two pies the first one is
// reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChartSeriesPlan,
    ::testing::Values(
        PlanCase {"TwoBarsAndALine", {'b', 'b', 'l'}, 40, 2, 2, -1, 22, {0, 1, 2}},
        PlanCase {"ALineBetweenTwoBars", {'b', 'l', 'b'}, 40, 2, 2, -1, 22, {0, 1, 1}},
        PlanCase {"StackedBarsOnlyTakeTheWholeSlot", {'s', 's'}, 30, 2, 0, -1, 32, {0, 1}},
        PlanCase {"LinesOnly", {'l'}, 30, 0, 0, -1, 30, {0}},
        PlanCase {
            "BarsAfterThePieAreNotCounted", {'b', 'p', 'b', 'l'}, 40, 2, 1, 1, 42, {0, 1, 1, 2}},
        PlanCase {"TheFirstPieCounts", {'p', 'p'}, 40, 2, 0, 0, 42, {0, 0}}),
    [](const auto &param) { return std::string(param.param.name); });

// A bar chart of two series and a line at a width that makes each slot 40
// pixels wide.
class ChartPaintingTest : public ::testing::Test
{
protected:
    ChartPaintingTest() : chart(std::make_unique<FixedMetrics>())
    {
        chart.addDataSeries(KXGraphClass_Locales::kGraphBar(), values({10, 20}),
                            {QStringLiteral("One")}, kBlue, 2);
        chart.addDataSeries(KXGraphClass_Locales::kGraphBar(), values({15, 5}),
                            {QStringLiteral("Two")}, kGreen, 2);
        chart.addDataSeries(KXGraphClass_Locales::kGraphLine(), values({12, 8}),
                            {QStringLiteral("Three")}, kOrange, 2, 6, 3);
        chart.model().YAutoScale = true;
        chart.model().Ymin_MaxZero = true;
    }

    // Settles the layout at a width where the slots are 40 pixels wide.
    QImage settled()
    {
        // The slot width follows from the picture width and the margins, and the margins are known
        // only after a painting. So each pass paints, reads the margins and corrects the width by
        // what the plot area lacks or has too much for slots of 40. With a plot 230 wide and
        // Xtotal 3, for example, the width would change by 120 - 230 = -110.
        int width = 300;
        QImage image;
        for (int pass = 0; pass < 6; ++pass) {
            image = chart.picture(QSize(width, 300));
            const ChartModel &m = chart.model();
            const int plotWidth = width - m.Width_Start - m.Width_End;
            // Leaves before the width is corrected again, so the returned image and the model
            // belong to the same painting. If six passes are not enough, the caller's check of
            // Xscale stops the test.
            if (m.Xscale == 40.0)
                break;
            width += int(40 * m.Xtotal) - plotWidth;
        }
        return image;
    }

    GraphChart chart;
};

TEST_F(ChartPaintingTest, TwoBarSeriesShareASlotAsTwoBarsOf22PixelsAndTheLineKeepsItsIndex)
{
    const QImage image = settled();
    const ChartModel &m = chart.model();
    ASSERT_EQ(m.Xscale, 40.0);
    ASSERT_EQ(m.DataSeriesList.size(), 3u);
    // The line gets the shared bar width too, though it draws no bar.
    for (const auto &series : m.DataSeriesList)
        EXPECT_DOUBLE_EQ(series->BarWidth, 22.0);
    EXPECT_EQ(m.DataSeriesList.at(0)->BarCount, 0);
    EXPECT_EQ(m.DataSeriesList.at(1)->BarCount, 1);
    EXPECT_EQ(m.DataSeriesList.at(2)->BarCount, 2);

    // Slot 0 holds both bars: 22 pixels each, overlapping by their 2-pixel
    // frames, together 42 from the middle of the slot on. Read a row just
    // above the X axis, below where the line runs.
    const int left = m.Width_Start + 20;
    // Three rows above the axis is clear of the 2-pixel frame along the bottom of the bars, so the
    // row crosses only side frames and fillings.
    const int row = image.height() - m.Height_End - 3;
    const QColor black(0, 0, 0);
    EXPECT_NE(image.pixelColor(left - 1, row), black);
    EXPECT_EQ(image.pixelColor(left, row), black);
    EXPECT_EQ(image.pixelColor(left + 1, row), black);
    // The filling is 22 - 2 × 2 = 18 pixels wide, between the left frame and the frame shared with
    // the second bar.
    for (int x = left + 2; x < left + 20; ++x)
        EXPECT_EQ(image.pixelColor(x, row), kBlue) << x;
    EXPECT_EQ(image.pixelColor(left + 20, row), black);
    EXPECT_EQ(image.pixelColor(left + 21, row), black);
    for (int x = left + 22; x < left + 40; ++x)
        EXPECT_EQ(image.pixelColor(x, row), kGreen) << x;
    // These two columns are the right frame of slot 0 and also the left frame of slot 1, which
    // starts 40 pixels after the first. The column after them is already the filling of the next
    // bar, so it is not black.
    EXPECT_EQ(image.pixelColor(left + 40, row), black);
    EXPECT_EQ(image.pixelColor(left + 41, row), black);
    EXPECT_NE(image.pixelColor(left + 42, row), black);
}

TEST_F(ChartPaintingTest, CaptionsAreDrawnOnlyWhenShown)
{
    // A colour nothing else in this chart uses, so finding it means a caption was drawn.
    chart.model().DataCaptions_Style.TextColor = QColor(200, 0, 200);
    chart.model().DataCaptions_Style.Size = 14;
    EXPECT_FALSE(holdsColour(chart.picture(QSize(400, 300)), QColor(200, 0, 200)));
    chart.model().DataCaptions_Show = true;
    EXPECT_TRUE(holdsColour(chart.picture(QSize(400, 300)), QColor(200, 0, 200)));
}

TEST(ChartPiePath, OnlyTheFirstPieIsDrawnWithNoAxesAndItsSlicesInTheLegend)
{
    GraphChart chart(std::make_unique<FixedMetrics>());
    const QColor red(250, 0, 0);
    const QColor teal(0, 128, 128);
    chart.addDataSeries(KXGraphClass_Locales::kGraphBar(), values({5, 6}), {QStringLiteral("Bars")},
                        kBlue, 2);
    chart.addDataSeries(KXGraphClass_Locales::kGraphPie(), values({3, 0, 1}),
                        {QStringLiteral("Rent"), QStringLiteral("None"), QStringLiteral("Food")},
                        QList<QColor> {red, teal, kGreen});
    chart.addDataSeries(KXGraphClass_Locales::kGraphPie(), values({1}), {QStringLiteral("Other")},
                        QList<QColor> {kOrange});
    chart.addDataSeries(KXGraphClass_Locales::kGraphLine(), values({5, 6}),
                        {QStringLiteral("Line")}, kOrange, 2, 6, 3);
    ChartModel &m = chart.model();
    m.Legend_Show = true;
    const QImage image = chart.picture(QSize(400, 300));
    ASSERT_FALSE(image.isNull());
    // The non-zero slices take the palette in turn; nothing else is drawn.
    EXPECT_TRUE(holdsColour(image, red));
    // The slice of value 0 uses up no colour: Rent takes red and Food takes teal, and green is
    // left over.
    EXPECT_TRUE(holdsColour(image, teal));
    EXPECT_FALSE(holdsColour(image, kGreen));
    // Blue belongs to the bar series before the pie, orange to the second pie and the line after
    // it; neither may show.
    EXPECT_FALSE(holdsColour(image, kBlue));
    EXPECT_FALSE(holdsColour(image, kOrange));
    EXPECT_EQ(m.Width_Start, 10) << "the pie's margins, not an axis chart's";
    EXPECT_EQ(m.Legend_Height, 2 * 15 + 1 + 4) << "two slices listed";
    // The pie still gets its index from the plan, 1 for the one bar before it.
    EXPECT_EQ(m.DataSeriesList.at(1)->BarCount, 1);
}

TEST(ChartPiePath, AnEmptySeriesListShowsTheBackgroundAlone)
{
    GraphChart chart(std::make_unique<FixedMetrics>());
    chart.model().Title_Main.Text = QStringLiteral("Nothing yet");
    chart.model().Title_Main.TextColor = kBlue;
    chart.SetBackgroundColor({kOrange});
    const QImage image = chart.picture(QSize(200, 100));
    EXPECT_TRUE(holdsColour(image, kOrange));
    // The title has a text but is not painted either, and the lack of black shows that there are
    // no axes.
    EXPECT_FALSE(holdsColour(image, kBlue));
    EXPECT_FALSE(holdsColour(image, QColor(0, 0, 0)));
}

TEST(ChartFailures, AFailingStepIsAnnouncedUnderItsNameAndThePaintingGoesOn)
{
    GraphChart chart(std::make_unique<FailingMetrics>(13));
    // The spy has to be connected before the first painting, or an early failure would go unseen.
    QSignalSpy failures(&chart, &GraphChart::ExceptionHandler);
    chart.addDataSeries(KXGraphClass_Locales::kGraphBar(), values({5, 6}), {QStringLiteral("Bars")},
                        kBlue, 2);
    chart.picture(QSize(300, 200));
    // Shows that no text has size 13 yet. This painting must succeed, because the next one relies
    // on the scales it leaves behind.
    ASSERT_EQ(failures.size(), 0);
    // The layout then fails on the X title: the painting goes on with the
    // scales the chart holds from the painting before.
    chart.model().Title_Xaxis = styleOfHeight(13, QStringLiteral("Months"));
    const QImage image = chart.picture(QSize(300, 200));
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(holdsColour(image, kBlue));
    // The title is measured twice, once for the layout and once when it is drawn, and each step
    // catches and reports its own failure. The signal carries the step's name, the text of the
    // exception and a third text, empty here.
    ASSERT_EQ(failures.size(), 2);
    EXPECT_EQ(failures.at(0).at(0).toString(), QStringLiteral("Calc_XYScaling"));
    EXPECT_EQ(failures.at(0).at(1).toString(), QStringLiteral("The font could not be measured."));
    EXPECT_EQ(failures.at(0).at(2).toString(), QString());
    EXPECT_EQ(failures.at(1).at(0).toString(), QStringLiteral("DrawTitlesandLabels"));
}

TEST(ChartFailures, AFailureInASeriesEndsThePaintingAndShowsNothingOfIt)
{
    GraphChart chart(std::make_unique<FailingMetrics>(14));
    QSignalSpy failures(&chart, &GraphChart::ExceptionHandler);
    chart.addDataSeries(KXGraphClass_Locales::kGraphBar(), values({5, 6}), {QStringLiteral("Bars")},
                        kBlue, 2);
    // Size 14 makes the captions throw while the series are drawn. That is not caught within a
    // step of its own but ends the whole painting, so it is reported as DrawGraph and the picture
    // is null.
    chart.model().DataCaptions_Style.Size = 14;
    chart.model().DataCaptions_Show = true;
    EXPECT_TRUE(chart.picture(QSize(300, 200)).isNull());
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures.at(0).at(0).toString(), QStringLiteral("DrawGraph"));

    // The next painting starts afresh.
    chart.model().DataCaptions_Show = false;
    EXPECT_FALSE(chart.picture(QSize(300, 200)).isNull());
    // Still the one failure from before, so the second painting reported nothing.
    EXPECT_EQ(failures.size(), 1);
}

} // namespace
