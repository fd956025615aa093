/*
 * Turns each non-zero value into a rectangle and places its caption from that same rectangle. The
 * subclass supplies the left edge and the far end, while the height is worked out here from the
 * value and Yscale. Captions go through segments, so a bar and its caption cannot disagree about
 * position.
 */
#include "core/graphs/drawing/BarSeries.h"

#include "core/document/NumberText.h"
#include "core/graphs/drawing/ChartPixels.h"

#include <cstdlib>

BarSeries::BarSeries(SeriesValues values, const QString &name, const QList<QColor> &colours,
                     int borderWidth)
    : ChartSeries(std::move(values), name)
{
    BarColorStart = colours.value(0, QColor(0, 0, 0));
    if (colours.size() == 2) {
        BarColorType = 1;
        BarColorEnd = colours.at(1);
    }
    BorderWidth = borderWidth;
}

BarRect BarSeries::rectOf(int index, int surfaceHeight) const
{
    const double value = Data->at(index);
    // Rounds down before the sign is looked at, so -2.51 at Yscale 10 gives -26, not -25.
    const int hf = ChartPixels::floored(value * Yscale);
    BarRect rect;
    rect.x = ChartPixels::truncated(leftEdge(index));
    rect.y = ChartPixels::truncated(farEnd(index, zeroLine(surfaceHeight)));
    rect.width = ChartPixels::truncated(BarWidth);
    // The extra row takes in the zero line itself. With the zero line at 100 and Yscale 10, a
    // BarGraph value of 2.5 has its far end at 75 and height 26, rows 75 to 100. For -2.5 the far
    // end is 125, so y becomes 126 and height -26, reaching up over rows 125 to 100.
    if (value > 0) {
        rect.height = hf + 1;
    } else {
        // A negative bar hangs from its far end's row down to the zero row.
        rect.height = hf - 1;
        rect.y += 1;
    }
    return rect;
}

QList<BarSeries::Segment> BarSeries::segments(int surfaceHeight) const
{
    QList<Segment> result;
    for (int i = 0; i < Data->size(); ++i) {
        if (Data->at(i) != 0.0)
            result.append({i, rectOf(i, surfaceHeight)});
    }
    return result;
}

QList<TextAnchor> BarSeries::captions(int surfaceHeight, const ChartTextMetrics &metrics,
                                      const StyleRun &captionStyle) const
{
    QList<TextAnchor> result;
    for (const Segment &segment : segments(surfaceHeight)) {
        const BarRect &rect = segment.rect;
        const double value = Data->at(segment.index);
        const QString text = NumberText::formatDouble(value);
        const int tw = metrics.stringWidth(captionStyle, text);
        const int th = metrics.stringHeight(captionStyle, text, 5000);
        const int x = ChartPixels::truncated(rect.x + BarWidth / 2.0 - tw / 2.0);
        // A caption goes inside its bar when the bar has room for it, else
        // beyond the bar's end (for a short negative bar: above the zero line).
        const bool roomInside = std::abs(rect.height) > th + BorderWidth;
        // For a negative bar rect.y is the lower end. With y 106 and height -6 the caption does
        // not fit, and its baseline is 106 - 6 - 3 = 97, above a zero line at 100.
        int baseline = 0;
        if (value > 0)
            baseline = roomInside ? rect.y + th : rect.y - 3;
        else
            baseline = roomInside ? rect.y - 3 : rect.y - std::abs(rect.height) - 3;
        result.append({text, QPoint(x, baseline)});
    }
    return result;
}

LegendSwatch BarSeries::DrawLegendColor(double width, double height, int) const
{
    LegendSwatch swatch;
    swatch.size = QSize(ChartPixels::truncated(width), ChartPixels::truncated(height));
    swatch.fillRect = QRectF(QPointF(0, 0), swatch.size);
    swatch.fillColor = BarColorStart;
    // gradientTop is set only for a gradient, since a valid colour there is what makes the drawing
    // code blend.
    if (BarColorType != 0)
        swatch.gradientTop = BarColorEnd;
    swatch.frameWidth = BorderWidth;
    swatch.frameColor = BorderColor;
    return swatch;
}
