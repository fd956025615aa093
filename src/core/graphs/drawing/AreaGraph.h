#pragma once

#include "core/graphs/drawing/ChartSeries.h"
#include "core/graphs/drawing/ChartTextMetrics.h"

// An area series: the region between the zero line and the line through its
// values (placed as a line series places them) filled and outlined one pixel
// wide. As with lines, a point exactly on x = 0 or y = 0 of the surface does
// not start a step.
class AreaGraph : public ChartSeries
{
public:
    AreaGraph(SeriesValues values, const QString &name, const QColor &colour, int thickness);

    QColor AreaColor = QColor(0, 0, 0);
    // Kept for the caller; the outline is always one pixel wide.
    int LineThickness = 0;
    QColor BorderColor = QColor(0, 0, 0);

    // The filled figure: from the zero line below the first point, through
    // the points, down to the zero line below the last; closed along the zero
    // line. Repeated corners are given once.
    QPolygon outline(int surfaceHeight) const;
    // The value captions, centred 3 pixels above their points.
    QList<TextAnchor> captions(int surfaceHeight, const ChartTextMetrics &metrics,
                               const StyleRun &captionStyle) const;

    LegendSwatch DrawLegendColor(double width, double height, int index = 0) const override;
};
