#pragma once

#include <QPoint>
#include <QSize>

#include <array>

// Where the graph tab's five label and popup pairs (month, year, group,
// category, chart kind) go above the chart: left to right from the first
// label, wrapped into up to five rows when the chart is too narrow, and the
// chart moved below the last row and stretched down to the splitter's
// bottom. A pure calculation on the controls' sizes; the first label never
// moves, no size but the chart's height changes.
namespace GraphTabLayout {

struct Input
{
    std::array<QSize, 5> labels;
    std::array<QSize, 5> popups;
    QPoint firstLabel; // where label 0 stands
    int popupTop0 = 0; // the month popup's top, kept
    int chartWidth = 0;
    int splitterTop = 0;
    int splitterHeight = 0;
};

struct Output
{
    std::array<QPoint, 5> labels;
    std::array<QPoint, 5> popups;
    int chartTop = 0;
    int chartHeight = 0; // zero or less when the splitter ends above the chart
    int rows = 0;
};

Output Graph_ArrangePopupMenus(const Input &in);

} // namespace GraphTabLayout
