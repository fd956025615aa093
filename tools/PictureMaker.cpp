// Draws the program's own pictures (toolbar and dialog icons, the program
// icon, the about badge and the splash picture) and writes them as PNG files
// into the folder given on the command line. The files are committed under
// src/core/base/pictures; run scripts/draw-pictures after changing a drawing.
//
// Pictures that the program shows on any background carry their shape in
// the alpha channel; the two that the program makes white-transparent when it
// loads them (the small program icon and the splash picture) are drawn on
// opaque white.
#include <QColor>
#include <QConicalGradient>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {

// This palette is shared, so changing one colour alters several pictures: kLeafLight, for example,
// is the tile, ribbon and disc gradient as well as the printer's lamp, a graph bar, a swatch and a
// legend key.
const QColor kInk(0x2b, 0x2f, 0x36);
const QColor kLeafLight(0x4c, 0xa8, 0x66);
const QColor kLeafDark(0x1d, 0x64, 0x37);
const QColor kGoldLight(0xff, 0xe4, 0x82);
const QColor kGoldDark(0xd4, 0x9a, 0x1c);
const QColor kGoldRim(0x9c, 0x6d, 0x0c);
const QColor kCream(0xff, 0xf9, 0xec);

// Without a fill argument the picture starts fully transparent, and whatever is left undrawn stays
// so in the alpha channel. Callers that need an opaque picture pass Qt::white.
QImage blank(int width, int height, const QColor &fill = Qt::transparent)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // QImage allocates its pixels uninitialised, so without this fill stray memory would show
    // wherever nothing is drawn.
    image.fill(fill);
    return image;
}

// Render hints belong to one painter and not to the image, so each drawing function calls this on
// its new painter before the first stroke.
void prepare(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

// A sheet of paper with a folded corner and ruled lines, in a 32-pixel box.
void drawPage(QPainter &p, const QRectF &r)
{
    // The fold follows the width, but line spacing and margins below are fixed units. A sheet 20
    // wide gets a fold of 6.
    const qreal fold = r.width() * 0.3;
    QPainterPath sheet;
    sheet.moveTo(r.topLeft());
    sheet.lineTo(r.right() - fold, r.top());
    // This diagonal cuts off the top right corner. The triangle drawn afterwards shares the same
    // two points, so its long side lies exactly on the cut.
    sheet.lineTo(r.right(), r.top() + fold);
    sheet.lineTo(r.bottomRight());
    sheet.lineTo(r.bottomLeft());
    sheet.closeSubpath();
    QLinearGradient paper(r.topLeft(), r.bottomRight());
    paper.setColorAt(0, Qt::white);
    paper.setColorAt(1, QColor(0xe4, 0xe8, 0xee));
    p.setPen(QPen(QColor(0x7d, 0x86, 0x93), 1.0));
    p.setBrush(paper);
    p.drawPath(sheet);

    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    corner.closeSubpath();
    p.setBrush(QColor(0xc9, 0xd0, 0xd9));
    p.drawPath(corner);

    p.setPen(QPen(QColor(0x9f, 0xb7, 0xd6), 1.0));
    // Lines start 3 below the fold and stop short of the lower edge. For a sheet with top 2.5,
    // width 20 and height 26 they fall at 11.5, 15.5, 19.5 and 23.5; the next, 27.5, is past the
    // limit of 26.5.
    for (qreal y = r.top() + fold + 3; y < r.bottom() - 2; y += 4)
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
}

// The lark of the program icon, facing right, in a box of 64 units.
QPainterPath larkPath()
{
    // Each segment starts where the previous one ended, so moving an end point also reshapes the
    // segment after it. Y grows downwards: the crest at 19 is the highest point.
    QPainterPath bird;
    bird.moveTo(8, 40); // tail tip
    bird.cubicTo(14, 37, 18, 35, 22, 35);
    bird.cubicTo(26, 28, 34, 24, 41, 24); // back up to the neck
    bird.lineTo(43, 19); // crest
    bird.lineTo(46, 22);
    bird.cubicTo(48, 22, 50, 23, 51, 25);
    bird.lineTo(57, 27); // beak
    bird.lineTo(51, 28.5);
    bird.cubicTo(49, 36, 41, 42, 31, 42); // breast and belly
    bird.cubicTo(25, 42, 20, 41, 16, 42);
    bird.lineTo(8, 46);
    // This point lies inside the line between the two tail ends (8, 46) and (8, 40), which gives
    // the tail its notch when the path closes.
    bird.lineTo(12, 42);
    bird.closeSubpath();
    return bird;
}

// Uses the same 64-unit coordinates as larkPath, so it lands on the body without any transform. It
// must be painted after the body or it would be hidden.
QPainterPath larkWing()
{
    QPainterPath wing;
    wing.moveTo(24, 35);
    wing.cubicTo(28, 29, 35, 28, 40, 30);
    wing.cubicTo(36, 31, 33, 34, 31, 38);
    wing.cubicTo(29, 36, 26, 35, 24, 35);
    wing.closeSubpath();
    return wing;
}

void drawCoin(QPainter &p, const QPointF &centre, qreal radius)
{
    // The light centre sits up and to the left of the coin. The far edge is about 1.5 radii from
    // it, beyond the gradient's 1.4, so the lower right reaches the full dark gold.
    QRadialGradient gold(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.4);
    gold.setColorAt(0, kGoldLight);
    gold.setColorAt(1, kGoldDark);
    // Stroke widths follow the radius but have a lower limit, so that small coins keep visible
    // rings. Radius 14 gives 1.75 for the rim and 1.0 for the inner ring; radius 10 gives 1.25
    // and, by the limit, 0.75.
    p.setPen(QPen(kGoldRim, qMax<qreal>(1.0, radius / 8)));
    p.setBrush(gold);
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(QColor(0xb5, 0x84, 0x1a), qMax<qreal>(0.75, radius / 14)));
    // The inner ring must be unfilled, or it would paint the gradient a second time over the coin.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius * 0.72, radius * 0.72);
}

