/*
 * Copies chosen parts of one graph report into another and gives a new report its starting styles
 * and palette. CopySettings is the common core: CopyAllSettings and withLookOf run it first and
 * then add what it leaves out. Formats and texts travel separately, because CopyStyleRun skips the
 * text.
 */
#include "core/document/GraphReports.h"

namespace {

// Only a plain colour or a gradient of two is a background.
QList<QColor> backgroundOf(const QList<QColor> &colours)
{
    return colours.size() == 1 || colours.size() == 2 ? colours : QList<QColor>();
}

} // namespace

GraphReports::GraphReports()
{
    InitStyleRuns();
    InitDefaultColors();
}

GraphReports GraphReports::withLookOf(const GraphReports &source)
{
    // The legend, axis-label and caption styles keep the empty texts the constructor gave them;
    // three texts are added by hand below.
    GraphReports report;
    report.CopySettings(source);
    report.GraphTitleStyle.Text = source.GraphTitleStyle.Text;
    report.XaxisTitle.Text = source.XaxisTitle.Text;
    report.YaxisTitle.Text = source.YaxisTitle.Text;
    return report;
}

void GraphReports::CopyStyleRun(const StyleRun &source, StyleRun &target)
{
    target.Bold = source.Bold;
    target.Font = source.Font;
    target.Italic = source.Italic;
    target.Size = source.Size;
    target.TextColor = source.TextColor;
    target.Underline = source.Underline;
}

void GraphReports::InitStyleRuns()
{
    GraphTitleStyle = StyleRun();
    LegendStyle = StyleRun();
    XaxisTitle = StyleRun();
    YaxisTitle = StyleRun();
    AxisLabelStyle = StyleRun();
    DataCaptions_Style = StyleRun();
}

QColor GraphReports::seriesColour(qsizetype i) const
{
    // The empty test also keeps the modulo from dividing by zero. With twelve colours, series 13
    // gets colour 1; i must not be negative.
    return DefaultGraphColors.isEmpty() ? QColor(0, 0, 0)
                                        : DefaultGraphColors.at(i % DefaultGraphColors.size());
}

void GraphReports::CopySettings(const GraphReports &source)
{
    CopyStyleRun(source.GraphTitleStyle, GraphTitleStyle);
    CopyStyleRun(source.LegendStyle, LegendStyle);
    CopyStyleRun(source.XaxisTitle, XaxisTitle);
    CopyStyleRun(source.YaxisTitle, YaxisTitle);
    CopyStyleRun(source.AxisLabelStyle, AxisLabelStyle);
    CopyStyleRun(source.DataCaptions_Style, DataCaptions_Style);
    BackgroundColor = backgroundOf(source.BackgroundColor);
    // A list of our own: changing either palette later leaves the other.
    DefaultGraphColors =
        QList<QColor>(source.DefaultGraphColors.cbegin(), source.DefaultGraphColors.cend());
    LabelEveryTick = source.LabelEveryTick;
    LegendBackgroundColor = backgroundOf(source.LegendBackgroundColor);
    LegendBorderColor = source.LegendBorderColor;
    LegendBorderShow = source.LegendBorderShow;
    LegendLocation = source.LegendLocation;
    LegendShow = source.LegendShow;
    Gridlines_Color = source.Gridlines_Color;
    GridLines_X = source.GridLines_X;
    Gridlines_Y = source.Gridlines_Y;
    DataCaptions_Show = source.DataCaptions_Show;
}

void GraphReports::InitDefaultColors()
{
    // Cleared first, so that a second call still leaves twelve colours and not 24.
    DefaultGraphColors.clear();
    DefaultGraphColors.reserve(12);
    for (int i = 0; i < 12; ++i) {
        // Held in 8 bits a channel, as the file keeps colours.
        const QColor hue = QColor::fromHsvF(float(i) / 12.0f, 1.0f, 1.0f);
        // QColor's == compares the colour model too, so the HSV value itself would differ from the
        // same colour built from red, green and blue.
        DefaultGraphColors.append(QColor(hue.red(), hue.green(), hue.blue()));
    }
}

void GraphReports::CopyAllSettings(const GraphReports &source)
{
    CopySettings(source);
    GraphTitleStyle.Text = source.GraphTitleStyle.Text;
    XaxisTitle.Text = source.XaxisTitle.Text;
    YaxisTitle.Text = source.YaxisTitle.Text;
    Name = source.Name;
    // Appends, so a target with two series given a source with three ends with five. Start from a
    // report without series to get an equal list.
    ArrGraph.append(source.ArrGraph);
    X_Rotation = source.X_Rotation;
    Y_Rotation = source.Y_Rotation;
}
