#pragma once

#include "core/graphs/drawing/BarSeries.h"

// A stacked bar series: each value a segment from the running total of the
// stacked series beneath it to the running total that includes it. All
// stacked series of a chart share one column per slot, at the first bar
// position. Its extremes are those of its running totals, so the value range
// reaches the top of every stack.
class StackedBarGraph : public BarSeries
{
public:
    // below: the running totals of the stacked series beneath (empty for the
    // first layer); entries past the last value are ignored, missing ones
    // count as 0.
    StackedBarGraph(SeriesValues values, const QString &name, const QList<QColor> &colours,
                    int borderWidth, const SeriesValues &below);

protected:
    double leftEdge(int index) const override;
    double farEnd(int index, double zeroLineY) const override;
};
