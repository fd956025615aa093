#include "ui/controls/FittingTexts.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Texts measured before stand for as many as a few screens of rows: this
// many of the texts used last, and up to as many used before them.
constexpr qsizetype kMeasured = 2048;
constexpr size_t kFonts = 4;

// A text laid out once, to be drawn: its width is the laid-out line's.
QStaticText laidOut(const QString &text, const QPainter &painter)
{
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    laid.prepare(painter.transform(), painter.font());
    return laid;
}

} // namespace

FittingTexts::Table &FittingTexts::tableFor(const QPainter &painter)
{
    const int dpi = painter.device() != nullptr ? painter.device()->logicalDpiY() : 0;
    const auto same = std::find_if(m_tables.begin(), m_tables.end(), [&](const Table &table) {
        return table.dpi == dpi && table.font == painter.font();
    });
    if (same == m_tables.end()) {
        if (m_tables.size() >= kFonts)
            m_tables.pop_back();
        const QFontMetricsF metrics(painter.fontMetrics());
        // As drawText sets a line: its top on a whole pixel below the leading.
        const qreal lineTop = std::ceil(metrics.leading());
        m_tables.insert(m_tables.begin(),
                        Table {painter.font(),
                               dpi,
                               {},
                               {},
                               lineTop,
                               lineTop + metrics.ascent() + metrics.descent()});
    } else {
        std::rotate(m_tables.begin(), same, same + 1);
    }
    Table &table = m_tables.front();
    // The texts used since the older ones were set aside are kept; the ones
    // not used since go (screens laid out ahead must not push out the one shown).
    if (table.texts.size() >= kMeasured)
        table.older = std::exchange(table.texts, {});
    return table;
}

FittingTexts::Measured &FittingTexts::measured(Table &table, const QString &text,
                                               const QPainter &painter)
{
    // A text is shaped once, for its width and its glyphs, whether it is
    // first measured or first drawn: one width, whichever comes first (a
    // line of glyphs from fallback fonts can be a pixel wider than its
    // advance), and most paints find it kept.
    auto at = table.texts.find(text);
    if (at == table.texts.end()) {
        if (table.older.contains(text))
            return *table.texts.insert(text, table.older.take(text));
        Measured laid;
        laid.whole = laidOut(text, painter);
        laid.width = laid.whole.size().width();
        at = table.texts.insert(text, laid);
    }
    return *at;
}

void FittingTexts::cutFor(Measured &measured, const QString &text, const QPainter &painter,
                          int width)
{
    if (measured.cutFor == width)
        return;
    measured.cut = painter.fontMetrics().elidedText(text, Qt::ElideRight, width);
    measured.cutFor = width;
    measured.cutShown = QStaticText();
}

QString FittingTexts::fitted(const QString &text, const QPainter &painter, int width)
{
    Measured &at = measured(tableFor(painter), text, painter);
    // Eliding leaves a text that fits as it is: the width it compares with.
    if (at.width <= width)
        return text;
    cutFor(at, text, painter, width);
    return at.cut;
}

void FittingTexts::draw(QPainter &painter, const QRect &rect, Qt::Alignment alignment,
                        const QString &text)
{
    if (text.isEmpty())
        return;
    Table &table = tableFor(painter);
    Measured &at = measured(table, text, painter);
    const QStaticText *shown = &at.whole;
    qreal width = at.width;
    if (at.width > rect.width()) {
        cutFor(at, text, painter, rect.width());
        if (at.cutShown.text().isEmpty() && !at.cut.isEmpty()) {
            at.cutShown = laidOut(at.cut, painter);
            at.cutWidth = at.cutShown.size().width();
        }
        shown = &at.cutShown;
        width = at.cutWidth;
    }
    if (shown->text().isEmpty())
        return;
    qreal x = rect.x();
    if (alignment & Qt::AlignRight)
        x += rect.width() - width;
    else if (alignment & Qt::AlignHCenter)
        x += (rect.width() - width) / 2;
    qreal y = rect.y() + table.lineTop;
    if (alignment & Qt::AlignVCenter)
        y += (rect.height() - table.lineHeight) / 2;
    else if (alignment & Qt::AlignBottom)
        y += rect.height() - table.lineHeight;
    painter.drawStaticText(QPointF(x, y), *shown);
}

qsizetype FittingTexts::keptCharacters() const
{
    qsizetype kept = 0;
    for (const Table &table : m_tables) {
        for (const auto *texts : {&table.texts, &table.older}) {
            for (auto at = texts->cbegin(); at != texts->cend(); ++at)
                kept += at.key().size() + at->cut.size();
        }
    }
    return kept;
}
