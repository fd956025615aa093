#pragma once

#include "core/document/GraphSettings.h"
#include "core/document/StyleRun.h"

#include <QColor>
#include <QList>
#include <QString>

// One named graph report: the series it plots and how its chart looks (six
// text styles, label rotations, legend, backgrounds, gridlines, value captions
// and a palette). A plain value: a copy owns everything it holds, so editing
// one report (its styles, palette or series in place) never reaches another.
//
// Three copies of different reach: CopySettings takes the look only (how the
// default look reaches the built-in reports and new custom ones),
// CopyAllSettings everything but BuiltIn (the working copy of an edit and an
// undo step's copies), withLookOf a fresh report with the look and the three
// title texts (how each built-in report is made).
class GraphReports
{
public:
    // Empty name, no series, not built in, rotations and label spacing 0,
    // legend place 0, every switch off, black legend border and gridlines,
    // no backgrounds, six new styles and the twelve palette colours.
    GraphReports();

    // A new report with source's look (CopySettings) and the texts of its
    // main title and axis titles; name, series, BuiltIn and rotations as a
    // new report has them.
    static GraphReports withLookOf(const GraphReports &source);

    // The format of source (bold, font, italic, size, colour, underline) into
    // target; target keeps its text.
    static void CopyStyleRun(const StyleRun &source, StyleRun &target);
    // Six new styles with empty texts.
    void InitStyleRuns();
    // The look: the six styles' formats, the backgrounds (only a list of one
    // or two colours is taken; any other leaves none), the palette (copied,
    // an empty one included), the label spacing, the legend, gridline and
    // caption settings. Name, series, BuiltIn, rotations and the style texts
    // stay.
    void CopySettings(const GraphReports &source);
    // The palette as twelve colours HSV(i / 12, 1, 1) for i = 0 to 11: red,
    // orange, yellow ... magenta, rose.
    void InitDefaultColors();
    // CopySettings, then the texts of the main title and the axis titles, the
    // name, a copy of each of source's series behind the ones this report
    // has, and the rotations. BuiltIn stays.
    void CopyAllSettings(const GraphReports &source);

    bool operator==(const GraphReports &) const = default;

    QString Name;
    StyleRun GraphTitleStyle;
    QList<GraphSettings> ArrGraph;
    bool BuiltIn = false;
    int X_Rotation = 0; // degrees
    int LabelEveryTick = 0; // kept with the look; the chart does not read it
    int Y_Rotation = 0;
    StyleRun LegendStyle;
    StyleRun AxisLabelStyle; // both axes' labels
    StyleRun XaxisTitle;
    StyleRun YaxisTitle;
    int LegendLocation = 0; // the chart's nine legend places, 0 to 8
    bool LegendShow = false;
    // No colour: none; one: plain; two: a gradient of the two.
    QList<QColor> BackgroundColor;
    bool LegendBorderShow = false;
    QList<QColor> LegendBackgroundColor; // as BackgroundColor
    QColor LegendBorderColor = QColor(0, 0, 0);
    // The colours of series without their own, and of pie slices.
    QList<QColor> DefaultGraphColors;
    // The palette colour of series i: the palette taken round again when it
    // has fewer colours (so the series of one report differ); black for an
    // empty palette. The chart and the Customise Graph dialog both use it.
    QColor seriesColour(qsizetype i) const;
    QColor Gridlines_Color = QColor(0, 0, 0);
    bool GridLines_X = false;
    bool Gridlines_Y = false;
    StyleRun DataCaptions_Style;
    bool DataCaptions_Show = false;
};
