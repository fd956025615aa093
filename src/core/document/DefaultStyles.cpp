/*
 * Reads default graph text styles from one line and hands the resulting look to the built-in
 * reports.
 */
#include "core/document/DefaultStyles.h"

#include "core/document/GraphReportText.h"

#include <QStringList>

namespace DefaultStyles {

void LoadDefaultStyles(const QString &line, GraphReports &defaults, QList<GraphReports> &reports)
{
    StyleRun *const styles[] = {&defaults.GraphTitleStyle, &defaults.LegendStyle,
                                &defaults.XaxisTitle, &defaults.YaxisTitle,
                                &defaults.AxisLabelStyle};
    const QStringList pieces = line.split(u':');
    // Piece 0 is the tag, so piece n fills styles[n - 1].
    for (qsizetype n = 1; n <= 5 && n < pieces.size(); ++n) {
        const QStringList f = pieces.at(n).split(u';');
        if (f.size() < 7)
            continue;
        // This line joins a colour's components with ",", a style text with ":".
        QString colour = f.at(5);
        // For example, "255,0,0" becomes "255:0:0".
        colour.replace(u',', u':');
        GraphReportText::ToStyleRun(*styles[n - 1], f.at(0), f.at(1), f.at(2), f.at(3), QString(),
                                    colour, f.at(6));
    }
    // Runs even when the line set no style; reports that are not built in keep their settings.
    for (GraphReports &report : reports) {
        if (report.BuiltIn)
            report.CopySettings(defaults);
    }
}

} // namespace DefaultStyles