// The program icon in a box of 64 units: a green tile, a gold coin and a
// cream lark flying over it.
void drawAppIcon(QPainter &p)
{
    // The margin of 3 leaves room for the outline, half of which falls outside the rectangle.
    // Tile, coin, body, wing and eye are painted in that order, each over the ones before.
    const QRectF tile(3, 3, 58, 58);
    QLinearGradient green(tile.topLeft(), tile.bottomLeft());
    green.setColorAt(0, kLeafLight);
    green.setColorAt(1, kLeafDark);
    p.setPen(QPen(QColor(0x14, 0x4a, 0x28), 1.5));
    p.setBrush(green);
    p.drawRoundedRect(tile, 13, 13);

    drawCoin(p, QPointF(41, 43), 14);

    p.setPen(QPen(QColor(0x14, 0x4a, 0x28), 1.2));
    p.setBrush(kCream);
    p.drawPath(larkPath());
    p.setBrush(QColor(0xd9, 0xc8, 0xa4));
    p.drawPath(larkWing());
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(46.5, 24.5), 1.4, 1.4);
}

QImage appIcon()
{
    QImage image = blank(64, 64);
    QPainter p(&image);
    prepare(p);
    drawAppIcon(p);
    return image;
}

QImage smallProgramIcon()
{
    QImage image = blank(16, 16, Qt::white);
    QPainter p(&image);
    prepare(p);
    // One icon unit becomes a quarter of a pixel, and pen widths shrink with it: the tile's
    // outline of 1.5 units is only 0.375 pixels wide here.
    p.scale(16.0 / 64.0, 16.0 / 64.0);
    drawAppIcon(p);
    return image;
}

