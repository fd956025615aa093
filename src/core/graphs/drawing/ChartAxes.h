#pragma once

#include "core/graphs/drawing/ChartModel.h"

#include <QLine>
#include <QList>
#include <QPoint>
#include <QSize>

class QPainter;

// The two axes of a chart with axes, their 5-pixel ticks pointing into the
// plot area, and the dashed gridlines, which keep 7 pixels clear of the axis
// they run towards so that they never touch a tick.
namespace ChartAxes {

struct Lines
{
    QLine yAxis;
    QLine xAxis;
    // Tick 0 of the Y axis lies on the X axis, the last on the top edge.
    QList<QLine> yTicks;
    // From the Y axis rightwards, one per slot; the right edge only when the
    // chart ends at its last slot.
    QList<QLine> xTicks;
    // Top ends of the vertical gridlines, each verticalLength rows long.
    QList<QPoint> verticalGridlines;
    int verticalLength = 0;
    // Left ends of the horizontal gridlines, each horizontalLength long.
    QList<QPoint> horizontalGridlines;
    int horizontalLength = 0;
};

// Where the axes, ticks and gridlines of the chart go on a surface of this
// size. No Y ticks and no horizontal gridlines without a tick interval; no
// gridlines of a kind when the plot area leaves them no length.
Lines axisLines(const ChartModel &chart, const QSize &surface);

// Draws them: axes and ticks black and one pixel wide, gridlines in 2-pixel
// dashes every 4 pixels in Gridlines_Color.
void Draw_Axis(QPainter &g, const ChartModel &chart, const QSize &surface);

} // namespace ChartAxes
