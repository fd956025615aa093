#include "core/graphs/drawing/FontTextMetrics.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include <limits>

QFont FontTextMetrics::fontOf(const StyleRun &style)
{
    QFont font = QGuiApplication::font();
    if (!style.Font.isEmpty())
        font.setFamily(style.Font);
    if (style.Size > 0)
        font.setPixelSize(style.Size);
    font.setBold(style.Bold);
    font.setItalic(style.Italic);
    font.setUnderline(style.Underline);
    return font;
}

int FontTextMetrics::stringWidth(const StyleRun &style, const QString &text) const
{
    return QFontMetrics(fontOf(style)).horizontalAdvance(text);
}

int FontTextMetrics::stringHeight(const StyleRun &style, const QString &text, int wrapWidth) const
{
    const QFontMetrics metrics(fontOf(style));
    const QRect bounds(0, 0, qMax(1, wrapWidth), std::numeric_limits<int>::max() / 2);
    return qMax(metrics.height(), metrics.boundingRect(bounds, Qt::TextWordWrap, text).height());
}
