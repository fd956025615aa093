/*
 * Measures the legend and later places its items, in two calls that meet in the chart's Legend_
 * fields. Calc_LegendArea stores the box size, item width and column count; Draw_Legend reads them
 * back, so it must come second, with the same index, once the margins are final. Both build their
 * item list through entries, which keeps the measured cells and the drawn cells in step.
 */
#include "core/graphs/drawing/ChartLegend.h"

#include "core/graphs/drawing/ChartPixels.h"

#include <cmath>

using ChartPixels::truncated;

namespace ChartLegend {

namespace {

struct Entry
{
    // Borrowed from the chart's DataSeriesList, so an entry must not outlive the series.
    const ChartSeries *series;
    QString text;
    // The swatch index handed to the series: 0 for a series, the count of
    // shown slices before it for a pie slice.
    int swatchIndex;
};

const ChartSeries *seriesAt(const ChartModel &chart, int index)
{
    // Checked here because vector::at would throw; an index outside the list gives null instead.
    if (index < 0 || index >= int(chart.DataSeriesList.size()))
        return nullptr;
    return chart.DataSeriesList.at(index).get();
}

QList<Entry> entries(const ChartModel &chart, int index)
{
    QList<Entry> result;
    // A series without a name still gets an item, since value(0) yields an empty string.
    if (index == -1) {
        for (const auto &series : chart.DataSeriesList)
            result.append({series.get(), series->Name.value(0), 0});
        return result;
    }
    const ChartSeries *pie = seriesAt(chart, index);
    if (!pie)
        return result;
    // A slice has an item only when it has a value and the value is not 0.
    const qsizetype count = std::min(pie->Name.size(), pie->Data->size());
    for (qsizetype i = 0; i < count; ++i) {
        // The list's size before the append is the swatch index, so zero slices use none up:
        // values 5, 0, 3 give indexes 0 and 1.
        if (!pie->IsDataZero(int(i)))
            result.append({pie, pie->Name.at(i), int(result.size())});
    }
    return result;
}

// The height of one line of legend text: that of the series' first name.
int lineHeight(const ChartModel &chart, const ChartTextMetrics &metrics, const ChartSeries *series)
{
    const QString name = series ? series->Name.value(0) : QString();
    return metrics.stringHeight(chart.Legend_Style, name, 5000);
}

QPoint boxOrigin(const ChartModel &chart, const QSize &surface)
{
    const int W = surface.width();
    const int H = surface.height();
    // Centres between the margins: W 400, margins 40 and 20 and a legend width of 100 give 40 +
    // 240 / 2 = 160.
    const int centredX = truncated(
        chart.Width_Start + (W - chart.Width_Start - chart.Width_End - chart.Legend_Width) / 2.0);
    const int rightX = W - chart.Width_End - chart.Legend_Width;
    const int aboveY = chart.Height_Start - 10 - chart.Legend_Height;
    const int belowY = H - chart.Legend_Height - 10;
    const int sideX = W - chart.Legend_Width - 10;
    switch (chart.legendPlace()) {
    case ChartModel::RightCentre:
        return {
            sideX,
            truncated(chart.Height_Start
                      + (H - chart.Height_End - chart.Height_Start - chart.Legend_Height) / 2.0)};
    case ChartModel::RightTop:
        return {sideX, chart.Height_Start};
    case ChartModel::RightBottom:
        return {sideX, H - chart.Height_End - chart.Legend_Height};
    case ChartModel::BottomCentre:
        return {centredX, belowY};
    case ChartModel::BottomLeft:
        return {chart.Width_Start, belowY};
    case ChartModel::BottomRight:
        return {rightX, belowY};
    case ChartModel::TopCentre:
        return {centredX, aboveY};
    case ChartModel::TopLeft:
        return {chart.Width_Start, aboveY};
    case ChartModel::TopRight:
        return {rightX, aboveY};
    }
    return {};
}

} // namespace

void Calc_LegendArea(ChartModel &chart, const QSize &surface, const ChartTextMetrics &metrics,
                     int index)
{
    // A zero size is what makes Draw_Legend return an empty layout.
    if (!chart.Legend_Show) {
        chart.Legend_Width = 0;
        chart.Legend_Height = 0;
        return;
    }
    const QList<Entry> items = entries(chart, index);
    int maxw = 0;
    for (const Entry &item : items)
        maxw = std::max(maxw, metrics.stringWidth(chart.Legend_Style, item.text));
    const int n = int(items.size());
    // The 9 pixels are 3 left of the swatch, 2 between swatch and text and 4 spare after the text,
    // matching the offsets in Draw_Legend.
    chart.Legend_ItemWidth = maxw + 9 + chart.Legend_ColorWidth;
    const double room = surface.width() - chart.Width_Start - chart.Width_End;
    // Room 340 with items 100 wide gives 3 columns; margins wider than the surface give a negative
    // count, caught below for the bottom and top places.
    int cols = chart.Legend_ItemWidth > 0 ? ChartPixels::floored(room / chart.Legend_ItemWidth) : 0;
    if (n < cols)
        cols = n;
    chart.Legend_ItemsInTotalWidth = cols;
    // Measured by the chart's first series, whichever series is listed.
    const int h = lineHeight(chart, metrics, seriesAt(chart, 0));
    // Relies on the three right-hand places coming first in LegendPlace.
    if (chart.legendPlace() <= ChartModel::RightBottom) {
        chart.Legend_ItemsInTotalWidth = 1;
        if (n == 0) {
            chart.Legend_Width = chart.Legend_Height = 0;
            return;
        }
        // One pixel between lines and 4 for the edges: 3 items of height 15 take 45 + 2 + 4 = 51.
        chart.Legend_Height = n * h + (n - 1) + 4;
        chart.Legend_Width = maxw > 0 ? chart.Legend_ItemWidth : 0;
        return;
    }
    if (n == 0 || cols <= 0) {
        chart.Legend_Width = chart.Legend_Height = 0;
        return;
    }
    // Rounds up so a part-filled last row counts: 7 items in 3 columns take 3 rows.
    const int rows = (n + cols - 1) / cols;
    chart.Legend_Height = rows * h + (rows - 1) + 4;
    chart.Legend_Width = cols * chart.Legend_ItemWidth;
}

Layout Draw_Legend(const ChartModel &chart, const QSize &surface, const ChartTextMetrics &metrics,
                   int index)
{
    Layout layout;
    // The column count is also the divisor in the loop below, so 0 must not get past here.
    if (!chart.Legend_Show || chart.Legend_Width <= 0 || chart.Legend_Height <= 0
        || chart.Legend_ItemsInTotalWidth <= 0)
        return layout;
    layout.box = QRect(boxOrigin(chart, surface), QSize(chart.Legend_Width, chart.Legend_Height));
    const int h = lineHeight(chart, metrics, seriesAt(chart, index == -1 ? 0 : index));
    const QList<Entry> items = entries(chart, index);
    for (int k = 0; k < items.size(); ++k) {
        // Fills each row before the next: with 3 columns, item 4 lands in column 1 of row 1.
        const int column = k % chart.Legend_ItemsInTotalWidth;
        const int row = k / chart.Legend_ItemsInTotalWidth;
        const int x = 3 + column * chart.Legend_ItemWidth;
        const int y = 3 + row * (h + 1);
        Item item;
        item.swatchRect = QRect(x, y, chart.Legend_ColorWidth, h - 2);
        item.swatch = items.at(k).series->DrawLegendColor(chart.Legend_ColorWidth, h - 2,
                                                          items.at(k).swatchIndex);
        item.text = {items.at(k).text,
                     QPoint(x + chart.Legend_ColorWidth + 2, truncated(y + 0.75 * h))};
        layout.items.append(item);
    }
    return layout;
}

} // namespace ChartLegend
