#include "core/graphs/reports/GraphTabLayout.h"

namespace GraphTabLayout {

Output Graph_ArrangePopupMenus(const Input &in)
{
    constexpr int labelGap = 5; // label to its popup
    constexpr int pairGap = 12; // before a pair that follows another in a row
    constexpr int rowGap = 12; // below a row's label, and above the chart
    std::array<int, 5> need {};
    for (int k = 0; k < 5; ++k)
        need[k] = in.labels[k].width() + in.popups[k].width() + (k == 0 ? 0 : pairGap);
    const int w = in.chartWidth;
    // Where each row starts: rowStart[k] is true when pair k opens a new row.
    std::array<bool, 5> rowStart {true, false, false, false, false};
    if (w >= need[0] + need[1] + need[2] + need[3] + need[4]) {
        // one row
    } else if (w < need[0] + need[1] || w < need[2] + need[3]) {
        rowStart = {true, true, true, true, true};
    } else if (w < need[0] + need[1] + need[2]) {
        rowStart = {true, false, true, false, true};
    } else if (w < need[0] + need[1] + need[2] + need[3]) {
        rowStart = {true, false, false, true, false};
    } else {
        rowStart = {true, false, false, false, true};
    }

    Output out;
    out.labels[0] = in.firstLabel;
    out.popups[0] = QPoint(in.firstLabel.x() + in.labels[0].width() + labelGap, in.popupTop0);
    out.rows = 1;
    for (int k = 1; k < 5; ++k) {
        const QPoint before = out.labels[k - 1];
        if (rowStart[k]) {
            out.labels[k] =
                QPoint(in.firstLabel.x(), before.y() + in.labels[k - 1].height() + rowGap);
            ++out.rows;
        } else {
            out.labels[k] =
                QPoint(before.x() + in.labels[k - 1].width() + in.popups[k - 1].width() + pairGap,
                       before.y());
        }
        out.popups[k] =
            QPoint(out.labels[k].x() + in.labels[k].width() + labelGap, out.labels[k].y());
    }
    out.chartTop = out.popups[4].y() + in.popups[4].height() + rowGap;
    out.chartHeight = in.splitterTop + in.splitterHeight - out.chartTop;
    return out;
}

} // namespace GraphTabLayout
