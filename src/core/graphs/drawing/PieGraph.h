#pragma once

#include "core/graphs/drawing/ChartSeries.h"
#include "core/graphs/drawing/ChartTextMetrics.h"

#include <QSize>

// A pie series: one slice per non-zero value, each in the next colour of
// PieColors, starting at three o'clock and following one another clockwise
// (y grows downwards; angles in radians). The pie fills the largest circle
// that fits the area inside the four margins, centred in it. A pie whose
// values add up to 0 (or to no finite number) has no whole to share and shows
// nothing.
class PieGraph : public ChartSeries
{
public:
    // Fewer colours than values: evenly spaced hues instead (SetupColors).
    PieGraph(SeriesValues values, const QStringList &names, const QList<QColor> &colours);

    QList<QColor> PieColors;
    // The sum of all values, negative ones included: the whole of the pie.
    double DataSum = 0.0;

    struct Slice
    {
        int index = 0;
        QColor colour;
        double StartAngle = 0.0;
        double ArcAngle = 0.0;
    };
    struct Disc
    {
        QPoint centre;
        double diameter = 0.0;
        QList<Slice> slices;
    };
    Disc layout(const QSize &surface) const;
    // Each slice's share as a percentage, centred on its middle line two
    // thirds of the way out; th (for the baseline) measured in captionStyle.
    QList<TextAnchor> captions(const QSize &surface, const ChartTextMetrics &metrics,
                               const StyleRun &captionStyle) const;

    void SetupColors();

    LegendSwatch DrawLegendColor(double width, double height, int index = 0) const override;

    // A share of the whole as the caption shows it: percent with at most two
    // decimals, in the user's locale, followed by " %".
    static QString shareText(double fraction);
};
