/*
 * Paints the 32 by 32 pictures of the dialog's page list with QPainter when asked, so no image
 * files are needed. pageIcon() makes a transparent picture and hands its painter to the one
 * drawing function chosen by page number.
 */
#include "ui/graphs/customise/GraphCustomisePageIcons.h"

#include <QConicalGradient>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace GraphCustomisePageIcons {

namespace {

void barGraph(QPainter &g)
{
    g.fillRect(2, 2, 28, 28, Qt::white);
    g.setPen(QColor(60, 60, 60));
    g.drawLine(4, 4, 4, 27);
    g.drawLine(4, 27, 28, 27);
    const struct
    {
        int x, height;
        QColor colour;
    } bars[] = {{7, 12, QColor(60, 120, 220)},
                {14, 20, QColor(220, 70, 60)},
                {21, 16, QColor(70, 170, 80)}};
    // The bars stand on the axis at y 27: one of height 20 starts at 27 - 20 = 7 and fills down to
    // 26.
    for (const auto &bar : bars)
        g.fillRect(bar.x, 27 - bar.height, 5, bar.height, bar.colour);
}

void cog(QPainter &g)
{
    QPainterPath teeth;
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth; ++i) {
        const double angle = i * 2 * std::numbers::pi / kTeeth;
        QPainterPath tooth;
        // The tooth is drawn pointing up from the origin. The transform turns it first and then
        // moves it to the centre (16, 16), so the eight teeth stand 45 degrees apart. They reach
        // from 7 to 15 from the centre, and the body's radius of 10.5 covers their inner ends.
        tooth.addRect(-3.5, -15, 7, 8);
        QTransform turn;
        turn.translate(16, 16);
        turn.rotateRadians(angle);
        teeth.addPath(turn.map(tooth));
    }
    QPainterPath body;
    body.addEllipse(QPointF(16, 16), 10.5, 10.5);
    QPainterPath hole;
    hole.addEllipse(QPointF(16, 16), 4, 4);
    // United into one path, the teeth and body get a single outline without lines where they
    // overlap. The hole is cut out last and stays transparent.
    const QPainterPath shape = teeth.united(body).subtracted(hole);
    QRadialGradient steel(QPointF(12, 11), 20);
    steel.setColorAt(0, QColor(225, 225, 230));
    steel.setColorAt(1, QColor(110, 115, 125));
    g.setPen(QPen(QColor(70, 70, 80), 1));
    g.setBrush(steel);
    g.drawPath(shape);
}

void legend(QPainter &g)
{
    g.setPen(QColor(90, 90, 90));
    g.setBrush(Qt::white);
    g.drawRect(2, 4, 27, 24);
    const QColor colours[] = {QColor(220, 70, 60), QColor(60, 120, 220), QColor(70, 170, 80)};
    for (int i = 0; i < 3; ++i) {
        // Three entries at y 10, 16 and 22, each a short coloured line with a grey one in place of
        // its text.
        const int y = 10 + 6 * i;
        g.setPen(QPen(colours[i], 2));
        g.drawLine(5, y, 11, y);
        g.setPen(QPen(QColor(150, 150, 150), 1));
        g.drawLine(14, y, 26, y);
    }
}

void fontsAndColours(QPainter &g)
{
    QFont font(QStringLiteral("Serif"));
    font.setPixelSize(26);
    font.setBold(true);
    g.setFont(font);
    g.setPen(QColor(40, 60, 160));
    g.drawText(QRect(0, 0, 22, 30), Qt::AlignCenter, QStringLiteral("A"));
    font.setPixelSize(18);
    font.setItalic(true);
    g.setFont(font);
    g.setPen(QColor(200, 60, 50));
    // This rectangle overlaps the first by 8 pixels, so the small letter, drawn second, lies over
    // the large one.
    g.drawText(QRect(14, 8, 18, 24), Qt::AlignCenter, QStringLiteral("a"));
}

void colourWheel(QPainter &g)
{
    QConicalGradient hues(QPointF(16, 16), 0);
    // Seven stops for six hues: the last, at 1.0, has hue 360 % 360 = 0, the same red as the
    // first, so the wheel closes without a seam.
    for (int i = 0; i <= 6; ++i)
        hues.setColorAt(i / 6.0, QColor::fromHsv((i * 60) % 360, 255, 255));
    g.setPen(QPen(QColor(80, 80, 80), 1));
    g.setBrush(hues);
    g.drawEllipse(QPointF(16, 16), 14, 14);
    // White fading out towards the rim is laid over the hues, so the colours grow paler towards
    // the middle.
    QRadialGradient centre(QPointF(16, 16), 14);
    centre.setColorAt(0, Qt::white);
    centre.setColorAt(1, Qt::transparent);
    g.setPen(Qt::NoPen);
    g.setBrush(centre);
    g.drawEllipse(QPointF(16, 16), 14, 14);
}

} // namespace

QImage pageIcon(int page)
{
    // The order must match that of Labels_GraphCustomList(), whose index the page list passes as
    // the page number.
    void (*const artwork[])(QPainter &) = {barGraph, cog, legend, fontsAndColours, colourWheel};
    // Also catches the -1 of a name not found; the caller tests for the null image.
    if (page < 0 || page >= int(std::size(artwork)))
        return QImage();
    QImage picture(32, 32, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter g(&picture);
    g.setRenderHint(QPainter::Antialiasing);
    artwork[page](g);
    return picture;
}

} // namespace GraphCustomisePageIcons
