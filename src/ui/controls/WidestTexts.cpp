#include "ui/controls/WidestTexts.h"

#include <QFontMetrics>

#include <algorithm>

int WidestTexts::of(const QStringList &texts, const QFont &font)
{
    auto measured = std::find_if(m_widest.begin(), m_widest.end(),
                                 [&font](const auto &entry) { return entry.first == font; });
    if (measured == m_widest.end()) {
        m_widest.append({font, {}});
        measured = m_widest.end() - 1;
    }
    QHash<QStringList, int> &ofFont = measured->second;
    const auto known = ofFont.constFind(texts);
    if (known != ofFont.cend())
        return known.value();
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString &text : texts)
        widest = qMax(widest, metrics.horizontalAdvance(text));
    ofFont.insert(texts, widest);
    return widest;
}
