/*
 * Works out axes, ticks and gridlines as plain coordinates in axisLines, which Draw_Axis then
 * paints without further layout. Both directions measure from the corner where the axes meet,
 * using the chart's margins and the surface size. Ticks and gridlines take their positions from
 * the same steps, so each gridline lines up with a tick.
 */
#include "core/graphs/drawing/ChartAxes.h"

#include "core/controls/GraphicsUtils.h"
#include "core/graphs/drawing/ChartPixels.h"

#include <QImage>
#include <QPainter>

using ChartPixels::truncated;

namespace ChartAxes {

namespace {

constexpr int kTick = 5;
// Must stay above kTick: a Y tick ends 5 columns from the axis and a horizontal gridline starts at
// 7, leaving one column free.
constexpr int kGridClearance = 7;
constexpr int kDash = 2;

// The X steps that get a tick: from the Y axis up to the whole part of
// Xtotal, the right edge itself only when the chart ends there.
QList<int> xSteps(const ChartModel &chart, int first)
{
    QList<int> steps;
    // With Xtotal 4 the steps run to 4 if XendsAtXmax is set, otherwise to 3. With Xtotal 4.5 they
    // run to 4 either way, as step 4 is not the right edge.
    for (int i = first; i <= chart.Xtotal && (chart.XendsAtXmax || i < chart.Xtotal); ++i)
        steps.append(i);
    return steps;
}

// A strip of one gridline, dashes on a transparent ground, to be stamped at
// every gridline.
QImage gridStrip(const QSize &size, const QColor &colour, bool vertical)
{
    QImage strip(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so without this the gaps between dashes would show
    // stray pixels.
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    painter.setPen(colour);
    if (vertical)
        GraphicsUtils::DrawDashedLine(painter, 0, 0, 0, size.height(), kDash);
    else
        GraphicsUtils::DrawDashedLine(painter, 0, 0, size.width(), 0, kDash);
    return strip;
}

} // namespace

Lines axisLines(const ChartModel &chart, const QSize &surface)
{
    const int bottom = surface.height() - chart.Height_End;
    const int right = surface.width() - chart.Width_End;
    const int plotHeight = surface.height() - chart.Height_Start - chart.Height_End;
    const int plotWidth = surface.width() - chart.Width_Start - chart.Width_End;

    Lines lines;
    lines.yAxis = QLine(chart.Width_Start, chart.Height_Start, chart.Width_Start, bottom);
    lines.xAxis = QLine(chart.Width_Start, bottom, right, bottom);
    // Guards the division below; without ticks there is no step height.
    const bool hasYSteps = chart.YscaleTicks > 0;
    const double ystep = hasYSteps ? double(plotHeight) / chart.YscaleTicks : 0.0;
    if (hasYSteps) {
        for (int i = 0; i <= chart.YscaleTicks; ++i) {
            // Multiplying from the bottom each time keeps rounding from adding up. A plot 100 high
            // with its bottom at 120 and 3 ticks gives rows 120, 86, 53 and 20.
            const int y = truncated(bottom - ystep * i);
            lines.yTicks.append(QLine(chart.Width_Start, y, chart.Width_Start + kTick, y));
        }
    }
    for (const int i : xSteps(chart, 0)) {
        const int x = truncated(chart.Width_Start + chart.Xscale * i);
        lines.xTicks.append(QLine(x, bottom, x, bottom - kTick));
    }

    // These lines hang from the top and stop short of the X axis: a plot 200 high gives 193 rows.
    // Step 0 is left out because the Y axis is there.
    if (chart.GridLines_X && plotHeight > kGridClearance) {
        lines.verticalLength = plotHeight - kGridClearance;
        for (const int i : xSteps(chart, 1))
            lines.verticalGridlines.append(
                QPoint(truncated(chart.Width_Start + chart.Xscale * i), chart.Height_Start));
    }
    // Here the clearance moves the left end instead, so the lines still reach the right edge of
    // the plot. Tick 0 is left out because it is the X axis.
    if (chart.Gridlines_Y && hasYSteps && plotWidth > kGridClearance) {
        lines.horizontalLength = plotWidth - kGridClearance;
        for (int i = 1; i <= chart.YscaleTicks; ++i)
            lines.horizontalGridlines.append(
                QPoint(chart.Width_Start + kGridClearance, truncated(bottom - ystep * i)));
    }
    return lines;
}

void Draw_Axis(QPainter &g, const ChartModel &chart, const QSize &surface)
{
    const Lines lines = axisLines(chart, surface);
    g.save();
    // Keeps one-pixel lines crisp even if the caller's painter has smoothing on.
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(QPen(QColor(0, 0, 0), 1));
    g.drawLine(lines.yAxis);
    g.drawLines(lines.yTicks);
    g.drawLine(lines.xAxis);
    g.drawLines(lines.xTicks);
    // One strip serves all the lines of a kind, and a list with entries guarantees that its length
    // is above zero.
    if (!lines.verticalGridlines.isEmpty()) {
        const QImage strip = gridStrip(QSize(1, lines.verticalLength), chart.Gridlines_Color, true);
        for (const QPoint &top : lines.verticalGridlines)
            g.drawImage(top, strip);
    }
    if (!lines.horizontalGridlines.isEmpty()) {
        const QImage strip =
            gridStrip(QSize(lines.horizontalLength, 1), chart.Gridlines_Color, false);
        for (const QPoint &left : lines.horizontalGridlines)
            g.drawImage(left, strip);
    }
    g.restore();
}

} // namespace ChartAxes
