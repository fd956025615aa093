/*
 * Drives GraphChart from the outside: series are added by the localised name of their kind,
 * colours and fonts are set, and the chart is printed to PDF. After a call the tests look at the
 * model, since adding a series may also change chart-wide settings such as the bar border, the
 * free slots and the zero line. The order of calls matters for stacked bars, where a layer builds
 * on the sums of the stacked layer added before it.
 */
#include "FixedMetrics.h"
#include "TestFiles.h"

#include "core/graphs/drawing/AreaGraph.h"
#include "core/graphs/drawing/BarGraph.h"
#include "core/graphs/drawing/GraphChart.h"
#include "core/graphs/drawing/LineGraph.h"
#include "core/graphs/drawing/PieGraph.h"
#include "core/graphs/drawing/StackedBarGraph.h"
#include "core/texts/KXGraphClass_Locales.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

SeriesValues values(const QList<double> &list)
{
    return std::make_shared<QList<double>>(list);
}

class GraphChartTest : public ::testing::Test
{
protected:
    // The chart owns the metrics from here on; the fixture keeps no pointer to change them by.
    GraphChartTest() : chart(std::make_unique<FixedMetrics>()) { }

    const ChartSeries *last() const
    {
        const auto &list = chart.model().DataSeriesList;
        // A dynamic_cast of a null pointer gives null, so a test that finds no series fails at its
        // own assertion instead of reading the back of an empty list.
        return list.empty() ? nullptr : list.back().get();
    }
    std::size_t count() const { return chart.model().DataSeriesList.size(); }

    GraphChart chart;
};

TEST_F(GraphChartTest, StartsWithTheControlsStartValues)
{
    const ChartModel &m = chart.model();
    EXPECT_TRUE(m.DataSeriesList.empty());
    EXPECT_EQ(m.Legend_ColorWidth, 14);
    EXPECT_EQ(m.Xlabels.LabelEveryTick, 1);
    EXPECT_EQ(m.Background_Type, 0);
    EXPECT_EQ(m.Gridlines_Color, QColor(0, 0, 0));
    EXPECT_FALSE(m.GridLines_X);
    EXPECT_FALSE(m.Gridlines_Y);
    EXPECT_FALSE(m.DataCaptions_Show);
    EXPECT_EQ(m.BarSpacing, 0);
    EXPECT_TRUE(m.Title_Main.Text.isEmpty());
}

struct KindCase
{
    // Becomes part of the test's name, for which googletest accepts letters, digits and
    // underscores.
    const char *name;
    QString type;
    const char *kind; // the class made, or "" for none
};

class GraphChartKinds : public GraphChartTest, public ::testing::WithParamInterface<KindCase>
{
};

TEST_P(GraphChartKinds, TheSeriesKindIsNamedByItsLocalisedText)
{
    const KindCase &c = GetParam();
    // Each kind gets the same arguments and takes what it uses: a line has 2 as thickness, 6 as
    // point size and 3 as point style, while a bar has the 2 as its border.
    chart.addDataSeries(c.type, values({1, 2}), {QStringLiteral("A"), QStringLiteral("B")},
                        QList<QColor> {Qt::red}, 2, 6, 3);
    const QString kind = QString::fromLatin1(c.kind);
    // An unknown or empty kind is passed over without an error and leaves the series list as it
    // was.
    if (kind.isEmpty()) {
        EXPECT_EQ(count(), 0u);
        return;
    }
    ASSERT_EQ(count(), 1u);
    const ChartSeries *series = last();
    if (kind == QLatin1String("line")) {
        const auto *line = dynamic_cast<const LineGraph *>(series);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->LineThickness, 2);
        EXPECT_EQ(line->PointSize, 6);
        EXPECT_EQ(line->PointStyle, 3);
        EXPECT_EQ(line->LineColor, QColor(Qt::red));
    } else if (kind == QLatin1String("bar")) {
        const auto *bar = dynamic_cast<const BarGraph *>(series);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->BorderWidth, 2);
    } else if (kind == QLatin1String("stacked")) {
        EXPECT_NE(dynamic_cast<const StackedBarGraph *>(series), nullptr);
    } else if (kind == QLatin1String("pie")) {
        const auto *pie = dynamic_cast<const PieGraph *>(series);
        ASSERT_NE(pie, nullptr);
        EXPECT_EQ(pie->Name, (QStringList {QStringLiteral("A"), QStringLiteral("B")}));
    } else {
        ASSERT_NE(dynamic_cast<const AreaGraph *>(series), nullptr);
    }
    // A pie names its slices and keeps the whole list, while the other kinds name the series and
    // keep just the first entry, A.
    if (kind != QLatin1String("pie")) {
        EXPECT_EQ(series->Name, QStringList {QStringLiteral("A")});
    }
}

