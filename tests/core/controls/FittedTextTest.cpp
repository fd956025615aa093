/*
 * Checks how GraphicsUtils::DrawString places, wraps and shortens a text in a box, by comparing
 * pictures. drawn() paints through DrawString, expected() paints plain lines at positions the test
 * worked out, and the two images must be equal pixel for pixel. Positions are computed from the
 * font's own metrics, since widths depend on the font in use.
 */
#include "core/controls/GraphicsUtils.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Draws texts the way DrawString is expected to, to compare pictures.
struct Line
{
    QString text;
    int x = 0;
    int baseline = 0;
};

class FittedText : public testing::Test
{
protected:
    // The pixel size has to be set before lineHeight is read, or the height would be that of the
    // font's default size.
    FittedText()
    {
        font.setPixelSize(12);
        lineHeight = metrics().height();
    }

    QFontMetrics metrics() const { return QFontMetrics(font); }
    int width(const QString &text) const { return metrics().horizontalAdvance(text); }

    QImage blank() const
    {
        QImage image(300, 120, QImage::Format_ARGB32);
        image.fill(Qt::white);
        return image;
    }
    // Same canvas, font and pen as expected(), so a difference can only come from where and what
    // DrawString paints. The y given here is the baseline of the first line, not the top of the
    // box.
    QImage drawn(const QString &text, int x, int y, int w, int h, int mode) const
    {
        QImage image = blank();
        QPainter g(&image);
        g.setFont(font);
        g.setPen(Qt::black);
        GraphicsUtils::DrawString(g, text, x, y, w, h, mode);
        return image;
    }
    QImage expected(const QList<Line> &lines) const
    {
        QImage image = blank();
        QPainter g(&image);
        g.setFont(font);
        g.setPen(Qt::black);
        for (const Line &line : lines)
            g.drawText(line.x, line.baseline, line.text);
        return image;
    }

    QFont font = QFont(QStringLiteral("DejaVu Sans"));
    int lineHeight = 0;
};

TEST_F(FittedText, EmptyTextDrawsNothing)
{
    EXPECT_EQ(drawn(QString(), 10, 20, 100, 40, 0), blank());
}

TEST_F(FittedText, ANarrowTextIsPlacedByItsMode)
{
    const QString text = QStringLiteral("Rent");
    const int w = 120;
    // x is where the text must begin in a box from 10 to 130. For a text 27 wide, mode 1 centres
    // it at int(10 + 60 - 13.5) = 56 and mode -1 ends it one unit before the right edge, at 102.
    // Mode 2 starts at 0 and ignores the box's left edge.
    struct Case
    {
        int mode;
        int x;
    };
    for (const Case c :
         {Case {0, 10 + 1}, Case {10, 10 + 1}, Case {1, int(10 + w / 2.0 - width(text) / 2.0)},
          Case {-1, 10 + w - width(text) - 1}, Case {2, 0}}) {
        EXPECT_EQ(drawn(text, 10, 30, w, lineHeight, c.mode), expected({{text, c.x, 30}}))
            << "mode " << c.mode;
    }
}

TEST_F(FittedText, OneLineModeShortensWithAnEllipsisToFit)
{
    const QString text = QStringLiteral("Groceries from the market on Saturday");
    const int w = 120;
    // The loop below chops at least one character, so it gives the right answer only for a text
    // that is too wide to begin with.
    ASSERT_GT(width(text), w);
    QString start = text;
    do
        start.chop(1);
    while (width(start + QStringLiteral("...")) + 3 > w);
    const QString shown = start + QStringLiteral("...");
    EXPECT_EQ(drawn(text, 5, 30, w, 3 * lineHeight, 10), expected({{shown, 6, 30}}));
    // Follows from the loop: the shown text is at most 117 wide, so from 6 it ends by 123, inside
    // the box's edge at 125.
    EXPECT_LE(6 + width(shown), 5 + w);
    // A text that fits is left alone; paragraphs are joined by spaces.
    EXPECT_EQ(drawn(QStringLiteral("Tea\nMilk"), 5, 30, w, 3 * lineHeight, 10),
              expected({{QStringLiteral("Tea Milk"), 6, 30}}));
}

