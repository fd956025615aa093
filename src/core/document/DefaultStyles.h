#pragma once

#include "core/document/GraphReports.h"

#include <QList>
#include <QString>

// The default text styles as documents of earlier versions kept them, in a
// line tagged GRAPH_FONTSTYLES (read, never written).
namespace DefaultStyles {

// Applies the whole line (tag included) to defaults: cut at ":", pieces 1 to
// 5 are the main title, legend, X axis title, Y axis title and axis label
// styles; each piece cut at ";" gives bold, font, italic, size, (text, not
// read), colour (red,green,blue) and underline, applied as
// GraphReportText::ToStyleRun does, the style's text becoming empty. A
// missing piece, or one of fewer than seven fields, leaves its style alone.
// Then the default look goes into every built-in report of reports
// (CopySettings).
void LoadDefaultStyles(const QString &line, GraphReports &defaults, QList<GraphReports> &reports);

} // namespace DefaultStyles