// The kind names come from KXGraphClass_Locales, so the cases follow the texts in use.
// LetterCaseAside is spelt out instead, and relies on the stacked kind's text being the same apart
// from case.
INSTANTIATE_TEST_SUITE_P(
    Cases, GraphChartKinds,
    ::testing::Values(KindCase {"Line", KXGraphClass_Locales::kGraphLine(), "line"},
                      KindCase {"Bar", KXGraphClass_Locales::kGraphBar(), "bar"},
                      KindCase {"StackedBar", KXGraphClass_Locales::kGraphStackedBar(), "stacked"},
                      KindCase {"Pie", KXGraphClass_Locales::kGraphPie(), "pie"},
                      KindCase {"Area", KXGraphClass_Locales::kGraphArea(), "area"},
                      KindCase {"LetterCaseAside", QStringLiteral("stacked bar"), "stacked"},
                      KindCase {"UnknownKind", QStringLiteral("Column"), ""},
                      KindCase {"EmptyKind", QString(), ""}),
    [](const auto &param) { return std::string(param.param.name); });

TEST_F(GraphChartTest, NoValuesAddNothingAndChangeNothing)
{
    // A bar would clear this flag and set a border of 4, and an area would set Ymin_MaxZero, so
    // the checks below show that both calls end before they touch the model. An empty list and a
    // null pointer are treated alike.
    chart.model().XstartsAtY = true;
    chart.addDataSeries(KXGraphClass_Locales::kGraphBar(), values({}), {QStringLiteral("A")},
                        QColor(Qt::red), 4);
    chart.addDataSeries(KXGraphClass_Locales::kGraphArea(), SeriesValues(), {QStringLiteral("A")});
    EXPECT_EQ(count(), 0u);
    EXPECT_TRUE(chart.model().XstartsAtY);
    EXPECT_EQ(chart.model().BarBorderWidth, 0);
    EXPECT_FALSE(chart.model().Ymin_MaxZero);
}

TEST_F(GraphChartTest, BarsSetTheBorderAndSlotFlagsAndAnAreaReachesDownToZero)
{
    // Set first so that the bar has something to clear; with both flags off, the slots at the two
    // ends are free again.
    chart.model().XstartsAtY = true;
    chart.model().XendsAtXmax = true;
    chart.addDataSeries(KXGraphClass_Locales::kGraphBar(), values({1}), {QStringLiteral("A")},
                        QColor(Qt::red), 2);
    EXPECT_EQ(chart.model().BarBorderWidth, 2);
    EXPECT_FALSE(chart.model().XstartsAtY);
    EXPECT_FALSE(chart.model().XendsAtXmax);
    chart.addDataSeries(KXGraphClass_Locales::kGraphLine(), values({1}), {QStringLiteral("B")},
                        QColor(Qt::red), 5, 6, 3);
    EXPECT_EQ(chart.model().BarBorderWidth, 2) << "a line leaves the border alone";
    EXPECT_FALSE(chart.model().Ymin_MaxZero);
    chart.addDataSeries(KXGraphClass_Locales::kGraphArea(), values({1}), {QStringLiteral("C")},
                        QColor(Qt::red), 2);
    EXPECT_TRUE(chart.model().Ymin_MaxZero);
}

TEST_F(GraphChartTest, StackedLayersStackOnTheLatestLayerWhateverLiesBetween)
{
    const SeriesValues first = values({40, 10});
    chart.addDataSeries(KXGraphClass_Locales::kGraphStackedBar(), first, {QStringLiteral("A")},
                        QColor(Qt::red), 2);
    chart.addDataSeries(KXGraphClass_Locales::kGraphBar(), values({1, 1}), {QStringLiteral("B")},
                        QColor(Qt::red), 2);
    // Builds on A, passing over the plain bars B added in between: 40 + 25 = 65 and 10 + 5 = 15.
    chart.addDataSeries(KXGraphClass_Locales::kGraphStackedBar(), values({25, 5}),
                        {QStringLiteral("C")}, QColor(Qt::red), 2);
    // Builds on the sums of C and not on its raw values: 65 - 10 = 55 and 15 + 1 = 16. A negative
    // value lowers the stack.
    chart.addDataSeries(KXGraphClass_Locales::kGraphStackedBar(), values({-10, 1}),
                        {QStringLiteral("D")}, QColor(Qt::red), 2);
    const auto &list = chart.model().DataSeriesList;
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(*list.at(0)->GetStackedData(), (QList<double> {40, 10}));
    EXPECT_EQ(*list.at(2)->GetStackedData(), (QList<double> {65, 15}));
    EXPECT_EQ(*list.at(3)->GetStackedData(), (QList<double> {55, 16}));
    // The series keeps the very array it was given.
    EXPECT_EQ(list.at(0)->Data, first);
}