QImage splashScreen()
{
    QImage image = blank(440, 210, Qt::white);
    QPainter p(&image);
    prepare(p);

    // The doubled scale applies to the icon alone, whose 64-unit box covers 28 to 156 across and
    // 34 to 162 down. Without the restore, the text and the rule below would be moved and enlarged
    // too.
    p.save();
    p.translate(28, 34);
    p.scale(2.0, 2.0);
    drawAppIcon(p);
    p.restore();

    QFont title(QStringLiteral("DejaVu Sans"));
    // Sizes are set in pixels, not points, so the text does not depend on the screen resolution.
    // If the named font is not installed, Qt substitutes another and the widths change.
    title.setPixelSize(46);
    title.setBold(true);
    p.setFont(title);
    p.setPen(kLeafDark);
    p.drawText(QRectF(180, 50, 250, 60), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Fundlark"));

    p.setPen(QPen(kGoldDark, 3));
    // The rule lies between the title box, which ends at 110, and the subtitle box, which starts
    // at 122.
    p.drawLine(QPointF(182, 114), QPointF(410, 114));

    QFont subtitle(QStringLiteral("DejaVu Sans"));
    subtitle.setPixelSize(17);
    p.setFont(subtitle);
    p.setPen(QColor(0x55, 0x5d, 0x68));
    p.drawText(QRectF(182, 122, 240, 26), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Household budget"));
    return image;
}

// A green ribbon with the program's coin and its name, so that over the
// lower edge of the splash and the About page it reads as a mark, not a bar.
QImage aboutBadge()
{
    QImage image = blank(216, 30);
    QPainter p(&image);
    prepare(p);
    // Inset by 1 so that the outer half of the 1.5 pen, 0.75, is not cut off by the image edge.
    // The corner radius of 14 is half the band's height, which makes both ends semicircles.
    const QRectF band(1, 1, 214, 28);
    QLinearGradient green(band.topLeft(), band.bottomLeft());
    green.setColorAt(0, kLeafLight);
    green.setColorAt(1, kLeafDark);
    p.setPen(QPen(kGoldDark, 1.5));
    p.setBrush(green);
    p.drawRoundedRect(band, 14, 14);

    drawCoin(p, QPointF(16, 15), 10);

    QFont name(QStringLiteral("DejaVu Sans"));
    name.setPixelSize(15);
    name.setBold(true);
    p.setFont(name);
    p.setPen(kCream);
    p.drawText(QRectF(31, 1, 80, 28), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Fundlark"));
    QFont tagline(QStringLiteral("DejaVu Sans"));
    tagline.setPixelSize(10);
    p.setFont(tagline);
    p.setPen(kGoldLight);
    // Right-aligned, so a longer tagline grows leftwards towards the name. The two text boxes
    // already overlap between 108 and 111; check for a collision when changing either text or font
    // size.
    p.drawText(QRectF(108, 1, 100, 28), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("household budget"));
    return image;
}

QImage newEntryIcon()
{
    QImage image = blank(32, 32);
    QPainter p(&image);
    prepare(p);
    // Half-pixel edges are deliberate in the 32-pixel icons: a 1-wide pen centred on 4.5 fills
    // exactly the pixel column from 4 to 5, while a whole number would smear it over two columns.
    drawPage(p, QRectF(4.5, 2.5, 20, 26));
    p.setPen(QPen(QColor(0x14, 0x4a, 0x28), 1));
    QRadialGradient green(QPointF(21, 20), 10);
    green.setColorAt(0, kLeafLight);
    green.setColorAt(1, kLeafDark);
    p.setBrush(green);
    p.drawEllipse(QPointF(23, 23), 8, 8);
    // Round caps add 1.3 at each end, so the strokes of the plus reach from 17.2 to 28.8, still
    // inside the disc that spans 15 to 31.
    p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(23, 18.5), QPointF(23, 27.5));
    p.drawLine(QPointF(18.5, 23), QPointF(27.5, 23));
    return image;
}

QImage diskIcon()
{
    QImage image = blank(32, 32);
    QPainter p(&image);
    prepare(p);
    QPainterPath body;
    body.moveTo(4.5, 5.5);
    body.lineTo(24, 5.5);
    body.lineTo(27.5, 9);
    body.lineTo(27.5, 27.5);
    body.lineTo(4.5, 27.5);
    body.closeSubpath();
    QLinearGradient blue(0, 5, 0, 28);
    blue.setColorAt(0, QColor(0x4f, 0x7d, 0xc4));
    blue.setColorAt(1, QColor(0x23, 0x47, 0x85));
    p.setPen(QPen(QColor(0x17, 0x2e, 0x57), 1));
    p.setBrush(blue);
    p.drawPath(body);
    // metal shutter with its slot
    p.setPen(QPen(QColor(0x6b, 0x72, 0x7c), 1));
    p.setBrush(QColor(0xd5, 0xda, 0xe1));
    // The shutter shares the body's top edge at 5.5, and the label further down shares its bottom
    // edge at 27.5, so their outlines merge with that of the body.
    p.drawRect(QRectF(9.5, 5.5, 12, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0x40, 0x48));
    p.drawRect(QRectF(17, 7, 3, 5));
    // label
    p.setPen(QPen(QColor(0x9a, 0xa3, 0xaf), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(8.5, 17.5, 15, 10), 1.5, 1.5);
    p.setPen(QPen(QColor(0xb8, 0xc8, 0xe0), 1));
    p.drawLine(QPointF(10.5, 21), QPointF(21.5, 21));
    p.drawLine(QPointF(10.5, 24), QPointF(21.5, 24));
    return image;
}

QImage editIcon()
{
    QImage image = blank(32, 32);
    QPainter p(&image);
    prepare(p);
    drawPage(p, QRectF(3.5, 2.5, 20, 26));
    p.save();
    p.translate(19, 17);
    // Negative angles turn counter-clockwise in Qt, so local +x points to the upper right. The tip
    // at local (-14, 0) lands near (9.1, 26.9) and the rubber's end at (12, 0) near (27.5, 8.5).
    p.rotate(-45);
    // pencil along the x axis, tip towards the lower left
    p.setPen(QPen(QColor(0x6e, 0x4a, 0x0c), 1));
    // Given in local coordinates across the pencil's thickness, so the shading turns with it.
    QLinearGradient wood(0, -3, 0, 3);
    wood.setColorAt(0, QColor(0xff, 0xd8, 0x4a));
    wood.setColorAt(1, QColor(0xe0, 0x9b, 0x10));
    p.setBrush(wood);
    p.drawRect(QRectF(-8, -3, 16, 6));
    p.setBrush(QColor(0xf0, 0x8c, 0x9a));
    p.drawRoundedRect(QRectF(8, -3, 4, 6), 1.2, 1.2);
    QPainterPath tip;
    tip.moveTo(-8, -3);
    tip.lineTo(-14, 0);
    tip.lineTo(-8, 3);
    tip.closeSubpath();
    p.setBrush(QColor(0xf3, 0xd9, 0xb1));
    p.drawPath(tip);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    QPainterPath lead;
    // The lead covers the last 2 of the tip's 6 units. The tip is 3 high on each side at its base,
    // thus 1 at this point, and the lead's edges follow the wood exactly.
    lead.moveTo(-12, -1);
    lead.lineTo(-14, 0);
    lead.lineTo(-12, 1);
    lead.closeSubpath();
    p.drawPath(lead);
    p.restore();
    return image;
}

QImage deleteIcon()
{
    QImage image = blank(32, 32);
    QPainter p(&image);
    prepare(p);
    const QColor outline(0x4a, 0x51, 0x5b);
    // The gradient runs sideways with its lightest stop in the middle, which makes the flat shape
    // look round.
    QLinearGradient metal(6, 0, 26, 0);
    metal.setColorAt(0, QColor(0xc3, 0xc9, 0xd1));
    metal.setColorAt(0.5, QColor(0xf2, 0xf4, 0xf7));
    metal.setColorAt(1, QColor(0x9d, 0xa5, 0xb0));
    // can
    QPainterPath can;
    can.moveTo(7.5, 9.5);
    can.lineTo(24.5, 9.5);
    can.lineTo(22.5, 29.5);
    can.lineTo(9.5, 29.5);
    can.closeSubpath();
    p.setPen(QPen(outline, 1));
    p.setBrush(metal);
    p.drawPath(can);
    p.setPen(QPen(QColor(0x7c, 0x85, 0x91), 1.2));
    for (const qreal x : {12.5, 16.0, 19.5})
        p.drawLine(QPointF(x, 12.5), QPointF(x + (x - 16.0) * 0.1, 27));
    // lid with its handle
    p.setPen(QPen(outline, 1));
    p.setBrush(QColor(0xb8, 0x2f, 0x2f));
    // Painted after the can so that it covers the can's upper edge: the lid ends at 10, the can
    // starts at 9.5.
    p.drawRoundedRect(QRectF(5.5, 6.5, 21, 3.5), 1.5, 1.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, 1.5));
    p.drawRoundedRect(QRectF(12.5, 3.5, 7, 3.5), 1.2, 1.2);
    return image;
}

QImage printerIcon()
{
    QImage image = blank(32, 32);
    QPainter p(&image);
    prepare(p);
    const QColor outline(0x3f, 0x45, 0x4e);
    // paper going in
    p.setPen(QPen(QColor(0x8a, 0x93, 0x9f), 1));
    p.setBrush(Qt::white);
    // The sheet reaches down to 14.5, but the body starts at 12.5 and is painted over it, so the
    // paper seems to enter the printer. The outgoing page is painted after the body for the
    // opposite effect.
    p.drawRect(QRectF(9.5, 3.5, 13, 11));
    // body
    QLinearGradient grey(0, 12, 0, 25);
    grey.setColorAt(0, QColor(0xd9, 0xde, 0xe4));
    grey.setColorAt(1, QColor(0x8f, 0x98, 0xa4));
    p.setPen(QPen(outline, 1));
    p.setBrush(grey);
    p.drawRoundedRect(QRectF(3.5, 12.5, 25, 12), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kLeafLight);
    p.drawEllipse(QPointF(24.5, 16.5), 1.3, 1.3);
    // printed page coming out
    p.setPen(QPen(QColor(0x8a, 0x93, 0x9f), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8.5, 20.5, 15, 9));
    p.setPen(QPen(QColor(0x9f, 0xb7, 0xd6), 1));
    p.drawLine(QPointF(10.5, 24), QPointF(21.5, 24));
    p.drawLine(QPointF(10.5, 27), QPointF(18.5, 27));
    return image;
}

QImage barGraphIcon()
{
    QImage image = blank(32, 32);
    QPainter p(&image);
    prepare(p);
    // The axes are two separate lines; square caps extend each by half the pen width and so fill
    // the corner where they meet.
    p.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(QPointF(4, 3.5), QPointF(4, 28));
    p.drawLine(QPointF(4, 28), QPointF(29, 28));
    const struct
    {
        qreal x, height;
        QColor colour;
    } bars[] = {
        {7.5, 11, QColor(0x3f, 0x7f, 0xd0)},
        {13.5, 19, kLeafLight},
        {19.5, 14, QColor(0xe9, 0xa2, 0x27)},
        {25, 22, QColor(0xd0, 0x47, 0x47)},
    };
    for (const auto &bar : bars) {
        p.setPen(QPen(bar.colour.darker(150), 1));
        p.setBrush(bar.colour);
        // Bars stand on y = 27, just above the axis, and since y grows downwards the top is 27
        // minus the height: a height of 19 starts at 8. Heights near 27 would touch the upper
        // image edge.
        p.drawRect(QRectF(bar.x, 27 - bar.height, 4, bar.height));
    }
    return image;
}

QImage cogIcon()
{
    QImage image = blank(32, 32);
    QPainter p(&image);
    prepare(p);
    const QPointF centre(16, 16);
    const int teeth = 8;
    QPainterPath gear;
    // Four points per tooth give 32 points, 11.25 degrees apart. The shift of 5.6 degrees is about
    // half a step, so it fits eight teeth only.
    for (int i = 0; i < teeth * 4; ++i) {
        // each tooth: rise, top, fall, root
        const qreal angle = (i * 360.0 / (teeth * 4) - 5.6) * M_PI / 180.0;
        // Points 1 and 2 of each group of four lie on the outer radius, 0 and 3 on the inner one.
        // The first tooth thus has its top between about 5.7 and 16.9 degrees.
        const qreal radius = (i % 4 == 1 || i % 4 == 2) ? 14.5 : 11;
        const QPointF point(centre.x() + radius * qCos(angle), centre.y() + radius * qSin(angle));
        // The first point has to open the path; a lineTo on an empty path would start from (0, 0)
        // and draw a spike to the corner.
        if (i == 0)
            gear.moveTo(point);
        else
            gear.lineTo(point);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(centre, 4.5, 4.5);
    // Cutting the hole out of the path, instead of painting a disc on top, keeps it transparent
    // and gives its edge the same outline as the teeth.
    gear = gear.subtracted(hole);
    QRadialGradient steel(centre - QPointF(5, 5), 20);
    steel.setColorAt(0, QColor(0xe8, 0xec, 0xf1));
    steel.setColorAt(1, QColor(0x7a, 0x84, 0x91));
    p.setPen(QPen(QColor(0x3f, 0x45, 0x4e), 1));
    p.setBrush(steel);
    p.drawPath(gear);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x5a, 0x63, 0x6f), 1));
    p.drawEllipse(centre, 8, 8);
    return image;
}

