#include "ui/controls/FittingTexts.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

QString FittingTexts::fitted(const QString &text, const QPainter &painter, int width)
{
    // Texts measured before stand for as many as a few screens of rows.
    constexpr qsizetype kMeasured = 4096;
    constexpr size_t kFonts = 4;
    const int dpi = painter.device() != nullptr ? painter.device()->logicalDpiY() : 0;
    const auto same = std::find_if(m_tables.begin(), m_tables.end(), [&](const Table &table) {
        return table.dpi == dpi && table.font == painter.font();
    });
    if (same == m_tables.end()) {
        if (m_tables.size() >= kFonts)
            m_tables.pop_back();
        m_tables.insert(m_tables.begin(), Table {painter.font(), dpi, {}});
    } else {
        std::rotate(m_tables.begin(), same, same + 1);
    }
    QHash<QString, Measured> &texts = m_tables.front().texts;
    if (texts.size() >= kMeasured)
        texts.clear();
    // The painter's metrics are asked for only to measure or cut a text:
    // most paints find both kept.
    auto at = texts.find(text);
    if (at == texts.end()) {
        Measured measured;
        measured.width = QFontMetricsF(painter.fontMetrics()).horizontalAdvance(text);
        at = texts.insert(text, measured);
    }
    // Eliding leaves a text that fits as it is: the width it compares with.
    if (at->width <= width)
        return text;
    if (at->cutFor != width) {
        at->cut = painter.fontMetrics().elidedText(text, Qt::ElideRight, width);
        at->cutFor = width;
    }
    return at->cut;
}

qsizetype FittingTexts::keptCharacters() const
{
    qsizetype kept = 0;
    for (const Table &table : m_tables) {
        for (auto at = table.texts.cbegin(); at != table.texts.cend(); ++at)
            kept += at.key().size() + at->cut.size();
    }
    return kept;
}
