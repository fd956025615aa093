/*
 * Works out where the chart's titles and axis labels go, and paints them. The two steps are
 * separate: mainTitle and titlesAndLabels compute PlacedText values from the model's margins and
 * the measured line heights, while drawText does all the work on the painter. The Draw_ functions
 * join the two. Positions are read straight from the model's margins, scale and tick count, so
 * these have to be settled for the same surface before the texts are placed.
 */
#include "core/graphs/drawing/ChartTitles.h"

#include "core/graphs/drawing/ChartPixels.h"
#include "core/graphs/drawing/FontTextMetrics.h"
#include "core/graphs/drawing/RotatedText.h"

#include <QFontMetrics>
#include <QPainter>

using ChartPixels::truncated;

namespace ChartTitles {

namespace {

// The wide wrap limit keeps ordinary captions on one line, so this is normally the height of a
// single line; text with line breaks measures taller.
int lineHeight(const ChartTextMetrics &metrics, const StyleRun &style, const QString &text)
{
    return metrics.stringHeight(style, text, 5000);
}

// With a surface 400 wide, Width_Start 60 and Width_End 20, the plot is 320 wide and its middle is
// at 60 + 160 = 220.
int plotMiddleX(const ChartModel &chart, const QSize &surface)
{
    return truncated(chart.Width_Start
                     + (surface.width() - chart.Width_Start - chart.Width_End) / 2.0);
}

bool legendBelow(const ChartModel &chart)
{
    // The range test relies on the order of the enumerators: whatever stands from BottomCentre to
    // BottomRight counts as below the plot.
    const auto place = chart.legendPlace();
    return place >= ChartModel::BottomCentre && place <= ChartModel::BottomRight;
}

void appendXLabels(QList<PlacedText> &texts, const ChartModel &chart, const QSize &surface,
                   const ChartTextMetrics &metrics)
{
    const AxisLabelSet &labels = chart.Xlabels;
    const int angle = labels.Rotation;
    // Unless the series starts on the Y axis, labels move right by one category step: with
    // Width_Start 50 and Xscale 40, label 0 sits at 90 and label 1 at 130.
    const int offset = chart.XstartsAtY ? 0 : truncated(chart.Xscale);
    const int axis = surface.height() - chart.Height_End;
    // i stays the category's own index, so left-out labels do not shift the others. The loop needs
    // a positive labelStep() to end.
    for (int i = 0; i < labels.Labels.size(); i += labels.labelStep()) {
        if (labels.Labels.at(i).isEmpty())
            continue;
        const QString t = labels.Prefix + labels.Labels.at(i) + labels.Suffix;
        const int x = truncated(chart.Width_Start + chart.Xscale * i + offset);
        QPoint at;
        // Upright text needs its baseline a full line below the axis. Upside-down text extends
        // downwards from its baseline, so two pixels of space are enough.
        if (angle == 0 || angle == 360)
            at = QPoint(x, axis + lineHeight(metrics, labels.Style, t));
        else if (angle == 180)
            at = QPoint(x, axis + 2);
        else
            at = RotatedText::DrawRotatedText(metrics, labels.Style, angle, x, axis, t);
        texts.append({t, labels.Style, at, double(angle)});
    }
}

void appendYLabels(QList<PlacedText> &texts, const ChartModel &chart, const QSize &surface,
                   const ChartTextMetrics &metrics)
{
    // Without a tick interval there are no tick heights to put labels at.
    if (chart.YscaleTicks <= 0)
        return;
    const AxisLabelSet &labels = chart.Ylabels;
    const int angle = labels.Rotation;
    // A surface 300 high with margins of 40 and 60 and 5 ticks gives a step of 40, so label 0 is
    // at y = 240 and label 2 at 160.
    const double step =
        double(surface.height() - chart.Height_Start - chart.Height_End) / chart.YscaleTicks;
    const double ax = chart.Width_Start - chart.Ylabel_AxisSpace;
    for (int i = 0; i < labels.Labels.size(); i += labels.labelStep()) {
        if (labels.Labels.at(i).isEmpty())
            continue;
        const QString t = labels.Prefix + labels.Labels.at(i) + labels.Suffix;
        const double ty = (surface.height() - chart.Height_End) - step * i;
        const int h = lineHeight(metrics, labels.Style, t);
        QPoint at;
        // Turned by 90 the letters extend to the right of their baseline, so it moves left by the
        // line height to keep clear of the axis; turned by 270 they extend to the left and it can
        // stay at ax.
        if (angle == 90)
            at = QPoint(truncated(ax - h), truncated(ty));
        else if (angle == 270)
            at = QPoint(truncated(ax), truncated(ty));
        else
            at = RotatedText::DrawYRotatedText(metrics, labels.Style, angle, truncated(ax),
                                               truncated(ty + h / 2.0), t);
        texts.append({t, labels.Style, at, double(angle)});
    }
}

} // namespace

PlacedText mainTitle(const ChartModel &chart, const QSize &surface, const ChartTextMetrics &)
{
    // Places from TopCentre onwards in the enum put the legend between title and plot. With
    // Height_Start 80 and a legend 30 high the baseline is at 30, without one at 70.
    const bool legendAbove = chart.Legend_Show && chart.legendPlace() >= ChartModel::TopCentre;
    const int y =
        legendAbove ? chart.Height_Start - 20 - chart.Legend_Height : chart.Height_Start - 10;
    return {chart.Title_Main.Text, chart.Title_Main, QPoint(plotMiddleX(chart, surface), y), 0.0};
}

QList<PlacedText> titlesAndLabels(const ChartModel &chart, const QSize &surface,
                                  const ChartTextMetrics &metrics)
{
    QList<PlacedText> texts;
    const StyleRun &xTitle = chart.Title_Xaxis;
    const int xTitleHeight = lineHeight(metrics, xTitle, xTitle.Text);
    // The legend's place counts even when it is hidden (its height is then 0).
    const int xTitleY = legendBelow(chart)
        ? surface.height() - chart.Legend_Height - xTitleHeight - 5
        : surface.height() - xTitleHeight + 5;
    texts.append({xTitle.Text, xTitle, QPoint(plotMiddleX(chart, surface), xTitleY), 0.0});

    appendXLabels(texts, chart, surface, metrics);

    const StyleRun &yTitle = chart.Title_Yaxis;
    // Turned by 270 the title extends left from its baseline, so a baseline one line height in
    // keeps the text inside the left edge.
    const QPoint yTitleAt(
        lineHeight(metrics, yTitle, yTitle.Text),
        truncated(chart.Height_Start
                  + (surface.height() - chart.Height_Start - chart.Height_End) / 2.0));
    texts.append({yTitle.Text, yTitle, yTitleAt, 270.0});

    appendYLabels(texts, chart, surface, metrics);
    return texts;
}

void drawText(QPainter &g, const PlacedText &text)
{
    if (text.text.isEmpty())
        return;
    const QFont font = FontTextMetrics::fontOf(text.style);
    // Measured in the very font that is drawn, so the text is centred on its point whatever
    // metrics the layout used.
    const int width = QFontMetrics(font).horizontalAdvance(text.text);
    g.save();
    g.setFont(font);
    g.setPen(text.style.TextColor);
    // Moving the origin before turning makes the text rotate about its own point; save and restore
    // keep the turn from reaching later drawing.
    g.translate(text.point);
    g.rotate(text.rotation);
    g.drawText(QPointF(-width / 2.0, 0.0), text.text);
    g.restore();
}

void Draw_MainTitle(QPainter &g, const ChartModel &chart, const QSize &surface,
                    const ChartTextMetrics &metrics)
{
    drawText(g, mainTitle(chart, surface, metrics));
}

void Draw_TitlesandLabels(QPainter &g, const ChartModel &chart, const QSize &surface,
                          const ChartTextMetrics &metrics)
{
    for (const PlacedText &text : titlesAndLabels(chart, surface, metrics))
        drawText(g, text);
}

} // namespace ChartTitles
