/*
 * Paints three pictures of fixed pixel size with QPainter, sharing one ink and one pale colour.
 * Two start from a transparent image, so the area around their rounded shapes stays clear; the
 * splash fills its whole area with a gradient instead. Each call builds a new image.
 */
#include "ui/about/AboutPlaceholders.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

const QColor kInk(0x2f, 0x4f, 0x6f);
const QColor kPale(0xe4, 0xee, 0xf6);

QImage transparent(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A QImage created by size has uninitialised pixels; without this fill the unpainted corners
    // would show random data.
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QImage AboutPlaceholders::appIcon()
{
    QImage image = transparent(64, 64);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawRoundedRect(QRectF(4, 4, 56, 56), 12, 12);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(36);
    painter.setFont(font);
    // Text is drawn with the pen, which was switched off for the borderless square.
    painter.setPen(Qt::white);
    painter.drawText(QRect(4, 4, 56, 56), Qt::AlignCenter, QStringLiteral("F"));
    return image;
}

QImage AboutPlaceholders::splashScreen()
{
    QImage image(440, 210, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, 210);
    gradient.setColorAt(0, kPale);
    gradient.setColorAt(1, Qt::white);
    painter.fillRect(image.rect(), gradient);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(44);
    painter.setFont(font);
    painter.setPen(kInk);
    painter.drawText(QRect(0, 40, 440, 90), Qt::AlignCenter, QStringLiteral("Fundlark"));
    return image;
}

QImage AboutPlaceholders::aboutBadge()
{
    QImage image = transparent(216, 30);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(kPale);
    // The half-pixel offsets put the 1-pixel outline on whole pixels: the right edge at 0.5 + 215
    // = 215.5 covers 215 to 216, the last column.
    painter.drawRoundedRect(QRectF(0.5, 4.5, 215, 21), 10, 10);
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    painter.setFont(font);
    painter.setPen(kInk);
    painter.drawText(QRect(0, 4, 216, 22), Qt::AlignCenter, QStringLiteral("FUNDLARK"));
    return image;
}
