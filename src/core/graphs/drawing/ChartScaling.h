#pragma once

#include "core/graphs/drawing/ChartModel.h"

#include <QSize>

// The value range, ticks and scales of a chart with axes (bar, stacked bar,
// line, area), laid out for a surface of the given size.
namespace ChartScaling {

// Works out Ymin, the extent Ymax, Xtotal, the ticks and (with YAutoScale) the
// value labels, has the legend and the plot area laid out, then sets Yscale
// and Xscale. An extent of 0 counts as 1 and so does a slot count of 0, so
// the scales stay finite; there is always at least one tick interval. The
// generated labels are distinct and evenly stepped: at most one tick interval
// per one and a half label lines of the previous plot height, as many as
// divide the extent into whole steps of the labels' last place, with up to
// three more decimals than DecimalPlaces where whole steps would leave the
// axis fewer than half the ticks it has room for. Does nothing without
// series.
void Calc_XYScaling(ChartModel &chart, const QSize &surface, const ChartTextMetrics &metrics);

// A tick value as its label: rounded to that many decimals (none for 0 or
// fewer), in the user's locale without grouping; never "-0".
QString FormatDecPl(double value, int decimalPlaces);

} // namespace ChartScaling
