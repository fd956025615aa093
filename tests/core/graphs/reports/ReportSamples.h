/*
 * Supplies one sample graph report in two forms, as a filled object and as the text line that
 * stands for it in a document file. The two describe the same report value by value, so a change
 * to one needs the matching change to the other. It also lets GoogleTest print a text style
 * readably when a comparison fails.
 */
#pragma once

#include "core/document/GraphReports.h"

#include <QString>

#include <ostream>

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StyleRun. It is inline because several test sources may include the header.
inline void PrintTo(const StyleRun &style, std::ostream *out)
{
    *out << "{" << style.Font.toStdString() << " " << style.Size << (style.Bold ? " bold" : "")
         << (style.Italic ? " italic" : "") << (style.Underline ? " underline" : "") << " "
         << style.TextColor.name().toStdString() << " \"" << style.Text.toStdString() << "\"}";
}

// The custom report of the file format's worked example: Fuel, one green bar
// series, its look in Geneva.
inline GraphReports fuelReport()
{
    const auto geneva = [](int size, bool bold, const QString &text) {
        StyleRun style;
        style.Font = QStringLiteral("Geneva");
        style.Size = size;
        style.Bold = bold;
        style.Text = text;
        return style;
    };
    GraphReports report;
    report.Name = QStringLiteral("Fuel");
    report.AxisLabelStyle = geneva(9, false, QString());
    report.GraphTitleStyle = geneva(14, true, QStringLiteral("Fuel costs"));
    report.LabelEveryTick = 1;
    report.BackgroundColor = {QColor(255, 255, 255)};
    report.LegendStyle = geneva(10, false, QString());
    report.LegendShow = true;
    report.LegendBorderShow = true;
    report.XaxisTitle = geneva(12, false, QString());
    report.YaxisTitle = geneva(12, false, QStringLiteral("Amount"));
    report.X_Rotation = 45;
    report.Gridlines_Color = QColor(204, 204, 204);
    report.Gridlines_Y = true;
    report.DefaultGraphColors = {QColor(255, 0, 0), QColor(0, 0, 255)};
    // The five strings after the colour appear in this same order, -2, -1, -1, -1, -2, at the end
    // of the series record in fuelLine().
    report.ArrGraph.append(GraphSettings(
        QStringLiteral("Bar"), QColor(0, 128, 0), QStringLiteral("-2"), QStringLiteral("-1"),
        QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("-2")));
    return report;
}

// Its document-file line, as the file format gives it.
inline QString fuelLine()
{
    // Semicolons part the fields and commas the parts of a style, so a colour within a style is
    // written with colons, as 0:0:0. Elsewhere a colour uses commas, and a colon closes each entry
    // of the default colour list.
    return QStringLiteral(
        "GRAPH_REPORTS,GRAPH_REPORT;Settings;Fuel;false,Geneva,false,9,,0:0:0,false,;true,Geneva,"
        "false,14,Fuel costs,0:0:0,false,;1;255,255,255;;false,Geneva,false,10,,0:0:0,false,;true;;"
        ";true;0,0,0;0;false,Geneva,false,12,,0:0:0,false,;false,Geneva,false,12,Amount,0:0:0,"
        "false,;45;0;204,204,204;false;true;false;255,0,0:0,0,255:;GRAPH_REPORT;Series;Fuel;Bar;0,"
        "128,0;-2;-1;-1;-1;-2;");
}