TEST_F(FittedText, WrapsAtSpacesAndCutsAWordWiderThanTheBox)
{
    const QString first = QStringLiteral("Electricity");
    const QString second = QStringLiteral("bill");
    const int w = width(first) + 4;
    // Makes sure both words cannot share a line; otherwise no wrap would take place.
    ASSERT_GT(width(first + QStringLiteral(" ") + second), w + 1);
    EXPECT_EQ(drawn(first + QStringLiteral(" ") + second, 0, 20, w, 2 * lineHeight, 0),
              expected({{first, 1, 20}, {second, 1, 20 + lineHeight}}));

    // One word, cut into pieces each fitting with one unit to spare.
    const QString word = QStringLiteral("Superannuation");
    // Just over half the word, so it needs at least two pieces: a word 90 wide gives a box of 47
    // and pieces of at most 46.
    const int narrow = width(word) / 2 + 2;
    QList<Line> pieces;
    QString rest = word;
    int baseline = 20;
    while (!rest.isEmpty()) {
        QString piece = rest;
        // Keeps at least one character, so the outer loop moves forward even if a single letter is
        // wider than the box.
        while (piece.size() > 1 && width(piece) + 1 > narrow)
            piece.chop(1);
        pieces.append({piece, 1, baseline});
        baseline += lineHeight;
        rest = rest.mid(piece.size());
    }
    ASSERT_GE(pieces.size(), 2);
    EXPECT_EQ(drawn(word, 0, 20, narrow, 2 * lineHeight, 0), expected(pieces));
}

TEST_F(FittedText, ParagraphsTakeALineEachAndAnEmptyOneNone)
{
    // Water stands one line below Rent, not two: the empty paragraph between them takes no room.
    EXPECT_EQ(
        drawn(QStringLiteral("Rent\n\nWater"), 0, 20, 200, 4 * lineHeight, 0),
        expected({{QStringLiteral("Rent"), 1, 20}, {QStringLiteral("Water"), 1, 20 + lineHeight}}));
}

TEST_F(FittedText, ATextTooLongForTheBoxLosesWholeWordsFromTheEnd)
{
    // Two lines' worth of box, four lines' worth of words: what does not fit
    // the budget of two lines is dropped before the layout.
    const QString text = QStringLiteral("one two three four five six seven eight nine ten");
    const int w = width(QStringLiteral("one two three")) + 2;
    const qint64 budget = qint64(w) * (2 + 1); // the rounded lines plus one paragraph
    QString kept = text;
    // Drops the last word with the space before it until 10 units are spare. With w = 80 the
    // budget is 240, and what is kept is at most 230 wide.
    while (width(kept) + 10 > budget)
        kept.truncate(kept.lastIndexOf(QLatin1Char(' ')));
    ASSERT_NE(kept, text);
    EXPECT_EQ(drawn(text, 0, 20, w, 2 * lineHeight, 0), drawn(kept, 0, 20, w, 2 * lineHeight, 0));
    // The same text in a box six lines high gives another picture, which shows that the height
    // caused the loss and not the width.
    EXPECT_NE(drawn(text, 0, 20, w, 2 * lineHeight, 0), drawn(text, 0, 20, w, 6 * lineHeight, 0));
}

TEST_F(FittedText, ABoxOneLineHighStillTakesATextTwiceItsWidth)
{
    const QString text = QStringLiteral("abcd efgh");
    // Half the text's width rounded up, plus 3: a text 60 wide gives 33, too narrow for one line
    // while two such widths, 66, cover it.
    const int w = (width(text) + 1) / 2 + 3;
    ASSERT_LE(width(QStringLiteral("abcd")) + 2, w);
    // Not shortened: the whole text comes out, over several lines.
    const QImage image = drawn(text, 0, 20, w, lineHeight, 0);
    // A box ten lines high gives the same picture, so the second line is drawn although it lies
    // outside a box one line high.
    EXPECT_EQ(image, drawn(text, 0, 20, w, 10 * lineHeight, 0));
    EXPECT_EQ(
        image,
        expected({{QStringLiteral("abcd"), 1, 20}, {QStringLiteral("efgh"), 1, 20 + lineHeight}}));
}

} // namespace