TEST_F(GraphChartTest, TheShortFormsFillInTheRest)
{
    // With no look given, thickness and point style fall back to 0.
    chart.addDataSeries(KXGraphClass_Locales::kGraphLine(), values({1}), {QStringLiteral("A")});
    const auto *plain = dynamic_cast<const LineGraph *>(last());
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->LineThickness, 0);
    EXPECT_EQ(plain->PointStyle, 0);
    chart.addDataSeries(KXGraphClass_Locales::kGraphLine(), values({1}), {QStringLiteral("B")},
                        QColor(Qt::blue), 3);
    const auto *thick = dynamic_cast<const LineGraph *>(last());
    ASSERT_NE(thick, nullptr);
    EXPECT_EQ(thick->LineThickness, 3);
    EXPECT_EQ(thick->LineColor, QColor(Qt::blue));
    EXPECT_EQ(thick->PointSize, 0);
    // A list of two colours selects colour type 1, and the border left out becomes 0.
    chart.addDataSeries(KXGraphClass_Locales::kGraphBar(), values({1}), {QStringLiteral("C")},
                        QList<QColor> {Qt::red, Qt::yellow});
    const auto *gradient = dynamic_cast<const BarGraph *>(last());
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->BarColorType, 1);
    EXPECT_EQ(gradient->BorderWidth, 0);
    chart.deleteAllDataSeries();
    EXPECT_EQ(count(), 0u);
    chart.deleteAllDataSeries();
    EXPECT_EQ(count(), 0u);
}

struct ColourCase
{
    const char *name;
    QList<QColor> colours;
    int type;
    QColor first;
    QColor second;
};

class GraphChartColours : public GraphChartTest, public ::testing::WithParamInterface<ColourCase>
{
};

TEST_P(GraphChartColours, BackgroundAndLegendTakeNoneOneOrTwoColours)
{
    const ColourCase &c = GetParam();
    // Gives both colours known values first. An empty list then sets the type back to 0 but leaves
    // the colours, and a single colour replaces the first alone.
    chart.SetBackgroundColor({QColor(1, 1, 1), QColor(2, 2, 2)});
    chart.SetLegendBackColor({QColor(1, 1, 1), QColor(2, 2, 2)});
    chart.SetBackgroundColor(c.colours);
    chart.SetLegendBackColor(c.colours);
    const ChartModel &m = chart.model();
    EXPECT_EQ(m.Background_Type, c.type);
    EXPECT_EQ(m.Background_Color1, c.first);
    EXPECT_EQ(m.Background_Color2, c.second);
    EXPECT_EQ(m.Legend_BackgroundType, c.type);
    EXPECT_EQ(m.Legend_BackColor1, c.first);
    EXPECT_EQ(m.Legend_BackColor2, c.second);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GraphChartColours,
    ::testing::Values(
        ColourCase {"None", {}, 0, QColor(1, 1, 1), QColor(2, 2, 2)},
        ColourCase {"One", {QColor(9, 9, 9)}, 1, QColor(9, 9, 9), QColor(2, 2, 2)},
        ColourCase {"Two", {QColor(9, 9, 9), QColor(8, 8, 8)}, 2, QColor(9, 9, 9), QColor(8, 8, 8)},
        ColourCase {"ThreeUseTheFirstTwo",
                    {QColor(9, 9, 9), QColor(8, 8, 8), QColor(7, 7, 7)},
                    2,
                    QColor(9, 9, 9),
                    QColor(8, 8, 8)}),
    [](const auto &param) { return std::string(param.param.name); });

