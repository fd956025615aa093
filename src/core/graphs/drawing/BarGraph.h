#pragma once

#include "core/graphs/drawing/BarSeries.h"

// A bar series: each non-zero value a bar from the zero line, the bars of one
// slot side by side in the order the series were added (BarCount places this
// series among them).
class BarGraph : public BarSeries
{
public:
    BarGraph(SeriesValues values, const QString &name, const QList<QColor> &colours,
             int borderWidth);

protected:
    double leftEdge(int index) const override;
    double farEnd(int index, double zeroLineY) const override;
};
