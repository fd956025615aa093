#pragma once

#include <QFont>
#include <QHash>
#include <QRect>
#include <QStaticText>
#include <QString>

#include <vector>

class QPainter;

// Texts cut to a width in a painter's font, as QFontMetrics::elidedText cuts
// them (on the right, with an ellipsis): a text that fits comes back as it is.
// Most texts of a grid fit and most repeat (a category, a payment, the dates
// of a month), so each text's width, and the cut text for the last width it
// did not fit, are worked out once per font and resolution instead of the
// text being laid out again at every paint. A text is laid out once, whether
// first measured or first drawn: its glyphs are kept for draw() and its width
// is read from that layout. A grid's cells may take turns in a few fonts
// (bold total rows, a date column's own style), so the texts of the last few
// fonts are kept.
class FittingTexts
{
public:
    QString fitted(const QString &text, const QPainter &painter, int width);
    // Paints the text on one line, cut to the rectangle's width, where
    // QPainter::drawText with these alignment flags puts it.
    void draw(QPainter &painter, const QRect &rect, Qt::Alignment alignment, const QString &text);
    // The characters of the texts kept with their measures.
    qsizetype keptCharacters() const;

private:
    struct Measured
    {
        qreal width = 0;
        int cutFor = -1; // the width cut was made for; -1: none yet
        QString cut;
        QStaticText whole; // laid out once drawn
        QStaticText cutShown;
        qreal cutWidth = 0;
    };

    struct Table
    {
        QFont font;
        int dpi = 0;
        QHash<QString, Measured> texts; // used last
        QHash<QString, Measured> older; // used before, kept until texts fills up again
        // Where a line of text starts below the top of its rectangle, and its height.
        qreal lineTop = 0;
        qreal lineHeight = 0;
    };
    Table &tableFor(const QPainter &painter);
    Measured &measured(Table &table, const QString &text, const QPainter &painter);
    // The cut form of a measured text for that width.
    void cutFor(Measured &measured, const QString &text, const QPainter &painter, int width);
    // The fonts used last first.
    std::vector<Table> m_tables;
};
