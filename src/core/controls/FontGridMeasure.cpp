/*
 * Measures grid text with Qt font metrics, on one line or wrapped.
 */
#include "core/controls/FontGridMeasure.h"

#include <QFontMetrics>

#include <limits>

int FontGridMeasure::textWidth(const QFont &font, const QString &text) const
{
    return QFontMetrics(font).horizontalAdvance(text);
}

int FontGridMeasure::wrappedHeight(const QFont &font, const QString &text, int wrapWidth) const
{
    const QFontMetrics metrics(font);
    const QRect bounds(0, 0, qMax(1, wrapWidth), std::numeric_limits<int>::max() / 2);
    // The result never falls below one font line, even for empty text.
    return qMax(metrics.height(), metrics.boundingRect(bounds, Qt::TextWordWrap, text).height());
}
