/*
 * Settles a chart's layout in the model, then draws from it. DrawGraph asks seriesPlan whether
 * there is a pie and takes either paintPie or paintWithAxes; both copy the fresh margins and
 * scales into a series with setUpSeries right before drawing it. Nested steps keep their own
 * failures, while series and captions are drawn outside them, so an exception there reaches the
 * outer step and ends the painting.
 */
#include "core/graphs/drawing/ChartPainting.h"

#include "core/controls/GraphicsUtils.h"
#include "core/graphs/drawing/BarGraph.h"
#include "core/graphs/drawing/ChartAxes.h"
#include "core/graphs/drawing/ChartDrawing.h"
#include "core/graphs/drawing/ChartPixels.h"
#include "core/graphs/drawing/ChartScaling.h"
#include "core/graphs/drawing/ChartTitles.h"
#include "core/graphs/drawing/PieGraph.h"
#include "core/graphs/drawing/PlotArea.h"
#include "core/graphs/drawing/StackedBarGraph.h"

#include <QPainter>

namespace ChartPainting {

namespace {

void setUpSeries(const ChartModel &chart, ChartSeries &series, double barWidth, int barIndex)
{
    // ZeroOffset is a whole number added to each value: a Ymin of 10 gives -10, which puts value
    // 10 on the bottom edge of the plot area.
    series.SetupAxis(chart.Width_Start, chart.Width_End, chart.Height_Start, chart.Height_End,
                     chart.Yscale, chart.Xscale, ChartPixels::truncated(-chart.Ymin),
                     chart.XstartsAtY, barWidth, barIndex, chart.BarSpacing);
}

void paintPie(ChartModel &chart, QPainter &g, const QSize &surface, const ChartTextMetrics &metrics,
              const ChartFailureReport &report, int pieIndex, int barCount)
{
    ChartSeries &pie = *chart.DataSeriesList.at(pieIndex);
    ChartFailures::step(report, QStringLiteral("DrawMainTitle"),
                        [&] { ChartTitles::Draw_MainTitle(g, chart, surface, metrics); });
    // A pie gets no bar width; the number of bar series before it is passed as its bar index.
    setUpSeries(chart, pie, 0.0, barCount);
    // Has no step of its own, so a throw here also skips the legend and the captions.
    ChartDrawing::drawSeries(g, pie, surface);
    ChartFailures::step(report, QStringLiteral("Draw_Legend"),
                        [&] { ChartDrawing::drawLegend(g, chart, surface, metrics, pieIndex); });
    if (chart.DataCaptions_Show)
        ChartDrawing::drawCaptions(g, pie, surface, metrics, chart.DataCaptions_Style);
}

void paintWithAxes(ChartModel &chart, QPainter &g, const QSize &surface,
                   const ChartTextMetrics &metrics, const ChartFailureReport &report)
{
    chart.Ylabel_AxisSpace = 2.0;
    // Comes before the drawing because it sets the margins, Yscale and Xscale used from here on.
    // If it fails, the later steps still run with whatever values the chart then holds.
    ChartFailures::step(report, QStringLiteral("Calc_XYScaling"),
                        [&] { ChartScaling::Calc_XYScaling(chart, surface, metrics); });
    ChartFailures::step(report, QStringLiteral("Draw_Legend"),
                        [&] { ChartDrawing::drawLegend(g, chart, surface, metrics, -1); });
    ChartFailures::step(report, QStringLiteral("Draw_Axis"),
                        [&] { ChartAxes::Draw_Axis(g, chart, surface); });
    ChartFailures::step(report, QStringLiteral("DrawMainTitle"),
                        [&] { ChartTitles::Draw_MainTitle(g, chart, surface, metrics); });
    ChartFailures::step(report, QStringLiteral("DrawTitlesandLabels"),
                        [&] { ChartTitles::Draw_TitlesandLabels(g, chart, surface, metrics); });

    // The plan is made after the scaling: the bar width divides its slot.
    const SeriesPlan plan = seriesPlan(chart);
    for (std::size_t i = 0; i < chart.DataSeriesList.size(); ++i) {
        ChartSeries &series = *chart.DataSeriesList.at(i);
        setUpSeries(chart, series, plan.barWidth, plan.barIndexes.at(qsizetype(i)));
        ChartDrawing::drawSeries(g, series, surface);
    }
    // A second pass over the series, so that no later series is painted over an earlier one's
    // captions.
    if (chart.DataCaptions_Show) {
        for (const auto &series : chart.DataSeriesList)
            ChartDrawing::drawCaptions(g, *series, surface, metrics, chart.DataCaptions_Style);
    }
}

} // namespace

SeriesPlan seriesPlan(const ChartModel &chart)
{
    SeriesPlan plan;
    // Stops at the first pie, so bar series after it are left out of barCount, while the second
    // loop still gives every series an index.
    for (std::size_t i = 0; i < chart.DataSeriesList.size(); ++i) {
        const ChartSeries *series = chart.DataSeriesList.at(i).get();
        if (dynamic_cast<const BarGraph *>(series)) {
            ++plan.barCount;
        } else if (dynamic_cast<const PieGraph *>(series)) {
            plan.pieIndex = int(i);
            break;
        }
    }
    // The slot less the spacing is shared out, then each bar gains the border width: Xscale 60,
    // spacing 10, 2 bars and border 1 give 26. Without a plain bar series one bar takes the whole
    // slot, here 51.
    plan.barWidth = plan.barCount > 0
        ? (chart.Xscale - chart.BarSpacing) / plan.barCount + chart.BarBorderWidth
        : (chart.Xscale + chart.BarBorderWidth) - chart.BarSpacing;
    int barIndex = 0;
    for (const auto &series : chart.DataSeriesList) {
        // Appended before the increment, so a series gets the number of bar series ahead of it:
        // bar, line, bar give 0, 1, 1.
        plan.barIndexes.append(barIndex);
        if (dynamic_cast<const BarSeries *>(series.get()))
            ++barIndex;
    }
    return plan;
}

void drawBackground(QPainter &g, const ChartModel &chart, const QSize &surface)
{
    if (chart.Background_Type == 1)
        g.fillRect(QRect(QPoint(0, 0), surface), chart.Background_Color1);
    else if (chart.Background_Type == 2)
        GraphicsUtils::FillRectGradient(g, 0, 0, surface.width(), surface.height(),
                                        chart.Background_Color1, chart.Background_Color2);
}

bool DrawGraph(ChartModel &chart, QPainter &g, const QSize &surface,
               const ChartTextMetrics &metrics, const ChartFailureReport &report,
               bool withBackground)
{
    // Nothing to paint is not a failure.
    if (surface.width() < 1 || surface.height() < 1)
        return true;
    return ChartFailures::step(report, QStringLiteral("DrawGraph"), [&] {
        if (withBackground)
            ChartFailures::step(report, QStringLiteral("drawBackground"),
                                [&] { drawBackground(g, chart, surface); });
        // Leaves the lambda only, so a chart without series still counts as painted.
        if (chart.DataSeriesList.empty())
            return;
        // Used here for pieIndex and barCount only; its barWidth still rests on the Xscale of the
        // previous layout, so paintWithAxes makes a fresh plan.
        const SeriesPlan plan = seriesPlan(chart);
        if (plan.pieIndex >= 0) {
            ChartFailures::step(report, QStringLiteral("Calc_GraphArea_PieChart"), [&] {
                PlotArea::Calc_GraphArea_PieChart(chart, surface, metrics, plan.pieIndex);
            });
            paintPie(chart, g, surface, metrics, report, plan.pieIndex, plan.barCount);
        } else {
            paintWithAxes(chart, g, surface, metrics, report);
        }
    });
}

} // namespace ChartPainting
