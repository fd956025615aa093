/*
 * Paints what the series and the legend have already laid out. drawSeries and drawCaptions choose
 * by the series' actual type and ask it for its geometry at the given surface size; drawLegend
 * does the same through ChartLegend and then reuses the swatch and text helpers. An invalid colour
 * means "none" throughout: no gradient as a top colour, no fill in a swatch. Helpers that change
 * the pen, brush, clip or origin save and restore the painter, so the calls do not affect one
 * another.
 */
#include "core/graphs/drawing/ChartDrawing.h"

#include "core/controls/GraphicsUtils.h"
#include "core/graphs/drawing/AreaGraph.h"
#include "core/graphs/drawing/BarSeries.h"
#include "core/graphs/drawing/FontTextMetrics.h"
#include "core/graphs/drawing/LineGraph.h"
#include "core/graphs/drawing/PieGraph.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace ChartDrawing {

namespace {

// A fill of one colour or, with a valid top colour, a vertical gradient from
// top down to colour; rect as BarRect has it (a negative height reaches up).
void fillBlock(QPainter &g, const BarRect &rect, const QColor &colour, const QColor &top)
{
    if (rect.area().isEmpty())
        return;
    if (top.isValid())
        GraphicsUtils::FillRectGradient(g, rect.x, rect.y, rect.width, rect.height, colour, top);
    else
        g.fillRect(rect.area(), colour);
}

void drawMarker(QPainter &g, const ChartMarker &marker, const QColor &colour)
{
    g.save();
    // Without a pen the circle and the diamond keep to their own outline instead of growing by a
    // stroke.
    g.setPen(Qt::NoPen);
    g.setBrush(colour);
    switch (marker.shape) {
    case ChartMarker::Shape::Circle:
        g.drawEllipse(marker.box);
        break;
    case ChartMarker::Shape::Square:
        g.fillRect(marker.box, colour);
        break;
    case ChartMarker::Shape::Diamond:
        g.drawPolygon(marker.corners);
        break;
    case ChartMarker::Shape::None:
        break;
    }
    g.restore();
}

void drawBars(QPainter &g, const BarSeries &bars, const QSize &surface)
{
    // An invalid colour tells fillBlock to paint the bar solid.
    const QColor top = bars.BarColorType != 0 ? bars.BarColorEnd : QColor();
    for (const BarSeries::Segment &segment : bars.segments(surface.height())) {
        fillBlock(g, segment.rect, bars.BarColorStart, top);
        // The frame follows the fill because it lies inside the same rectangle and would otherwise
        // be covered.
        if (bars.BorderWidth > 0)
            drawFrame(g, segment.rect.area(), bars.BorderWidth, bars.BorderColor);
    }
}

void drawLineSeries(QPainter &g, const LineGraph &line, const QSize &surface)
{
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    // The segments are separate lines, so round caps are what fill the gaps where thick ones meet
    // at an angle.
    g.setPen(QPen(line.LineColor, line.LineThickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const LineGraph::Stroke &stroke : line.strokes(surface.height())) {
        // A stroke that is not joined has no line to draw but still gets its marker.
        if (stroke.joined)
            g.drawLine(stroke.segment);
        drawMarker(g, stroke.marker, line.LineColor);
    }
    g.restore();
}

void drawArea(QPainter &g, const AreaGraph &area, const QSize &surface)
{
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(area.BorderColor, 1));
    g.setBrush(area.AreaColor);
    // drawPolygon joins the last corner to the first, which closes the area along the zero line.
    g.drawPolygon(area.outline(surface.height()));
    g.restore();
}

// Qt counts sixteenths of a degree anticlockwise; the pie counts radians
// clockwise.
int qtAngle(double radians)
{
    // The minus sign turns the direction round: a clockwise quarter, pi / 2, becomes -90 degrees
    // and so -1440.
    return int(std::lround(-radians * 180.0 / std::numbers::pi * 16.0));
}

void drawPie(QPainter &g, const PieGraph &pie, const QSize &surface)
{
    const PieGraph::Disc disc = pie.layout(surface);
    // drawPie takes the box around the whole circle, so every slice shares it and differs only in
    // its angles.
    const QRectF box(disc.centre.x() - disc.diameter / 2.0, disc.centre.y() - disc.diameter / 2.0,
                     disc.diameter, disc.diameter);
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    for (const PieGraph::Slice &slice : disc.slices) {
        g.setBrush(slice.colour);
        g.drawPie(box, qtAngle(slice.StartAngle), qtAngle(slice.ArcAngle));
    }
    g.restore();
}

void fillLegendGround(QPainter &g, const ChartModel &chart, const QSize &size)
{
    const BarRect whole {0, 0, size.width(), size.height()};
    // A type other than 1 or 2 paints nothing, leaving whatever is already behind the legend.
    if (chart.Legend_BackgroundType == 1)
        fillBlock(g, whole, chart.Legend_BackColor1, QColor());
    else if (chart.Legend_BackgroundType == 2)
        fillBlock(g, whole, chart.Legend_BackColor1, chart.Legend_BackColor2);
}

} // namespace