TEST_F(GraphChartTest, TitleFontsLeaveTheMainTitlesTextAndTakeTheAxisTitlesWhole)
{
    chart.model().Title_Main.Text = QStringLiteral("Monthly Totals");
    StyleRun main;
    // Must not reach the chart: the main title takes the font settings from this style but keeps
    // its own text, while the axis titles take their texts along.
    main.Text = QStringLiteral("ignored");
    main.Font = QStringLiteral("Serif");
    main.Size = 18;
    main.Bold = true;
    main.Underline = true;
    main.TextColor = QColor(10, 20, 30);
    StyleRun x = styleOfHeight(11, QStringLiteral("Months"));
    StyleRun y = styleOfHeight(12, QStringLiteral("Amount"));
    chart.SetupTitleFonts(main, x, y);
    const ChartModel &m = chart.model();
    EXPECT_EQ(m.Title_Main.Text, QStringLiteral("Monthly Totals"));
    EXPECT_EQ(m.Title_Main.Font, QStringLiteral("Serif"));
    EXPECT_EQ(m.Title_Main.Size, 18);
    EXPECT_TRUE(m.Title_Main.Bold);
    EXPECT_TRUE(m.Title_Main.Underline);
    EXPECT_FALSE(m.Title_Main.Italic);
    EXPECT_EQ(m.Title_Main.TextColor, QColor(10, 20, 30));
    EXPECT_EQ(m.Title_Xaxis.Text, QStringLiteral("Months"));
    EXPECT_EQ(m.Title_Xaxis.Size, 11);
    EXPECT_EQ(m.Title_Yaxis.Text, QStringLiteral("Amount"));
}

TEST_F(GraphChartTest, XAxisLabelsAreTakenWithTheirStepAndMeasured)
{
    chart.addXaxisLabels({QStringLiteral("Jan"), QStringLiteral("February"), QStringLiteral("Mar")},
                         2);
    EXPECT_EQ(chart.model().Xlabels.Labels.size(), 3);
    EXPECT_EQ(chart.model().Xlabels.LabelEveryTick, 2);
    // The longest label is sought in the full list, although a step of 2 draws just the first and
    // third and so skips February.
    EXPECT_EQ(chart.model().Xlabels.GetMaxLengthLabel(), QStringLiteral("February"));
}

// Pages of a PDF file; -1 when none came out.
int pagesOf(const QString &path)
{
    // A missing file and an empty one count alike, so the check does not depend on whether a
    // writer creates its file before anything is drawn.
    if (!QFile::exists(path) || QFileInfo(path).size() == 0)
        return -1;
    // The lookahead leaves out /Type /Pages, the node that lists the pages. The count needs the
    // page objects to stand uncompressed in the file.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    // Latin-1 maps each byte to one character, so the binary parts of the file cannot upset the
    // conversion.
    return int(QString::fromLatin1(TestFiles::readAll(path)).count(page));
}

TEST_F(GraphChartTest, PrintsOneChartPerCopyEachOnASheetOfItsOwn)
{
    chart.addDataSeries(KXGraphClass_Locales::kGraphBar(), values({10, 20, 15}),
                        {QStringLiteral("A")}, QColor(Qt::blue), 2);
    chart.model().YAutoScale = true;
    TempFolder folder;
    // A4 on its side is 842 by 595 points; margins of 36 leave 770 by 523, the size the chart is
    // laid out for.
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                             QMarginsF(36, 36, 36, 36), QPageLayout::Point);
    for (const int copies : {1, 3}) {
        const QString path = folder.filePath(QStringLiteral("chart%1.pdf").arg(copies));
        {
            // The inner block destroys the writer before the pages are counted, so that the file
            // is complete by then.
            QPdfWriter writer(path);
            writer.setPageLayout(layout);
            EXPECT_TRUE(chart.printOn(writer, copies));
        }
        EXPECT_EQ(pagesOf(path), copies);
    }
    // Laid out for the printable area, one chart pixel to the point.
    const ChartModel &m = chart.model();
    const QSize page = layout.paintRectPoints().size();
    // The model holds the last layout, that of the print with 3 copies. Three values give 4 slots,
    // so Xscale is a quarter of the plot width.
    EXPECT_DOUBLE_EQ(m.Xscale, double(page.width() - m.Width_Start - m.Width_End) / m.Xtotal);
    // Ymax is the extent, 20 - 10 = 10, since a bar series does not pull the bottom down to 0.
    EXPECT_DOUBLE_EQ(m.Yscale, double(page.height() - m.Height_Start - m.Height_End) / m.Ymax);

    const QString none = folder.filePath(QStringLiteral("none.pdf"));
    {
        QPdfWriter writer(none);
        // Printing no copies still reports success; the difference shows in the page count.
        EXPECT_TRUE(chart.printOn(writer, 0));
    }
    EXPECT_EQ(pagesOf(none), -1) << "no copies, no sheet";
}

} // namespace
