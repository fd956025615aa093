/*
 * Translates between popup rows, stored frequency codes and schedule pages through small lookup
 * tables, giving -1 for input out of range.
 */
#include "core/entryeditor/EditorFrequency.h"

#include "core/texts/App_Locales.h"

namespace EditorFrequency {

namespace {

constexpr int kRows = 5;
// Indexed by Row and the inverse of kRowOfCode, so both change together: row 1 (WeeksRow) gives
// code 4, and code 4 gives row 1 again.
constexpr int kCodeOfRow[kRows] = {0, 4, 1, 2, 3};
constexpr int kRowOfCode[kRows] = {WeeklyRow, MonthlyRow, CarriedDayRow, CarriedEndRow, WeeksRow};
constexpr int kPageOfRow[kRows] = {0, 3, 1, 2, 2};

bool isRow(int row)
{
    return row >= 0 && row < kRows;
}

} // namespace

QStringList rows()
{
    // The fifth text stands second because WeeksRow is 1 although its code is 4.
    return {App_Locales::kPopupMenuFrequency1(), App_Locales::kPopupMenuFrequency5(),
            App_Locales::kPopupMenuFrequency2(), App_Locales::kPopupMenuFrequency3(),
            App_Locales::kPopupMenuFrequency4()};
}

int codeOfRow(int row)
{
    return isRow(row) ? kCodeOfRow[row] : -1;
}

int rowOfCode(int code)
{
    return code >= 0 && code < kRows ? kRowOfCode[code] : -1;
}

int pageOfRow(int row)
{
    return isRow(row) ? kPageOfRow[row] : -1;
}

bool isCarried(int row)
{
    return row == CarriedDayRow || row == CarriedEndRow;
}

} // namespace EditorFrequency
