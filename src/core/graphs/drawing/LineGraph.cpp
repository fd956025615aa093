/*
 * Turns a line series' values into segments, markers, captions and a legend swatch, as plain
 * shapes for a painter to draw. strokes and captions both start from valuePoints for the same
 * surface height and leave out the same points through startsStep, so captions and markers stay
 * matched. DrawPoint builds the markers of both the plot and the swatch.
 */
#include "core/graphs/drawing/LineGraph.h"

#include "core/document/NumberText.h"
#include "core/graphs/drawing/ChartPixels.h"

using ChartPixels::truncated;

LineGraph::LineGraph(SeriesValues values, const QString &name, const QColor &colour, int thickness,
                     int pointSize, int pointStyle)
    : ChartSeries(std::move(values), name), LineColor(colour), LineThickness(thickness),
      PointSize(pointSize), PointStyle(pointStyle)
{
    CalcMaxMinTotal();
}

QList<LineGraph::Stroke> LineGraph::strokes(int surfaceHeight) const
{
    const QList<QPointF> points = valuePoints(surfaceHeight);
    QList<Stroke> result;
    if (points.isEmpty())
        return result;
    result.append({0, false, {}, DrawPoint(points.first().x(), points.first().y())});
    for (int i = 1; i < points.size(); ++i) {
        // The test looks at the previous point, not this one. If point 1 of four lies on an edge,
        // it is still drawn itself but point 2 is left out, and the strokes have indexes 0, 1 and
        // 3.
        if (startsStep(points.at(i - 1))) {
            result.append({i, true, QLine(truncated(points.at(i - 1)), truncated(points.at(i))),
                           DrawPoint(points.at(i).x(), points.at(i).y())});
        }
    }
    return result;
}

QList<TextAnchor> LineGraph::captions(int surfaceHeight, const ChartTextMetrics &metrics,
                                      const StyleRun &captionStyle) const
{
    const QList<QPointF> points = valuePoints(surfaceHeight);
    QList<TextAnchor> result;
    for (int i = 0; i < points.size(); ++i) {
        if (i == 0 || startsStep(points.at(i - 1)))
            result.append(
                DrawDataCaption(points.at(i).x(), points.at(i).y(), i, metrics, captionStyle));
    }
    return result;
}

ChartMarker LineGraph::DrawPoint(double x, double y) const
{
    // With PointSize 6 at (50, 40), a circle or square fills the 6 x 6 box from (47, 37), and a
    // diamond has corners (50, 37), (53, 40), (50, 43) and (47, 40).
    const double half = PointSize / 2.0;
    ChartMarker marker;
    switch (PointStyle) {
    case 1:
    case 2:
        marker.shape = PointStyle == 1 ? ChartMarker::Shape::Circle : ChartMarker::Shape::Square;
        marker.box = QRect(truncated(x - half), truncated(y - half), PointSize, PointSize);
        break;
    case 3:
        marker.shape = ChartMarker::Shape::Diamond;
        marker.corners = QPolygon(
            {QPoint(truncated(x), truncated(y - half)), QPoint(truncated(x + half), truncated(y)),
             QPoint(truncated(x), truncated(y + half)), QPoint(truncated(x - half), truncated(y))});
        break;
    default:
        break;
    }
    return marker;
}

TextAnchor LineGraph::DrawDataCaption(double x, double y, int index,
                                      const ChartTextMetrics &metrics,
                                      const StyleRun &captionStyle) const
{
    const QString text = NumberText::formatDouble(Data->value(index));
    const int width = metrics.stringWidth(captionStyle, text);
    // A caption 20 wide over a size 6 marker at (50, 40) starts at x = 40 with its baseline at y =
    // 34, three pixels clear of the marker's top.
    return {text, QPoint(truncated(x - width / 2.0), truncated(y - 3.0 - PointSize / 2.0))};
}

LegendSwatch LineGraph::DrawLegendColor(double width, double height, int) const
{
    LegendSwatch swatch;
    swatch.size = QSize(truncated(width), truncated(height));
    const int middle = truncated(height / 2);
    swatch.line = QLine(0, middle, truncated(width), middle);
    swatch.lineWidth = LineThickness;
    swatch.lineColor = LineColor;
    // The marker is centred one pixel below the line: in a 20 x 10 swatch the line runs at y = 5
    // and the marker sits at (10, 6).
    swatch.marker = DrawPoint(width / 2, height / 2 + 1);
    return swatch;
}
