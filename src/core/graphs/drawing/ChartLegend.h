#pragma once

#include "core/graphs/drawing/ChartModel.h"

#include <QSize>

// The chart's legend: one item per series (index -1) or, for a pie, one item
// per non-zero slice of the series at index. Each item is a swatch of the
// series' look followed by its name, in cells laid out row by row: one column
// at the right-hand places, as many as fit between the margins at the bottom
// and top places.
namespace ChartLegend {

struct Item
{
    // In the legend box's own coordinates.
    QRect swatchRect;
    LegendSwatch swatch;
    TextAnchor text;
};

struct Layout
{
    // Where the box goes on the surface, at its own size; nothing is drawn
    // when it is empty.
    QRect box;
    QList<Item> items;
};

// Measures the legend before the plot area is laid out: sets Legend_Width and
// Legend_Height (0 when hidden, without items, or without room for one
// column), Legend_ItemWidth and Legend_ItemsInTotalWidth. The columns are
// counted between the margins the previous layout left.
void Calc_LegendArea(ChartModel &chart, const QSize &surface, const ChartTextMetrics &metrics,
                     int index);

// The legend as measured, placed by the margins the plot area has just been
// given.
Layout Draw_Legend(const ChartModel &chart, const QSize &surface, const ChartTextMetrics &metrics,
                   int index);

} // namespace ChartLegend
