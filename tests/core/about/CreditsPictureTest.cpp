/*
 * Renders credits text to an image and checks it by looking for ink, meaning any pixel that is not
 * pure white. The tests compare the line positions the picture reports with the rows and columns
 * where ink is found. Expected sizes come from font metrics rather than fixed numbers, because
 * they depend on the font in use. The last two tests draw single frames at chosen scroll
 * positions.
 */
#include "core/about/CreditsPicture.h"
#include "core/about/CreditsFade.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <optional>

namespace {

QFont testFont(int pixelSize = 12)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    return font;
}

CreditsPicture render(const QString &credits, QSize canvas = {200, 40}, QFont font = testFont())
{
    CreditsPicture::Settings settings;
    settings.credits = credits;
    settings.font = font;
    settings.canvasSize = canvas;
    return CreditsPicture::render(settings);
}

bool isBackground(QRgb pixel)
{
    // The grey value reaches 255 only when red, green and blue are all 255, so faint edge pixels
    // of smoothed letters count as ink.
    return qGray(pixel) == 255;
}

// Columns of ink between two rows, or nothing when the rows are blank.
std::optional<std::pair<int, int>> inkColumns(const QImage &image, int top, int bottom)
{
    // The bottom row is excluded, while both returned columns are included. These start values let
    // the first ink pixel set both, and right still at −1 means no ink.
    int left = image.width();
    int right = -1;
    for (int y = qMax(top, 0); y < qMin(bottom, image.height()); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!isBackground(image.pixel(x, y))) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    if (right < 0)
        return std::nullopt;
    return std::make_pair(left, right);
}

int plainLineHeight(const QFont &font)
{
    // Measures for an image as the paint device, as the picture is one too, so the resolution of a
    // screen does not enter the height.
    const QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    return QFontMetrics(font, &probe).height();
}

TEST(CreditsPicture, BlankCanvasAboveAndBelowTheText)
{
    const CreditsPicture picture = render(QStringLiteral("<CENTER>First\r\rThird</CENTER>"));
    const int L = plainLineHeight(testFont());
    EXPECT_EQ(picture.lineHeight(), L);
    EXPECT_EQ(picture.textHeight(), 3 * L);
    EXPECT_EQ(picture.image().size(), QSize(200, 2 * 40 + 3 * L));

    ASSERT_EQ(picture.lines().size(), 3);
    // With a line height of 14 the first baseline is 54 and the third 82, in an image 2 * 40 + 3 *
    // 14 = 122 rows high.
    EXPECT_EQ(picture.lines()[0].baseline, 40 + L);
    // The empty line draws nothing and moves the next one down by one line.
    EXPECT_EQ(picture.lines()[1].advance, L);
    EXPECT_EQ(picture.lines()[2].baseline, 40 + 3 * L);

    EXPECT_FALSE(inkColumns(picture.image(), 0, 40)) << "first canvas height must stay blank";
    EXPECT_TRUE(inkColumns(picture.image(), 40, 40 + 2 * L));
    EXPECT_FALSE(inkColumns(picture.image(), 40 + 3 * L + L, picture.image().height()));
}

TEST(CreditsPicture, LongLineWrapsWithinTheCanvasAndPushesTheNextDown)
{
    const QString words = QStringLiteral("one two three four five six seven eight nine ten");
    const CreditsPicture picture = render(words + QStringLiteral("\rnext"), {120, 30});
    const int L = picture.lineHeight();
    ASSERT_EQ(picture.lines().size(), 2);
    const auto &wrapped = picture.lines()[0];
    EXPECT_GE(wrapped.advance, 3 * L);
    EXPECT_EQ(wrapped.advance % L, 0);
    EXPECT_EQ(picture.lines()[1].baseline, wrapped.baseline + wrapped.advance);

    const QFontMetrics metrics(testFont(), &picture.image());
    // The picture reports baselines while inkColumns takes rows, so the ascent leads back to the
    // top of the first wrapped row; each further row starts L lower.
    const int top = wrapped.baseline - metrics.ascent();
    // Every wrapped row holds ink, all of it inside the canvas width.
    for (int row = 0; row < wrapped.advance / L; ++row) {
        const auto ink = inkColumns(picture.image(), top + row * L, top + (row + 1) * L);
        ASSERT_TRUE(ink) << "wrapped row " << row;
        EXPECT_LT(ink->second, 120);
    }
    // The next line's ink lies in the row right below them.
    EXPECT_TRUE(inkColumns(picture.image(), top + wrapped.advance, top + wrapped.advance + L));
    EXPECT_FALSE(inkColumns(picture.image(), top + wrapped.advance + L, picture.image().height()));
}

TEST(CreditsPicture, LinesSitLeftCentredOrRightAsTheirMarkupSays)
{
    const int width = 300;
    const CreditsPicture picture =
        render(QStringLiteral("Left\r<CENTER>Middle</CENTER>\r<ALIGN=RIGHT>Right"), {width, 30});
    const QFontMetrics metrics(testFont(), &picture.image());
    auto lineInk = [&](int index) {
        const int baseline = picture.lines()[index].baseline;
        return inkColumns(picture.image(), baseline - metrics.ascent(),
                          baseline + metrics.descent());
    };
    const auto left = lineInk(0);
    const auto middle = lineInk(1);
    const auto right = lineInk(2);
    ASSERT_TRUE(left && middle && right);
    // The few pixels of tolerance leave room for the blank space a glyph carries at its sides; at
    // a width of 300 the right ink must end in columns 296 to 299.
    EXPECT_LE(left->first, 3);
    EXPECT_NEAR((middle->first + middle->second) / 2.0, width / 2.0, 3.0);
    EXPECT_GE(right->second, width - 4);
    EXPECT_LT(right->second, width);
}

