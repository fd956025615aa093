#pragma once

#include <QStringList>

// The schedule kinds as the editor's frequency popup offers them, and the
// frequency code a scheduled item stores for each (0 weekly, 1 monthly, 2
// carried on a day, 3 carried at month end, 4 every few weeks).
namespace EditorFrequency {

enum Row { WeeklyRow = 0, WeeksRow = 1, MonthlyRow = 2, CarriedDayRow = 3, CarriedEndRow = 4 };

// The popup's rows, in Row order.
QStringList rows();
// The code a row stands for; -1 for no row.
int codeOfRow(int row);
// The row that shows a code; -1 for a code no row stands for.
int rowOfCode(int code);
// The schedule page a row shows (0 weekdays, 1 period and start month, 2
// carried total, 3 date and weeks); -1 for no row.
int pageOfRow(int row);
// Whether the row carries a total forward instead of an amount.
bool isCarried(int row);

} // namespace EditorFrequency
