/*
 * Sets up the columns before refilling, and refills after a list change even when month and year
 * already match.
 */
#include "core/register/RegisterView.h"

#include "core/register/RegisterModel.h"

void RegisterView::showEntryMonth(ListKind list, int month, int year)
{
    RegisterModel &grid = registerGrid();
    const bool otherList = grid.list() != list;
    if (otherList)
        grid.UpdateColsAndHeaders_FundbookGrid(list);
    if (otherList || grid.month() != month || grid.year() != year)
        grid.AddDataToTable(month, year);
}