QImage colourWheelIcon()
{
    QImage image = blank(32, 32);
    QPainter p(&image);
    prepare(p);
    const QPointF centre(16, 16);
    QConicalGradient hues(centre, 0);
    // Seven stops for six hues: the modulo turns the last, 360, back into 0, so the wheel starts
    // and ends in red and shows no seam. It also keeps the hue within the 0 to 359 that QColor
    // accepts.
    for (int i = 0; i <= 6; ++i)
        hues.setColorAt(i / 6.0, QColor::fromHsv((i * 60) % 360, 255, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(hues);
    p.drawEllipse(centre, 14, 14);
    // White fades from opaque in the centre to nothing at the rim, so the hues below grow more
    // saturated outwards.
    QRadialGradient white(centre, 14);
    white.setColorAt(0, Qt::white);
    white.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(white);
    p.drawEllipse(centre, 14, 14);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x4a, 0x51, 0x5b), 1));
    p.drawEllipse(centre, 14, 14);
    return image;
}

QImage fontsAndColoursIcon()
{
    QImage image = blank(32, 32);
    QPainter p(&image);
    prepare(p);
    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setPixelSize(25);
    serif.setBold(true);
    p.setFont(serif);
    p.setPen(kInk);
    p.drawText(QRectF(0, 0, 22, 28), Qt::AlignCenter, QStringLiteral("A"));
    const QColor swatches[] = {QColor(0xd0, 0x47, 0x47), kLeafLight, QColor(0x3f, 0x7f, 0xd0)};
    // Swatches are 6 high with a gap of 2, at 5.5, 13.5 and 21.5. The last ends at 27.5, so a
    // fourth would not fit into the 32 pixels.
    qreal y = 5.5;
    for (const QColor &colour : swatches) {
        p.setPen(QPen(colour.darker(160), 1));
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(22.5, y, 7, 6), 1.2, 1.2);
        y += 8;
    }
    return image;
}

