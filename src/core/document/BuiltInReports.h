#pragma once

#include "core/document/GraphReports.h"

#include <QList>

// The report look every document starts from, and the twelve ready-made
// reports made from it. Needs a QGuiApplication (the system font).
namespace BuiltInReports {

// A new document's default look: every style in the system font at its size,
// the main title bold and underlined, the Y axis title "Amount", legend and
// its border shown, a white legend background, a black legend border, and a
// gradient background from (235, 235, 255) to (100, 100, 255); the rest as a
// new report has it.
GraphReports defaultLook();

// Appends the twelve built-in reports behind reports, each made from
// defaultLook (GraphReports::withLookOf) with BuiltIn set, its name, one
// series without a colour of its own, and either the X axis title "Months"
// (the seven month-by-month reports) or X labels turned by 45 degrees (the
// five monthly reports). Names and the total-line categories are read in the
// user's language when called.
void Graph_BuiltInReports_Init(QList<GraphReports> &reports, const GraphReports &defaultLook);

} // namespace BuiltInReports
