/*
 * Places side-by-side bars across their slot and finds the row each one reaches.
 */
#include "core/graphs/drawing/BarGraph.h"

#include "core/graphs/drawing/ChartPixels.h"

#include <cmath>

BarGraph::BarGraph(SeriesValues values, const QString &name, const QList<QColor> &colours,
                   int borderWidth)
    : BarSeries(std::move(values), name, colours, borderWidth)
{
    CalcMaxMinTotal();
}

double BarGraph::leftEdge(int index) const
{
    // With Xscale 30 the bar group moves 15 left when XstartsY is set, otherwise 15 right.
    const double halfSlot = XstartsY ? -Xscale / 2.0 : Xscale / 2.0;
    return Width_Start + Xscale * index + halfSlot + (BarWidth - BorderWidth) * BarCount
        + BarSpacing / 2.0;
}

double BarGraph::farEnd(int index, double zeroLineY) const
{
    // Rows count downwards, so positive values are subtracted.
    return zeroLineY - ChartPixels::floored(Data->at(index) * Yscale);
}