TEST(CreditsPicture, TagsStyleTheLineAndDoNotShow)
{
    // Letter case and a missing closing tag make no difference to the drawing.
    EXPECT_EQ(render(QStringLiteral("<B>Hello</B>")).image(),
              render(QStringLiteral("<b>Hello")).image());

    const QFont plainFont = testFont();
    QFont boldFont = testFont();
    boldFont.setBold(true);
    const QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    const QRect boldInk = QFontMetrics(boldFont, &probe).tightBoundingRect(QStringLiteral("Hello"));
    const QRect plainInk =
        QFontMetrics(plainFont, &probe).tightBoundingRect(QStringLiteral("Hello"));
    ASSERT_GT(boldInk.width(), plainInk.width());

    auto inkWidth = [](const CreditsPicture &picture) {
        const auto ink = inkColumns(picture.image(), 0, picture.image().height());
        // Both columns are included, hence the + 1: ink from 10 to 39 is 30 wide.
        return ink ? ink->second - ink->first + 1 : 0;
    };
    // Only "Hello" is drawn, in bold: the tags do not show.
    EXPECT_NEAR(inkWidth(render(QStringLiteral("<B>Hello</B>"))), boldInk.width(), 2);
    EXPECT_NEAR(inkWidth(render(QStringLiteral("Hello"))), plainInk.width(), 2);

    // Underline: ink below the baseline where the plain word has none.
    const CreditsPicture underlined = render(QStringLiteral("<u>Hello"));
    const CreditsPicture plain = render(QStringLiteral("Hello"));
    const int baseline = plain.lines()[0].baseline;
    const int below = QFontMetrics(plainFont, &probe).descent();
    // No letter of "Hello" goes below the baseline, so ink there can only come from the underline.
    EXPECT_FALSE(inkColumns(plain.image(), baseline + 1, baseline + below + 1));
    EXPECT_TRUE(inkColumns(underlined.image(), baseline + 1, baseline + below + 1));
}

TEST(CreditsPicture, TextHeightCountsTagsInPlainStyle)
{
    // Measured with its tag the line wraps; drawn without it, it does not.
    const QFont font = testFont();
    const QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    const QFontMetrics metrics(font, &probe);
    const QString text = QStringLiteral("abc def");
    // Wide enough for the text alone, with 4 pixels to spare, but too narrow once the tag is
    // counted as text, which the assertion below makes sure of.
    const int width = metrics.horizontalAdvance(text) + 4;
    ASSERT_LT(width, metrics.horizontalAdvance(QStringLiteral("<ALIGN=RIGHT>abc def")));

    const CreditsPicture picture =
        render(QStringLiteral("<ALIGN=RIGHT>") + text, {width, 20}, font);
    const int L = picture.lineHeight();
    EXPECT_EQ(picture.textHeight(), 2 * L);
    // The image takes its height from the two measured lines although the drawn line advances by
    // one, so an extra blank line follows the text.
    EXPECT_EQ(picture.image().height(), 2 * 20 + 2 * L);
    EXPECT_EQ(picture.lines()[0].advance, L);
}

TEST(CreditsPicture, FrameFadesTheCreditsIntoTheBackgroundRowByRow)
{
    // A full block glyph taller than the canvas gives solid ink under every row.
    const QSize canvas(100, 68);
    const CreditsPicture picture = render(QStringLiteral("\u2588"), canvas, testFont(160));
    const QImage &image = picture.image();
    int runStart = -1;
    // Finds the first row from which column 20 stays pure black for at least a canvas height.
    // Drawn at −runStart, the frame then has solid ink under every row, and its grey depends on
    // the mask alone.
    for (int y = 0; y < image.height() && runStart < 0; ++y) {
        int run = 0;
        while (y + run < image.height() && qGray(image.pixel(20, y + run)) == 0)
            ++run;
        if (run >= canvas.height())
            runStart = y;
    }
    ASSERT_GE(runStart, 0) << "no solid ink as tall as the canvas";

    QImage frame;
    picture.drawFrame(frame, -runStart);
    ASSERT_EQ(frame.size(), canvas);
    const QImage mask = CreditsFade::Mask(canvas.width(), canvas.height(), 16);
    for (int row = 0; row < canvas.height(); ++row) {
        const int alpha = mask.constScanLine(row)[0];
        // Adding 127 rounds the division to the nearest value: in row 8 alpha is 127, giving (255
        // * 128 + 127) / 255 = 128.
        const int expected = (255 * (255 - alpha) + 127) / 255; // black over white
        ASSERT_EQ(qGray(frame.pixel(20, row)), expected) << "row " << row;
    }
    EXPECT_EQ(frame.pixel(20, 0), qRgb(255, 255, 255));
    EXPECT_EQ(frame.pixel(20, 34), qRgb(0, 0, 0));
}

TEST(CreditsPicture, FirstFrameIsEmptyAndTheTextScrollsIntoIt)
{
    const CreditsPicture picture = render(QStringLiteral("<CENTER><B>Fundlark\rThanks"), {200, 40});
    QImage frame;
    picture.drawFrame(frame, 0);
    EXPECT_FALSE(inkColumns(frame, 0, frame.height()));

    // Text under the canvas once the picture has moved up past the blank rows.
    picture.drawFrame(frame, -(40 + picture.lineHeight() / 2));
    // At a line height of 14 the position is −47, so the frame shows picture rows 47 to 86, with
    // the first baseline at 54.
    EXPECT_TRUE(inkColumns(frame, 0, frame.height()));
}

} // namespace
