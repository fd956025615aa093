#include "core/graphs/drawing/FontTextMetrics.h"

#include <QFontInfo>
#include <QGuiApplication>

#include <limits>

namespace {

constexpr int kUnbounded = std::numeric_limits<int>::max() / 2;

QString keyOf(const StyleRun &style)
{
    return QStringLiteral("%1|%2|%3%4%5")
        .arg(style.Font)
        .arg(style.Size)
        .arg(int(style.Bold))
        .arg(int(style.Italic))
        .arg(int(style.Underline));
}

} // namespace

QFont FontTextMetrics::fontOf(const StyleRun &style)
{
    QFont font = QGuiApplication::font();
    if (!style.Font.isEmpty())
        font.setFamily(style.Font);
    // Always in pixels: a point size would grow again with a printer's
    // resolution, on top of the scaling that maps chart pixels onto paper.
    font.setPixelSize(style.Size > 0 ? qMin(style.Size, kLargestSize)
                                     : qBound(1, QFontInfo(font).pixelSize(), kLargestSize));
    font.setBold(style.Bold);
    font.setItalic(style.Italic);
    font.setUnderline(style.Underline);
    return font;
}

const FontTextMetrics::Measure &FontTextMetrics::measureOf(const StyleRun &style) const
{
    const QString key = keyOf(style);
    const auto found = m_measures.constFind(key);
    if (found != m_measures.cend())
        return *found;
    // A chart uses a handful of styles; a long-lived chart whose styles keep
    // changing starts afresh now and then.
    if (m_measures.size() >= 64)
        m_measures.clear();
    const QFontMetrics metrics(fontOf(style));
    const int lineHeight =
        qMax(metrics.height(),
             metrics.boundingRect(QRect(0, 0, kUnbounded, kUnbounded), Qt::TextWordWrap, QString())
                 .height());
    return *m_measures.insert(key, Measure {metrics, lineHeight});
}

int FontTextMetrics::stringWidth(const StyleRun &style, const QString &text) const
{
    return measureOf(style).metrics.horizontalAdvance(text);
}

int FontTextMetrics::stringHeight(const StyleRun &style, const QString &text, int wrapWidth) const
{
    const Measure &measure = measureOf(style);
    const bool oneLine = !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))
        && measure.metrics.horizontalAdvance(text) <= wrapWidth;
    if (oneLine)
        return measure.lineHeight;
    const QRect bounds(0, 0, qMax(1, wrapWidth), kUnbounded);
    return qMax(measure.metrics.height(),
                measure.metrics.boundingRect(bounds, Qt::TextWordWrap, text).height());
}
