#pragma once

#include "core/base/PopupRows.h"

// The popups through which a document window chooses a financial year and a
// month: a year popup on the register, yearly-summary and graph tabs (row i
// is year index i) and the register's month popup. YearChangeAllowed is false
// while the year popups are being refilled, so the window does not take the
// refill for a choice of the user.
struct YearPopups
{
    PopupRows YrSum_YearPopupMenu;
    PopupRows Fundbook_YearPopupMenu;
    PopupRows Graph_YearPopupMenu;
    PopupRows Fundbook_MonthPopupMenu;
    // The yearly summary's groups (every group but Totals); see YearSummaryModel::UpdateGroupMenu.
    PopupRows YrSum_GroupPopupMenu;
    bool YearChangeAllowed = true;
};
