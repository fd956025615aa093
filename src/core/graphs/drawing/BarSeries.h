#pragma once

#include "core/graphs/drawing/ChartSeries.h"
#include "core/graphs/drawing/ChartTextMetrics.h"

#include <QColor>

// What bar and stacked bar series share: their colours and frame, the rule
// that turns a value into a rectangle, the rule that places its caption, and
// their legend swatch. The kinds differ only in where a value's rectangle
// starts across its slot and which row its far end reaches.
class BarSeries : public ChartSeries
{
public:
    QColor BarColorStart = QColor(0, 0, 0);
    QColor BorderColor = QColor(0, 0, 0);
    // 0 or less: no frame.
    int BorderWidth = 0;
    QColor BarColorEnd = QColor(0, 0, 0);
    // 0: solid BarColorStart; otherwise a vertical gradient, BarColorEnd in
    // the top row and BarColorStart at the bottom.
    int BarColorType = 0;

    struct Segment
    {
        int index = 0;
        BarRect rect;
    };

    // The rectangle of every non-zero value, in value order, on a surface of
    // this height.
    QList<Segment> segments(int surfaceHeight) const;
    // The caption of every non-zero value, its text measured in captionStyle.
    QList<TextAnchor> captions(int surfaceHeight, const ChartTextMetrics &metrics,
                               const StyleRun &captionStyle) const;

    LegendSwatch DrawLegendColor(double width, double height, int index = 0) const override;

protected:
    // One colour gives solid bars, exactly two a gradient; more are ignored
    // beyond the first, none leaves the bars black.
    BarSeries(SeriesValues values, const QString &name, const QList<QColor> &colours,
              int borderWidth);

    // x of the rectangle of value index, before the fraction is dropped.
    virtual double leftEdge(int index) const = 0;
    // y of the far end of value index, the zero line being at zeroLineY.
    virtual double farEnd(int index, double zeroLineY) const = 0;

private:
    BarRect rectOf(int index, int surfaceHeight) const;
};
