#pragma once

#include "core/graphs/drawing/ChartSeries.h"
#include "core/graphs/drawing/ChartTextMetrics.h"

// A line series: its values joined by straight segments, a marker on each
// value. A point that lies exactly on x = 0 or y = 0 of the surface does not
// join the next point (nor mark or caption it).
class LineGraph : public ChartSeries
{
public:
    LineGraph(SeriesValues values, const QString &name, const QColor &colour, int thickness,
              int pointSize, int pointStyle);

    QColor LineColor = QColor(0, 0, 0);
    // Pen width of the segments.
    int LineThickness = 0;
    // Marker size in pixels: circle and square box, diamond corner to corner.
    int PointSize = 0;
    // 1 circle, 2 square, 3 diamond; anything else no marker.
    int PointStyle = 0;

    // One step of the drawing, in order: the first draws marker 0 alone, each
    // later one the segment from the previous point and then its marker.
    struct Stroke
    {
        int index = 0;
        bool joined = false;
        QLine segment;
        ChartMarker marker;
    };
    QList<Stroke> strokes(int surfaceHeight) const;
    // The value captions, centred above their points.
    QList<TextAnchor> captions(int surfaceHeight, const ChartTextMetrics &metrics,
                               const StyleRun &captionStyle) const;

    // The marker centred on (x, y).
    ChartMarker DrawPoint(double x, double y) const;
    // The caption of value index above the point (x, y).
    TextAnchor DrawDataCaption(double x, double y, int index, const ChartTextMetrics &metrics,
                               const StyleRun &captionStyle) const;

    LegendSwatch DrawLegendColor(double width, double height, int index = 0) const override;
};
