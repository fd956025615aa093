/*
 * Lays out the credits once on a tall off-screen image, then cuts canvas-sized frames from it as
 * they scroll. render measures the text, sizes and fills the image, draws the parsed lines
 * downwards and builds the fade mask. drawFrame changes none of that state: it copies the rows
 * that a given ypos brings into view and blends them into the background through the mask. It
 * therefore needs a picture that came from render.
 */
#include "core/about/CreditsPicture.h"

#include "core/about/CreditsFade.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

namespace {

// Tall enough for any credits; bounds the measuring rectangle only.
constexpr int kMeasureHeight = 1 << 20;

// The rectangle's width forces the wrapping, and the height of the bounding box is the space the
// wrapped text takes.
int wrappedHeight(const QFontMetrics &metrics, const QString &text, int width)
{
    return metrics.boundingRect(QRect(0, 0, width, kMeasureHeight), Qt::TextWordWrap, text)
        .height();
}

QFont styled(QFont font, const CreditsMarkup::Line &line)
{
    font.setBold(line.bold);
    font.setItalic(line.italic);
    font.setUnderline(line.underline);
    return font;
}

Qt::Alignment horizontal(int alignment)
{
    switch (alignment) {
    case CreditsMarkup::Centred:
        return Qt::AlignHCenter;
    case CreditsMarkup::Right:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

// Left-aligned text starts one pixel in, right-aligned text ends one pixel in.
int nudge(int alignment)
{
    return alignment == CreditsMarkup::Left ? 1 : alignment == CreditsMarkup::Right ? -1 : 0;
}

// Alpha 255 gives over, 0 gives under. Adding 127 rounds the division to the nearest value: over
// 100, under 0, alpha 129 is 12900 / 255 = 50.6 and yields 51, where plain integer division would
// give 50.
int blend(int over, int under, int alpha)
{
    return (over * alpha + under * (255 - alpha) + 127) / 255;
}

} // namespace

CreditsPicture CreditsPicture::render(const Settings &settings)
{
    CreditsPicture picture;
    // At least one pixel each way, so that an empty canvas size still gives a valid image to paint
    // on.
    const int width = qMax(settings.canvasSize.width(), 1);
    const int height = qMax(settings.canvasSize.height(), 1);
    picture.m_canvasSize = QSize(width, height);
    picture.m_background = settings.backColor;

    // Measured on a picture's own metrics, as the drawing will be.
    const QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    const QFontMetrics plain(settings.font, &probe);
    picture.m_lineHeight = plain.height();
    QString wholeText = settings.credits;
    // Carriage returns become line feeds so that the measuring breaks the text where the parser
    // splits it.
    wholeText.replace(QRegularExpression(QStringLiteral("\r\n|\r")), QStringLiteral("\n"));
    picture.m_textHeight = wrappedHeight(plain, wholeText, width);

    picture.m_image =
        QImage(width, 2 * height + picture.m_textHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so the fill must precede any drawing.
    picture.m_image.fill(settings.backColor);

    QPainter painter(&picture.m_image);
    painter.setPen(settings.fontColor);
    int baseline = height + picture.m_lineHeight;
    for (const CreditsMarkup::Line &line : CreditsMarkup::Parse(settings.credits)) {
        // The advance starts as the plain line height and stays so for a line with no text left
        // once its tags are gone.
        PlacedLine placed {line, baseline, picture.m_lineHeight};
        if (!line.text.isEmpty()) {
            const QFont font = styled(settings.font, line);
            const QFontMetrics metrics(font, &picture.m_image);
            const int top = baseline - metrics.ascent();
            painter.setFont(font);
            painter.drawText(
                QRect(nudge(line.alignment), top, width, qMax(picture.m_image.height() - top, 1)),
                int(horizontal(line.alignment) | Qt::AlignTop | Qt::TextWordWrap), line.text);
            placed.advance = wrappedHeight(metrics, line.text, width);
        }
        picture.m_lines.append(placed);
        baseline += placed.advance;
    }
    // The painter has to let go of the image before the picture that owns it is returned.
    painter.end();

    picture.m_fadeMask = CreditsFade::Mask(width, height, settings.fadeHeight);
    return picture;
}

void CreditsPicture::drawFrame(QImage &frame, int ypos) const
{
    const int width = m_canvasSize.width();
    const int height = m_canvasSize.height();
    if (frame.size() != m_canvasSize || frame.format() != QImage::Format_RGB32)
        frame = QImage(width, height, QImage::Format_RGB32);

    const QRgb back = m_background.rgb();
    for (int row = 0; row < height; ++row) {
        auto *out = reinterpret_cast<QRgb *>(frame.scanLine(row));
        // Turns a canvas row into a picture row: with ypos -30, canvas row 5 shows picture row 35.
        // Rows outside the picture get the bare background.
        const int source = row - ypos;
        if (source < 0 || source >= m_image.height()) {
            std::fill_n(out, width, back);
            continue;
        }
        const int alpha = *m_fadeMask.constScanLine(row);
        const auto *in = reinterpret_cast<const QRgb *>(m_image.constScanLine(source));
        for (int x = 0; x < width; ++x) {
            // The picture is opaque (filled with the background first), so
            // its premultiplied channels are the plain ones.
            out[x] = qRgb(blend(qRed(in[x]), qRed(back), alpha),
                          blend(qGreen(in[x]), qGreen(back), alpha),
                          blend(qBlue(in[x]), qBlue(back), alpha));
        }
    }
}
