/*
 * Turns the values of an area series into plain geometry: a polygon to fill, caption anchors and a
 * legend swatch. The outline and the captions both start from valuePoints and skip the same steps,
 * so they stay in line with each other for a given surface height.
 */
#include "core/graphs/drawing/AreaGraph.h"

#include "core/document/NumberText.h"
#include "core/graphs/drawing/ChartPixels.h"

using ChartPixels::truncated;

AreaGraph::AreaGraph(SeriesValues values, const QString &name, const QColor &colour, int thickness)
    : ChartSeries(std::move(values), name), AreaColor(colour), LineThickness(thickness)
{
    CalcMaxMinTotal();
}

namespace {

void appendCorner(QPolygon &polygon, const QPoint &corner)
{
    // Compares with the last corner only, so a place the outline returns to later is kept. Steps
    // A-B and B-C thus give A, B, C.
    if (polygon.isEmpty() || polygon.last() != corner)
        polygon.append(corner);
}

} // namespace

QPolygon AreaGraph::outline(int surfaceHeight) const
{
    const QList<QPointF> points = valuePoints(surfaceHeight);
    QPolygon polygon;
    if (points.isEmpty())
        return polygon;
    const int zero = truncated(zeroLine(surfaceHeight));
    // A single value skips the loop, and the closing corner equals this one, so the polygon then
    // has just one corner.
    appendCorner(polygon, QPoint(truncated(points.first().x()), zero));
    for (int i = 1; i < points.size(); ++i) {
        const QPointF &previous = points.at(i - 1);
        // Skipping a step drops neither point for good: each can still come in through its other
        // neighbouring step.
        if (!startsStep(previous))
            continue;
        appendCorner(polygon, truncated(previous));
        appendCorner(polygon, truncated(points.at(i)));
    }
    appendCorner(polygon, QPoint(truncated(points.last().x()), zero));
    return polygon;
}

QList<TextAnchor> AreaGraph::captions(int surfaceHeight, const ChartTextMetrics &metrics,
                                      const StyleRun &captionStyle) const
{
    const QList<QPointF> points = valuePoints(surfaceHeight);
    QList<TextAnchor> result;
    for (int i = 0; i < points.size(); ++i) {
        // The first point has no step leading to it and so always gets its caption.
        if (i > 0 && !startsStep(points.at(i - 1)))
            continue;
        const QString text = NumberText::formatDouble(Data->at(i));
        const int width = metrics.stringWidth(captionStyle, text);
        result.append(
            {text,
             QPoint(truncated(points.at(i).x() - width / 2.0), truncated(points.at(i).y() - 3.0))});
    }
    return result;
}

LegendSwatch AreaGraph::DrawLegendColor(double width, double height, int) const
{
    LegendSwatch swatch;
    swatch.size = QSize(truncated(width), truncated(height));
    // A rectangle two pixels smaller, centred: a one-pixel frame inset by one.
    const QSizeF inner(swatch.size.width() - 2, swatch.size.height() - 2);
    // A 20 by 10 swatch has an inner size of 18 by 8 and its centre at (10, 5), so the fill starts
    // at (1, 1).
    const QPointF centre(truncated(swatch.size.width() / 2.0),
                         truncated(swatch.size.height() / 2.0));
    swatch.fillRect = QRectF(centre - QPointF(inner.width() / 2, inner.height() / 2), inner);
    swatch.fillColor = AreaColor;
    swatch.frameWidth = 1;
    swatch.frameColor = BorderColor;
    return swatch;
}
