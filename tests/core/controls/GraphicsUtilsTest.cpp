/*
 * Checks the drawing helpers of GraphicsUtils by painting on small white images and reading the
 * pixels back: dashed lines, gradients, and the rounded label, which comes back as an image of its
 * own. blackRows() and blackColumns() turn a line of pixels into a list of positions, so an
 * expected dash pattern can be written as plain numbers.
 */
#include "core/controls/GraphicsUtils.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

QImage whiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

// Rows of column x that are black.
QList<int> blackRows(const QImage &image, int x)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixelColor(x, y) == QColor(Qt::black))
            rows.append(y);
    }
    return rows;
}

// Columns of row y that are exactly black; a smoothed, greyish pixel does not count.
QList<int> blackColumns(const QImage &image, int y)
{
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) == QColor(Qt::black))
            columns.append(x);
    }
    return columns;
}

// A canvas of 16 by 16 leaves room past the end points used here, so a dash that runs beyond the
// end shows up in the result.
QImage dashed(int x1, int y1, int x2, int y2, int dash)
{
    QImage image = whiteImage(16, 16);
    QPainter g(&image);
    g.setPen(Qt::black);
    GraphicsUtils::DrawDashedLine(g, x1, y1, x2, y2, dash);
    return image;
}

TEST(DashedLine, VerticalDashesStartEveryTwoDashesAndTheLastIsWhole)
{
    // Dashes begin every 4 rows, at 0, 4 and 8, and each covers 2 rows; the next would begin at
    // 12, past the end at 10.
    const QImage image = dashed(0, 0, 0, 10, 2);
    EXPECT_EQ(blackRows(image, 0), QList<int>({0, 1, 4, 5, 8, 9}));
    EXPECT_TRUE(blackRows(image, 1).isEmpty()); // one pen width
    // The last dash starts at the end point and reaches past it.
    EXPECT_EQ(blackRows(dashed(3, 2, 3, 6, 2), 3), QList<int>({2, 3, 6, 7}));
}

TEST(DashedLine, HorizontalDashesFollowThePenWidth)
{
    QImage image = whiteImage(16, 16);
    QPainter g(&image);
    g.setPen(QPen(Qt::black, 2));
    // Dashes of 3 begin every 6 columns, at 1 and 7. The pen of width 2 covers row 3 and the row
    // below it.
    GraphicsUtils::DrawDashedLine(g, 1, 3, 9, 3, 3);
    g.end();
    EXPECT_EQ(blackColumns(image, 3), QList<int>({1, 2, 3, 7, 8, 9}));
    EXPECT_EQ(blackColumns(image, 4), QList<int>({1, 2, 3, 7, 8, 9}));
    EXPECT_TRUE(blackColumns(image, 5).isEmpty());
}

TEST(DashedLine, DrawsNothingForSlantedBackwardsOrEmptyDashes)
{
    const QImage blank = whiteImage(16, 16);
    struct Case
    {
        int x1, y1, x2, y2, dash;
    };
    // One slanted line, one running upwards, one running to the left, then dashes of zero or less
    // in both directions. Each must leave the canvas untouched.
    for (const Case c : {Case {0, 0, 5, 5, 2}, Case {0, 10, 0, 0, 2}, Case {10, 0, 0, 0, 2},
                         Case {0, 0, 0, 10, 0}, Case {0, 0, 0, 10, -2}, Case {0, 0, 10, 0, 0}}) {
        EXPECT_EQ(dashed(c.x1, c.y1, c.x2, c.y2, c.dash), blank)
            << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2 << " dash " << c.dash;
    }
    // A single point counts as vertical: one dash.
    EXPECT_EQ(blackRows(dashed(4, 4, 4, 4, 2), 4), QList<int>({4, 5}));
}

TEST(Gradient, StepsFromTheTopColourTowardsTheBottomColour)
{
    QImage image = whiteImage(6, 8);
    QPainter g(&image);
    GraphicsUtils::FillRectGradient(g, 1, 2, 3, 4, Qt::white, Qt::black);
    g.end();
    // The top row has the last colour passed, black, and the rows below move towards the first,
    // white, in quarters of 255 rounded down: 0, 63, 127, 191. White itself is not reached within
    // the 4 rows.
    const QList<int> greys {0, 63, 127, 191};
    for (int r = 0; r < 4; ++r) {
        for (int x = 1; x <= 3; ++x)
            EXPECT_EQ(image.pixelColor(x, 2 + r), QColor(greys[r], greys[r], greys[r])) << r;
        EXPECT_EQ(image.pixelColor(0, 2 + r), QColor(Qt::white));
        EXPECT_EQ(image.pixelColor(4, 2 + r), QColor(Qt::white));
    }
    // The rectangle covers columns 1 to 3 and rows 2 to 5, so rows 1 and 6 must stay white.
    EXPECT_EQ(image.pixelColor(2, 1), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(2, 6), QColor(Qt::white));
}

TEST(Gradient, NegativeHeightFillsUpwardsAndEmptySizesDrawNothing)
{
    QImage image = whiteImage(4, 30);
    QPainter g(&image);
    // From y = 25 a height of -20 fills rows 5 to 24; row 25 itself stays white. Both colours are
    // black so that blackRows() can find every filled row.
    GraphicsUtils::FillRectGradient(g, 0, 25, 2, -20, Qt::black, Qt::black);
    g.end();
    EXPECT_EQ(blackRows(image, 0), [] {
        QList<int> rows;
        for (int y = 5; y < 25; ++y)
            rows.append(y);
        return rows;
    }());

    QImage blank = whiteImage(4, 4);
    QPainter h(&blank);
    GraphicsUtils::FillRectGradient(h, 0, 0, 0, 4, Qt::black, Qt::black);
    GraphicsUtils::FillRectGradient(h, 0, 0, 4, 0, Qt::black, Qt::black);
    h.end();
    EXPECT_EQ(blank, whiteImage(4, 4));
}

TEST(RoundedLabel, IsFivePixelsWiderThanItsTextWithTransparentCorners)
{
    // Must match the name, size and bold flag passed to the label below, because the expected
    // width is measured with this font.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    font.setBold(true);
    const QString text = QStringLiteral("SCHED");
    const QImage label = GraphicsUtils::DrawStringInRoundedRect(
        text, 0, QColor(200, 0, 0), Qt::white, QStringLiteral("DejaVu Sans"), 10, true);
    EXPECT_EQ(label.width(), QFontMetrics(font).horizontalAdvance(text) + 5);
    EXPECT_GE(label.height(), QFontMetrics(font).height());
    const int right = label.width() - 1;
    const int bottom = label.height() - 1;
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
        EXPECT_EQ(label.pixelColor(corner).alpha(), 0) << corner.x() << "," << corner.y();
    // Column 1 at half height lies left of the text and away from the corners, so it shows the
    // bare fill.
    EXPECT_EQ(label.pixelColor(1, label.height() / 2), QColor(200, 0, 0));
    bool textDrawn = false;
    // One pixel of pure white is enough: smoothed edges mix the text colour with the red fill.
    for (int x = 2; x < right; ++x) {
        for (int y = 0; y < label.height(); ++y)
            textDrawn = textDrawn || label.pixelColor(x, y) == QColor(Qt::white);
    }
    EXPECT_TRUE(textDrawn);
}

TEST(PlatformFontSize, IsTheSizeItself)
{
    // The size passes through unchanged, with no scaling for the platform.
    EXPECT_EQ(GraphicsUtils::GetPlatformFontSize(12), 12);
}

} // namespace
