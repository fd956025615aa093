/*
 * Paints dashes, gradients and rounded labels through QPainter. Dashes and gradients are built
 * from solid filled rectangles, so no pen style or brush has to be set and the painter's state
 * stays as it was. The label is painted on an image of its own, measured first with the same font
 * it is drawn in.
 */
#include "core/controls/GraphicsUtils.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <cstdlib>
#include <limits>

namespace GraphicsUtils {

namespace {

int penWidth(const QPainter &g)
{
    // A cosmetic pen (width 0) still draws one unit.
    return qMax(1, qRound(g.pen().widthF()));
}

int gradientChannel(int top, int bottom, double a, double b)
{
    return static_cast<int>(top * b + bottom * a);
}

} // namespace

void DrawDashedLine(QPainter &g, int x1, int y1, int x2, int y2, int dash)
{
    if (dash <= 0)
        return;
    const QColor colour = g.pen().color();
    // Counting in 64 bits lets the loop pass an end near the int limit without overflowing.
    const qint64 step = 2 * qint64(dash);
    if (x1 == x2) {
        for (qint64 y = y1; y <= y2; y += step)
            g.fillRect(x1, int(y), penWidth(g), dash, colour);
    } else if (y1 == y2) {
        for (qint64 x = x1; x <= x2; x += step)
            g.fillRect(int(x), y1, dash, penWidth(g), colour);
    }
}

void FillRectGradient(QPainter &g, int x, int y, int w, int h, const QColor &c1, const QColor &c2)
{
    const int width = std::abs(w);
    const int height = std::abs(h);
    if (width == 0 || height == 0)
        return;
    const int top = h >= 0 ? y : y + h;
    for (int r = 0; r < height; ++r) {
        const double a = double(r) / height;
        const double b = double(height - r) / height;
        // Over 4 rows a runs 0, 0.25, 0.5, 0.75, so a channel of 100 in c2 and 200 in c1 gives
        // 100, 125, 150, 175.
        const QColor colour(gradientChannel(c2.red(), c1.red(), a, b),
                            gradientChannel(c2.green(), c1.green(), a, b),
                            gradientChannel(c2.blue(), c1.blue(), a, b));
        g.fillRect(x, top + r, width, 1, colour);
    }
}

QImage DrawStringInRoundedRect(const QString &text, int wrapWidth, const QColor &backColour,
                               const QColor &textColour, const QString &font, int size, bool bold)
{
    QFont labelFont(font);
    // A size of 0 or less keeps QFont's own starting size; setPixelSize accepts only positive
    // values.
    if (size > 0)
        labelFont.setPixelSize(size);
    labelFont.setBold(bold);
    const QFontMetrics metrics(labelFont);
    constexpr int kUnbounded = std::numeric_limits<int>::max() / 2;
    const QRect bounds(0, 0, wrapWidth > 0 ? wrapWidth : kUnbounded, kUnbounded);
    const int flags = wrapWidth > 0 ? int(Qt::TextWordWrap) : 0;
    const int width = metrics.horizontalAdvance(text) + 5;
    const int height = qMax(metrics.height(), metrics.boundingRect(bounds, flags, text).height());

    QImage label(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, which would show outside the rounded corners.
    label.fill(Qt::transparent);
    QPainter painter(&label);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, width, height), 3.5, 3.5);
    painter.fillPath(shape, backColour);
    painter.setFont(labelFont);
    painter.setPen(textColour);
    // The baseline lies at three quarters of the height plus 1: height 20 gives 16.
    painter.drawText(2, 3 * height / 4 + 1, text);
    return label;
}

int GetPlatformFontSize(int size)
{
    return size;
}

} // namespace GraphicsUtils
