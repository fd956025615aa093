#pragma once

#include "core/graphs/drawing/ChartLegend.h"
#include "core/graphs/drawing/ChartModel.h"
#include "core/graphs/drawing/ChartShapes.h"

#include <QSize>

class QPainter;

// Puts the plain values of the chart's layout on a painter: the series as
// their geometry gives them, their value captions, and the legend box with
// its swatches. Bars, frames and swatches are drawn on whole pixels; lines,
// areas and slices smoothed.
namespace ChartDrawing {

// A frame width pixels thick lying inside rect's outline.
void drawFrame(QPainter &g, const QRect &rect, int width, const QColor &colour);
// Texts at their anchors in the look of style (its own Text is not used).
void drawAnchoredTexts(QPainter &g, const QList<TextAnchor> &texts, const StyleRun &style);
// A swatch with its top-left corner at origin.
void drawSwatch(QPainter &g, const QPoint &origin, const LegendSwatch &swatch);

// One series of any kind, on a surface of this size.
void drawSeries(QPainter &g, const ChartSeries &series, const QSize &surface);
// Its value captions, in the caption style.
void drawCaptions(QPainter &g, const ChartSeries &series, const QSize &surface,
                  const ChartTextMetrics &metrics, const StyleRun &captionStyle);

// The legend of the series (index -1) or of the pie at index, as measured by
// the last layout; nothing when it has no box.
void drawLegend(QPainter &g, const ChartModel &chart, const QSize &surface,
                const ChartTextMetrics &metrics, int index);

} // namespace ChartDrawing
