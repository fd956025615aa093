/*
 * Copies the settings of a report into the chart's model, on top of the defaults a document's
 * set-up gives. The set-up replaces the label sets, so it has to come before the look, which then
 * only changes fields in them.
 */
#include "core/graphs/reports/ChartLook.h"

#include "core/document/GraphReports.h"
#include "core/graphs/drawing/GraphChart.h"

namespace ChartLook {

namespace {

// Only one colour (plain) or two (a gradient) are a background.
QList<QColor> backgroundOf(const QList<QColor> &colours)
{
    return colours.size() == 1 || colours.size() == 2 ? colours : QList<QColor>();
}

} // namespace

void prepareChart(GraphChart &chart, const QLocale &locale)
{
    ChartModel &m = chart.model();
    m.Legend_Show = true;
    m.Ymin_MaxZero = true;
    m.Xlabels = AxisLabelSet();
    m.Ylabels = AxisLabelSet();
    const QString symbol = locale.currencySymbol();
    // Formats a sample amount to learn the symbol's side: "$1.00" makes it a prefix, "1,00 €" a
    // suffix.
    if (locale.toCurrencyString(1.0).startsWith(symbol))
        m.Ylabels.Prefix = symbol;
    else
        m.Ylabels.Suffix = symbol;
}

void applyLook(GraphChart &chart, const GraphReports &report)
{
    ChartModel &m = chart.model();
    m.Ylabels.DecimalPlaces = 0;
    m.Ylabels.Refresh(chart.metrics());
    chart.SetBackgroundColor(backgroundOf(report.BackgroundColor));
    m.YAutoScale = true;
    m.Ylabels.Rotation = report.Y_Rotation;
    m.Xlabels.Rotation = report.X_Rotation;
    m.Ylabels.Style = report.AxisLabelStyle;
    m.Xlabels.Style = report.AxisLabelStyle;
    m.Legend_Show = report.LegendShow;
    // With the legend hidden, its style, place and colours in the model keep their earlier values.
    if (m.Legend_Show) {
        m.Legend_Style = report.LegendStyle;
        m.Legend_Location = report.LegendLocation;
        chart.SetLegendBackColor(backgroundOf(report.LegendBackgroundColor));
        m.Legend_BorderShow = report.LegendBorderShow;
        m.Legend_BorderColor = report.LegendBorderColor;
    }
    chart.SetupTitleFonts(report.GraphTitleStyle, report.XaxisTitle, report.YaxisTitle);
    m.Gridlines_Color = report.Gridlines_Color;
    m.GridLines_X = report.GridLines_X;
    m.Gridlines_Y = report.Gridlines_Y;
    m.DataCaptions_Style = report.DataCaptions_Style;
    m.DataCaptions_Show = report.DataCaptions_Show;
    // The label styles changed: measure the labels again.
    m.Xlabels.Refresh(chart.metrics());
    m.Ylabels.Refresh(chart.metrics());
}

} // namespace ChartLook