void drawFrame(QPainter &g, const QRect &rect, int width, const QColor &colour)
{
    if (width <= 0 || rect.isEmpty())
        return;
    // Limits each side to the rectangle's own size: a width of 5 in a rectangle 3 across paints 3,
    // so the frame never spills outside.
    const int across = std::min(width, rect.width());
    const int down = std::min(width, rect.height());
    g.fillRect(QRect(rect.left(), rect.top(), rect.width(), down), colour);
    // QRect::bottom is the last row inside, hence the + 1. For top 0, height 10 and thickness 2,
    // bottom is 9 and the strip starts at 8, covering rows 8 and 9.
    g.fillRect(QRect(rect.left(), rect.bottom() - down + 1, rect.width(), down), colour);
    g.fillRect(QRect(rect.left(), rect.top(), across, rect.height()), colour);
    g.fillRect(QRect(rect.right() - across + 1, rect.top(), across, rect.height()), colour);
}

void drawAnchoredTexts(QPainter &g, const QList<TextAnchor> &texts, const StyleRun &style)
{
    const QFont font = FontTextMetrics::fontOf(style);
    const QFontMetrics metrics(font);
    g.save();
    g.setFont(font);
    g.setPen(style.TextColor);
    for (const TextAnchor &text : texts) {
        if (text.text.isEmpty())
            continue;
        QPointF at = text.point;
        // Only this origin needs the text's width: a text 40 wide anchored at x 100 starts at 80.
        // Other anchors are used as they are, with y as the baseline.
        if (text.origin == TextAnchor::Origin::BaselineCentre)
            at.rx() -= metrics.horizontalAdvance(text.text) / 2.0;
        g.drawText(at, text.text);
    }
    g.restore();
}

void drawSwatch(QPainter &g, const QPoint &origin, const LegendSwatch &swatch)
{
    g.save();
    g.translate(origin);
    // Intersecting keeps a clip the caller has set, such as the legend box; replacing it would let
    // a swatch paint beyond that box.
    g.setClipRect(QRect(QPoint(0, 0), swatch.size), Qt::IntersectClip);
    // Rounds to whole pixels, since centring may give halves: an area swatch 15 wide has its fill
    // start at 0.5, which becomes 1.
    const QRect fill = swatch.fillRect.toRect();
    if (swatch.fillColor.isValid())
        fillBlock(g, {fill.x(), fill.y(), fill.width(), fill.height()}, swatch.fillColor,
                  swatch.gradientTop);
    // Later parts cover earlier ones: the frame lies over the fill, then the line, and the marker
    // on top.
    drawFrame(g, fill, swatch.frameWidth, swatch.frameColor);
    if (!swatch.line.isNull()) {
        g.setPen(QPen(swatch.lineColor, swatch.lineWidth));
        g.drawLine(swatch.line);
    }
    drawMarker(g, swatch.marker, swatch.lineColor);
    g.restore();
}

void drawSeries(QPainter &g, const ChartSeries &series, const QSize &surface)
{
    // Testing for the shared base class covers every kind of bar series at once. A series matching
    // none of the types draws nothing.
    if (const auto *bars = dynamic_cast<const BarSeries *>(&series))
        drawBars(g, *bars, surface);
    else if (const auto *line = dynamic_cast<const LineGraph *>(&series))
        drawLineSeries(g, *line, surface);
    else if (const auto *area = dynamic_cast<const AreaGraph *>(&series))
        drawArea(g, *area, surface);
    else if (const auto *pie = dynamic_cast<const PieGraph *>(&series))
        drawPie(g, *pie, surface);
}

void drawCaptions(QPainter &g, const ChartSeries &series, const QSize &surface,
                  const ChartTextMetrics &metrics, const StyleRun &captionStyle)
{
    QList<TextAnchor> captions;
    if (const auto *bars = dynamic_cast<const BarSeries *>(&series))
        captions = bars->captions(surface.height(), metrics, captionStyle);
    else if (const auto *line = dynamic_cast<const LineGraph *>(&series))
        captions = line->captions(surface.height(), metrics, captionStyle);
    else if (const auto *area = dynamic_cast<const AreaGraph *>(&series))
        captions = area->captions(surface.height(), metrics, captionStyle);
    else if (const auto *pie = dynamic_cast<const PieGraph *>(&series))
        captions = pie->captions(surface, metrics, captionStyle);
    drawAnchoredTexts(g, captions, captionStyle);
}

void drawLegend(QPainter &g, const ChartModel &chart, const QSize &surface,
                const ChartTextMetrics &metrics, int index)
{
    const ChartLegend::Layout layout = ChartLegend::Draw_Legend(chart, surface, metrics, index);
    // Leaves before save, so the painter's save and restore stay paired.
    if (layout.box.isEmpty())
        return;
    g.save();
    // Swatch and text positions count from the box's corner, so the origin moves there first.
    g.translate(layout.box.topLeft());
    g.setClipRect(QRect(QPoint(0, 0), layout.box.size()), Qt::IntersectClip);
    fillLegendGround(g, chart, layout.box.size());
    if (chart.Legend_BorderShow)
        drawFrame(g, QRect(QPoint(0, 0), layout.box.size()), 1, chart.Legend_BorderColor);
    QList<TextAnchor> texts;
    for (const ChartLegend::Item &item : layout.items) {
        drawSwatch(g, item.swatchRect.topLeft(), item.swatch);
        // Texts are gathered and drawn after the last swatch, so no swatch can cover a text and
        // the font is set up once.
        texts.append(item.text);
    }
    drawAnchoredTexts(g, texts, chart.Legend_Style);
    g.restore();
}

} // namespace ChartDrawing
