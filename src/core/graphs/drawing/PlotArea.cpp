/*
 * Works out how far the plot area stays from each edge of the surface and writes the four margins
 * into the chart model. For a chart with axes it starts from the titles and the legend, widens the
 * margins where X labels would pass an edge, and adds the room for the value labels last. For a
 * pie only the title and the legend count. The legend's size is read from the model, so it must be
 * known before the margins are set.
 */
#include "core/graphs/drawing/PlotArea.h"

#include "core/graphs/drawing/ChartLegend.h"
#include "core/graphs/drawing/ChartPixels.h"
#include "core/graphs/drawing/RotatedText.h"

#include <cmath>

using ChartPixels::truncated;
using RotatedText::GetTriangleSide;
using RotatedText::Side;

namespace PlotArea {

namespace {

int lineHeight(const ChartTextMetrics &metrics, const StyleRun &style, const QString &text)
{
    return metrics.stringHeight(style, text, 5000);
}

bool rightHandLegend(const ChartModel &chart)
{
    // Relies on the order of the place constants: every place up to RightBottom counts as right.
    return chart.Legend_Show && chart.legendPlace() <= ChartModel::RightBottom;
}

bool bottomLegend(const ChartModel &chart)
{
    const auto place = chart.legendPlace();
    return chart.Legend_Show && place >= ChartModel::BottomCentre
        && place <= ChartModel::BottomRight;
}

// The top margin makes room for a top legend's place even when the legend
// is hidden.
int topMargin(const ChartModel &chart, const ChartTextMetrics &metrics)
{
    const int title = lineHeight(metrics, chart.Title_Main, chart.Title_Main.Text);
    if (chart.legendPlace() < ChartModel::TopCentre)
        return title + 10;
    return title + 20 + chart.Legend_Height;
}

} // namespace

void Calc_GraphArea(ChartModel &chart, const QSize &surface, const ChartTextMetrics &metrics)
{
    const double slotCount = chart.Xtotal > 0 ? chart.Xtotal : 1.0;
    double startGap = 0.0;
    double endGap = 0.0;
    double leftOverhang = 0.0;
    double valueLabelRoom = 0.0;

    // The Y-axis title is drawn turned along the left edge: its line height
    // is the width it takes.
    chart.Width_Start = lineHeight(metrics, chart.Title_Yaxis, chart.Title_Yaxis.Text) + 1;
    // One slot of free space beside the first label, which the label may use before the margin has
    // to grow: 600 across, margins of 20 and 10 and 12 slots give 570 / 12 = 47.5.
    if (!chart.XstartsAtY)
        startGap = (surface.width() - chart.Width_Start - chart.Width_End) / slotCount;
    chart.Width_End = rightHandLegend(chart) ? chart.Legend_Width + 20 : 10;
    if (!chart.XendsAtXmax)
        endGap = (surface.width() - chart.Width_Start - chart.Width_End) / slotCount;

    chart.Height_Start = topMargin(chart, metrics);

    const int xTitle = lineHeight(metrics, chart.Title_Xaxis, chart.Title_Xaxis.Text);
    chart.Height_End = bottomLegend(chart) ? xTitle + 20 + chart.Legend_Height : xTitle + 10;

    const AxisLabelSet &xLabels = chart.Xlabels;
    if (!xLabels.Labels.isEmpty()) {
        const StyleRun &style = xLabels.Style;
        const QString widest = xLabels.GetMaxLengthLabel();
        const QString firstLabel = xLabels.Prefix + xLabels.Labels.first() + xLabels.Suffix;
        const QString lastLabel = xLabels.Prefix + xLabels.Labels.last() + xLabels.Suffix;
        const int R = xLabels.Rotation;

        // The bottom margin grows by the larger of the label's line height and
        // its turned height.
        const double rise = GetTriangleSide(metrics, style, widest, R, Side::X);
        const int widestHeight = lineHeight(metrics, style, widest);
        if (rise < widestHeight)
            chart.Height_End += widestHeight;
        else
            chart.Height_End = truncated(chart.Height_End + rise);

        if (R == 0 || R == 180 || R == 360) {
            const double halfLast = metrics.stringWidth(style, lastLabel) / 2.0;
            // A level label counts as centred on its tick, so half of it must fit into the gap:
            // with 40 needed and 25 there, the margin grows by 15.
            if (endGap < halfLast)
                chart.Width_End = truncated(chart.Width_End + halfLast - endGap);
            const double halfFirst = metrics.stringWidth(style, firstLabel) / 2.0;
            // Sets the margin instead of adding to it: half a label of 60 and a gap of 20 give 60
            // + 5 - 20 = 45.
            if (chart.Width_Start + startGap < halfFirst + 1)
                chart.Width_Start = truncated(halfFirst + 5 - startGap);
        } else if (R < 90 || (R > 180 && R < 270)) {
            // At these angles a label runs right from its tick, so the last one is measured. A
            // width of 100 at 60 degrees runs 50; with a gap of 20 the margin grows by 3 + 50 - 20
            // = 33.
            const double run = GetTriangleSide(metrics, style, lastLabel, R, Side::Y);
            if (endGap < run + 1)
                chart.Width_End = truncated(chart.Width_End + 3 + run - endGap);
        } else if ((R > 90 && R < 180) || (R > 270 && R < 360)) {
            // Here a label runs left and the cosine is negative, so the sign must go before the
            // comparison.
            const double run = std::abs(GetTriangleSide(metrics, style, firstLabel, R, Side::Y));
            if (chart.Width_Start + startGap < run + 1)
                leftOverhang = run + 1 - startGap;
        } else if (R == 90 || R == 270) {
            const double halfLast = lineHeight(metrics, style, lastLabel) / 2.0;
            if (chart.Width_End < halfLast + 1)
                chart.Width_End = truncated(chart.Width_End + halfLast + 1);
            const double halfFirst = lineHeight(metrics, style, firstLabel) / 2.0;
            if (chart.Width_Start + startGap < halfFirst + 1)
                leftOverhang = halfFirst + 1 - startGap;
        }
    }

    const AxisLabelSet &yLabels = chart.Ylabels;
    if (!yLabels.Labels.isEmpty()) {
        const QString widest = yLabels.GetMaxLengthLabel();
        // The added quarter turn makes the sine measure the horizontal extent: a level label gives
        // 90 and its full width, one at 90 gives 180 and about nothing, so its line height decides
        // below.
        const double across =
            GetTriangleSide(metrics, yLabels.Style, widest,
                            RotatedText::GetSemiCircleAngle(yLabels.Rotation + 90), Side::X);
        const int widestHeight = lineHeight(metrics, yLabels.Style, widest);
        valueLabelRoom = widestHeight + 2 <= across ? across + 2 : widestHeight + 2;
    }

    // The first X label and the value labels share the strip left of the axis, so the larger need
    // counts, not the sum.
    if (leftOverhang <= valueLabelRoom)
        chart.Width_Start = truncated(chart.Width_Start + valueLabelRoom + chart.Ylabel_AxisSpace);
    else
        chart.Width_Start = truncated(chart.Width_Start + leftOverhang);
}

void Calc_GraphArea_PieChart(ChartModel &chart, const QSize &surface,
                             const ChartTextMetrics &metrics, int pieIndex)
{
    ChartLegend::Calc_LegendArea(chart, surface, metrics, pieIndex);
    chart.Width_Start = 10;
    chart.Width_End = rightHandLegend(chart) ? chart.Legend_Width + 20 : 10;
    chart.Height_Start = topMargin(chart, metrics);
    chart.Height_End = bottomLegend(chart) ? chart.Legend_Height + 20 : 10;
}

} // namespace PlotArea
