/*
 * Divides a disc among a pie series' values and supplies the slices' colours, share captions and
 * legend swatches. The constructor settles the colours and DataSum, and layout turns values into
 * angles for a given surface. captions calls layout itself, so its texts follow the same slices.
 * Angles are in radians from the positive x axis and grow clockwise, as y points down.
 */
#include "core/graphs/drawing/PieGraph.h"

#include "core/graphs/drawing/ChartPixels.h"

#include <QLocale>

#include <cmath>
#include <numbers>

using ChartPixels::truncated;

PieGraph::PieGraph(SeriesValues values, const QStringList &names, const QList<QColor> &colours)
{
    Data = std::move(values);
    Name = names;
    // Too few colours are replaced as a whole, not topped up. SetupColors counts the values, so
    // Data has to be set first.
    if (colours.size() < Data->size())
        SetupColors();
    else
        PieColors = colours;
    for (const double value : *Data)
        DataSum += value;
}

void PieGraph::SetupColors()
{
    const auto count = Data->size();
    PieColors.clear();
    // Spreads the hues evenly: four values get 0, 0.25, 0.5 and 0.75. Hue 1 is never reached, as
    // it would repeat the first red.
    for (qsizetype i = 0; i < count; ++i)
        PieColors.append(
            QColor::fromHsvF(static_cast<float>(double(i) / double(count)), 1.0f, 1.0f).toRgb());
}

PieGraph::Disc PieGraph::layout(const QSize &surface) const
{
    const int w = surface.width() - Width_Start - Width_End;
    const int h = surface.height() - Height_End - Height_Start;
    Disc disc;
    disc.diameter = h < w ? h : w;
    disc.centre = QPoint(truncated(w / 2.0 + Width_Start), truncated(h / 2.0 + Height_Start));
    // Without a usable total there are no shares to compute, so the disc keeps its size and centre
    // but has no slices. This also keeps captions from dividing by zero.
    if (DataSum == 0.0 || !std::isfinite(DataSum))
        return disc;
    double start = 0.0;
    int colour = 0;
    for (int i = 0; i < Data->size(); ++i) {
        const double value = Data->at(i);
        // A zero value takes no slice; index still records each slice's place in Data, which
        // captions uses to look the value up.
        if (value == 0.0)
            continue;
        Slice slice;
        slice.index = i;
        slice.colour = PieColors.value(colour++);
        if (value == DataSum) {
            // Short of a full turn, so the platform still draws it as a slice.
            slice.StartAngle = 0.0;
            slice.ArcAngle = 6.283175307179587;
        } else {
            slice.StartAngle = start;
            // Values 1 and 3 add up to 4, so the first slice spans about 1.57 and the second
            // starts there and spans about 4.71.
            slice.ArcAngle = value / DataSum * 6.283185307179586;
        }
        start += slice.ArcAngle;
        disc.slices.append(slice);
    }
    return disc;
}

QList<TextAnchor> PieGraph::captions(const QSize &surface, const ChartTextMetrics &metrics,
                                     const StyleRun &captionStyle) const
{
    const Disc disc = layout(surface);
    const double w = surface.width() - Width_Start - Width_End;
    const double h = surface.height() - Height_End - Height_Start;
    QList<TextAnchor> result;
    for (const Slice &slice : disc.slices) {
        const QString text = shareText(Data->at(slice.index) / DataSum);
        const int th = metrics.stringHeight(captionStyle, text, 5000);
        const double middle = slice.StartAngle + slice.ArcAngle / 2.0;
        // A third of the diameter is two thirds of the radius: in a disc 300 across, the caption
        // sits 100 pixels from the centre along the slice's middle angle.
        const int x = truncated(w / 2.0 + Width_Start + disc.diameter / 3.0 * std::cos(middle));
        const int y = truncated(h / 2.0 + Height_Start + disc.diameter / 3.0 * std::sin(middle));
        // The baseline goes a quarter of the text height below that point, so the letters sit
        // roughly centred on it.
        result.append(
            {text, QPoint(x, truncated(y + th / 4.0)), TextAnchor::Origin::BaselineCentre});
    }
    return result;
}

LegendSwatch PieGraph::DrawLegendColor(double width, double height, int index) const
{
    LegendSwatch swatch;
    swatch.size = QSize(truncated(width), truncated(height));
    swatch.fillRect = QRectF(QPointF(0, 0), swatch.size);
    // An index beyond the colours gives an invalid colour, which means no fill.
    swatch.fillColor = PieColors.value(index);
    return swatch;
}

QString PieGraph::shareText(double fraction)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString digits = locale.toString(fraction * 100.0, 'f', 2);
    const QString point = locale.decimalPoint();
    // Trailing zeros go only as far as the decimal point: 0.125 reads 12.5 %, 0.25 reads 25 %, and
    // 1 stays 100 % instead of shrinking to 1 %.
    if (digits.contains(point)) {
        while (digits.endsWith(locale.zeroDigit()))
            digits.chop(1);
        if (digits.endsWith(point))
            digits.chop(point.size());
    }
    // A share that rounds to nothing reads 0, never -0.
    if (digits == locale.negativeSign() + locale.zeroDigit())
        digits = locale.zeroDigit();
    return digits + QStringLiteral(" %");
}
