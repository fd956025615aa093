/*
 * Turns a series' values into running totals on top of the layer beneath and places its bars by
 * them. The constructor must fill the totals before taking the extremes from them; a value of 3
 * above a total of 5 gives 8.
 */
#include "core/graphs/drawing/StackedBarGraph.h"

#include <cmath>

StackedBarGraph::StackedBarGraph(SeriesValues values, const QString &name,
                                 const QList<QColor> &colours, int borderWidth,
                                 const SeriesValues &below)
    : BarSeries(std::move(values), name, colours, borderWidth)
{
    if (!below || below->isEmpty()) {
        StackedBarHeightOffset = Data;
    } else {
        StackedBarHeightOffset = std::make_shared<QList<double>>();
        StackedBarHeightOffset->reserve(Data->size());
        for (int i = 0; i < Data->size(); ++i)
            StackedBarHeightOffset->append(Data->at(i) + below->value(i, 0.0));
    }
    CalcMaxMinTotal(*StackedBarHeightOffset);
}

double StackedBarGraph::leftEdge(int index) const
{
    // When the first slot starts at the axis, the column is centred on it and half of it lies left
    // of Width_Start.
    const double halfSlot = XstartsY ? -Xscale / 2.0 : Xscale / 2.0;
    return Width_Start + Xscale * index + halfSlot + BarSpacing / 2.0;
}

double StackedBarGraph::farEnd(int index, double zeroLineY) const
{
    return zeroLineY - std::floor(StackedBarHeightOffset->value(index, 0.0) * Yscale);
}
