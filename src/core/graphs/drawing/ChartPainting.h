#pragma once

#include "core/graphs/drawing/ChartFailures.h"
#include "core/graphs/drawing/ChartModel.h"

#include <QList>
#include <QSize>

class QPainter;

// Painting a whole chart for a surface of a given size: the layout is worked
// out anew for that size (the working values of the model change), then every
// element is drawn in a fixed order, later ones over earlier ones. A chart
// with a pie shows only its first pie, with its title and legend; any other
// chart shows legend, axes, titles and labels, the series in list order and
// their value captions.
namespace ChartPainting {

// How the series share the category slots: barCount counts the bar series
// (not the stacked ones) before the first pie, pieIndex is that pie's
// position or -1, barIndexes the running bar index handed to each series
// (bar and stacked-bar series each move it on), barWidth the width of one
// bar.
struct SeriesPlan
{
    int barCount = 0;
    int pieIndex = -1;
    double barWidth = 0.0;
    QList<int> barIndexes;
};
SeriesPlan seriesPlan(const ChartModel &chart);

// Fills the surface with the chart's background: none, one colour, or a
// vertical gradient from Background_Color2 on the top row.
void drawBackground(QPainter &g, const ChartModel &chart, const QSize &surface);

// Lays the chart out for surface and paints it on g. Each step reports its
// own failure under its name and the painting goes on; a failure in a series
// ends the painting and is reported as "DrawGraph". False when the painting
// was ended that way. A surface narrower or lower than one pixel gets nothing.
bool DrawGraph(ChartModel &chart, QPainter &g, const QSize &surface,
               const ChartTextMetrics &metrics, const ChartFailureReport &report,
               bool withBackground);

} // namespace ChartPainting
