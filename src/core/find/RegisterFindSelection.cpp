/*
 * Shows a found scheduled item or register entry by selecting its row.
 */
#include "core/find/RegisterFindSelection.h"

#include "core/register/RegisterModel.h"
#include "core/register/RegisterView.h"

void RegisterFindSelection::selectScheduledItem(qsizetype index)
{
    m_view.scheduledGrid().selectRow(int(index) + 1);
}

void RegisterFindSelection::selectEntry(ListKind list, qsizetype index, QDate date)
{
    m_view.showEntryMonth(list, date.month(), date.year());
    RegisterModel &grid = m_view.registerGrid();
    // The month is shown first, because the index is converted against the grid's current rows.
    grid.SelectEntry(-1, -1, grid.ArrayIndexToRowOnScreen(index));
    m_view.updateStatusLine();
}
