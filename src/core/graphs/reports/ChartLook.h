#pragma once

#include <QLocale>

class GraphChart;
class GraphReports;

// How a report's look reaches the chart control, apart from its data.
namespace ChartLook {

// The graph tab's chart as a document's set-up leaves it: legend shown, the
// value range reaching zero, new axis label sets, the locale's currency
// symbol before the value labels when the locale writes it before a
// positive amount, else after them.
void prepareChart(GraphChart &chart, const QLocale &locale = QLocale());

// The report's look on the chart: value labels without decimals, the
// background (a list of one or two colours; any other count: none), value
// range from the data, label rotations, one label style on both axes, the
// legend (its style, place, background and border only while it is shown),
// the title formats and axis titles, gridlines and value captions. Title
// text, series and X labels are the caller's.
void applyLook(GraphChart &chart, const GraphReports &report);

} // namespace ChartLook
