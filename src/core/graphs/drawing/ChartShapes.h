#pragma once

#include <QColor>
#include <QLine>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QRectF>
#include <QString>

// Plain values that the chart's layout hands to whoever paints it.

// A bar or stacked segment as the chart works it out: x, y, width and a height
// that may be negative. A negative height extends upwards from y and covers the
// rows y + height to y - 1; a positive one covers the rows y to y + height - 1.
struct BarRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // The pixels covered, as a normal rectangle; empty when the width is not
    // positive (a bar narrower than one pixel draws nothing).
    QRect area() const;
};

// A text and the point it is drawn at. BaselineLeft: the left end of the
// text's baseline; BaselineCentre: the middle of its baseline (text turned by
// an angle, or centred on a point).
struct TextAnchor
{
    enum class Origin { BaselineLeft, BaselineCentre };

    QString text;
    QPoint point;
    Origin origin = Origin::BaselineLeft;
};

// A line series' marker: a filled circle or square in box, or a filled
// diamond through corners (top, right, bottom, left).
struct ChartMarker
{
    enum class Shape { None, Circle, Square, Diamond };

    Shape shape = Shape::None;
    QRect box;
    QPolygon corners;
};

// What a legend swatch of one series shows, in the swatch's own coordinates
// (0, 0 at its top left; size as asked for). Parts that do not apply keep
// their empty values: no fill colour, no frame, a null line, no marker.
struct LegendSwatch
{
    QSize size;
    QRectF fillRect;
    QColor fillColor;
    // Valid for a vertical gradient: this colour in the top row, fillColor at
    // the bottom.
    QColor gradientTop;
    // A frame of frameWidth pixels inside fillRect's outline.
    int frameWidth = 0;
    QColor frameColor;
    QLine line;
    int lineWidth = 0;
    QColor lineColor;
    ChartMarker marker;
};
