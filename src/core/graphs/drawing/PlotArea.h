#pragma once

#include "core/graphs/drawing/ChartModel.h"

#include <QSize>

// The four margins around the plot area, which leave room for the titles, the
// axis labels (turned or level) and the legend on its side.
namespace PlotArea {

// For a chart with axes; reads Xtotal and the legend size just worked out,
// and the right margin the previous layout left.
void Calc_GraphArea(ChartModel &chart, const QSize &surface, const ChartTextMetrics &metrics);

// For a pie, which has no axes: measures the legend of the pie at pieIndex
// first.
void Calc_GraphArea_PieChart(ChartModel &chart, const QSize &surface,
                             const ChartTextMetrics &metrics, int pieIndex);

} // namespace PlotArea