QImage legendIcon()
{
    QImage image = blank(32, 32);
    QPainter p(&image);
    prepare(p);
    p.setPen(QPen(QColor(0x6b, 0x72, 0x7c), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(2.5, 4.5, 27, 23), 2, 2);
    const QColor keys[] = {QColor(0x3f, 0x7f, 0xd0), QColor(0xe9, 0xa2, 0x27), kLeafLight};
    // Rows start at 8.5, 15 and 21.5; the last key ends at 26.5, just inside the panel's lower
    // edge of 27.5. Each line is centred on its key, which is 5 high.
    qreal y = 8.5;
    for (const QColor &colour : keys) {
        p.setPen(QPen(colour.darker(150), 1));
        p.setBrush(colour);
        p.drawRect(QRectF(6.5, y, 5, 5));
        p.setPen(QPen(QColor(0x8a, 0x93, 0x9f), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(15, y + 2.5), QPointF(26, y + 2.5));
        y += 6.5;
    }
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must run before the application object is made, because its constructor picks the platform
    // plugin. The offscreen plugin needs no display; a value already set in the environment is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Needed for drawing text, as Qt's fonts depend on it. It also removes the options Qt knows
    // from argc and argv, so the count is checked only afterwards.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Creates missing parent folders too, and succeeds when the folder already exists.
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }

    // A new picture needs a function without parameters that returns a QImage, and a row here. The
    // name becomes the file name, with .png added in the loop.
    const struct
    {
        const char *name;
        std::function<QImage()> draw;
    } pictures[] = {
        {"BarGraphPic", barGraphIcon},
        {"Cog", cogIcon},
        {"AboutBadge", aboutBadge},
        {"Delete", deleteIcon},
        {"Disk", diskIcon},
        {"EditIcon", editIcon},
        {"NewFundlark", newEntryIcon},
        {"PrinterIcon", printerIcon},
        {"ColorWheel", colourWheelIcon},
        {"FontsAndColors", fontsAndColoursIcon},
        {"Legend2", legendIcon},
        {"AppIcon", appIcon},
        {"iconFLKsmall", smallProgramIcon},
        {"SplashScreen", splashScreen},
    };
    // A picture that cannot be written is reported and counted, and the loop goes on with the
    // others. Any failure still makes the exit code 1; 2 is kept for wrong usage.
    int failures = 0;
    for (const auto &picture : pictures) {
        const QString path =
            folder.filePath(QLatin1StringView(picture.name) + QStringLiteral(".png"));
        // Plain ARGB keeps the saved pixels independent of premultiplication.
        if (!picture.draw().convertToFormat(QImage::Format_ARGB32).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
