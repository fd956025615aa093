#pragma once

#include "core/graphs/drawing/ChartModel.h"

#include <QList>
#include <QPoint>
#include <QSize>

class QPainter;

// The texts around the plot: the main title above it, the X-axis title below,
// the Y-axis title reading upwards along the left edge, a label under the X
// axis per category and one left of the Y axis per tick. Nothing is clipped,
// wrapped or shortened: the plot-area layout has made room for them.
namespace ChartTitles {

// A text drawn with the middle of its baseline at point, turned clockwise by
// rotation degrees about that point, in the look of style.
struct PlacedText
{
    QString text;
    StyleRun style;
    QPoint point;
    double rotation = 0.0;
};

PlacedText mainTitle(const ChartModel &chart, const QSize &surface,
                     const ChartTextMetrics &metrics);
// The X-axis title, the X labels, the Y-axis title and the Y labels, in that
// order. An empty label gives no text (nor its prefix and suffix).
QList<PlacedText> titlesAndLabels(const ChartModel &chart, const QSize &surface,
                                  const ChartTextMetrics &metrics);

// Draws a placed text in the platform's font for its style.
void drawText(QPainter &g, const PlacedText &text);

void Draw_MainTitle(QPainter &g, const ChartModel &chart, const QSize &surface,
                    const ChartTextMetrics &metrics);
void Draw_TitlesandLabels(QPainter &g, const ChartModel &chart, const QSize &surface,
                          const ChartTextMetrics &metrics);

} // namespace ChartTitles
