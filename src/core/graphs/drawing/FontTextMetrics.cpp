#include "core/graphs/drawing/FontTextMetrics.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>

#include <limits>

QFont FontTextMetrics::fontOf(const StyleRun &style)
{
    QFont font = QGuiApplication::font();
    if (!style.Font.isEmpty())
        font.setFamily(style.Font);
    // Always in pixels: a point size would grow again with a printer's
    // resolution, on top of the scaling that maps chart pixels onto paper.
    font.setPixelSize(style.Size > 0 ? style.Size : qMax(1, QFontInfo(font).pixelSize()));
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
