#include "ui/controls/FittingTexts.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

QString FittingTexts::fitted(const QString &text, const QPainter &painter, int width)
{
    // Texts measured before stand for as many as a few screens of rows.
    constexpr qsizetype kMeasured = 4096;
    const QFontMetrics metrics = painter.fontMetrics();
    const int dpi = painter.device() != nullptr ? painter.device()->logicalDpiY() : 0;
    if (painter.font() != m_font || dpi != m_dpi || m_texts.size() >= kMeasured) {
        m_font = painter.font();
        m_dpi = dpi;
        m_texts.clear();
    }
    auto at = m_texts.find(text);
    if (at == m_texts.end()) {
        Measured measured;
        measured.width = QFontMetricsF(metrics).horizontalAdvance(text);
        at = m_texts.insert(text, measured);
    }
    // Eliding leaves a text that fits as it is: the width it compares with.
    if (at->width <= width)
        return text;
    if (at->cutFor != width) {
        at->cut = metrics.elidedText(text, Qt::ElideRight, width);
        at->cutFor = width;
    }
    return at->cut;
}
