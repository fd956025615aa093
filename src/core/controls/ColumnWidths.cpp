/*
 * Resets the column widths stored in a document's layouts and copies stored widths to grids.
 * SetupColWidths rewrites the layouts first and applies them second, so the grids receive the new
 * figures. Both it and applyLayout set widths through applyWidths.
 */
#include "core/controls/ColumnWidths.h"

#include "core/controls/GridModel.h"
#include "core/controls/RegisterColumns.h"
#include "core/document/DocumentProperties.h"

namespace {

void resetWidths(GridLayout &layout, int first, int rest, int list,
                 const ColumnWidths::ColumnNeed &need)
{
    for (qsizetype i = 0; i < layout.widths.size(); ++i) {
        const int figure = i == 0 ? first : rest;
        // With a default of 65, a need of 90 gives 90 and a need of 40 leaves 65. An empty need
        // must not be called, so the default then stands alone.
        layout.widths[i] = need ? qMax(figure, need(list, int(i) + 1)) : figure;
    }
}

void apply(GridModel *grid, const GridLayout &layout)
{
    if (grid)
        ColumnWidths::applyWidths(*grid, layout);
}

} // namespace

namespace ColumnWidths {

void applyWidths(GridModel &grid, const GridLayout &layout)
{
    // The earlier lock state is put back at the end, so a caller that had already locked drawing
    // keeps its lock.
    const bool wasLocked = grid.LockDrawing();
    grid.setLockDrawing(true);
    // Grid columns count from 1 and stored widths from 0; the shorter of the two ends the loop.
    for (int c = 1; c <= layout.columns() && c <= grid.Cols(); ++c)
        grid.setColumnWidth(
            c, RegisterColumns::widthOf(layout.widths.at(c - 1), grid.column(c).width));
    grid.setLockDrawing(wasLocked);
}

void applyLayout(GridModel &grid, const GridLayout &layout)
{
    applyWidths(grid, layout);
    for (int c = 1; c <= layout.columns() && c <= grid.Cols(); ++c)
        grid.setRowResized(c, layout.fittedRows.at(c - 1));
}

void SetupColWidths(DocumentProperties &doc, int list, bool reset, GridModel *yearlySummary,
                    GridModel *scheduledItems, const ColumnNeed &need)
{
    const bool all = list == -1;
    if (reset) {
        if (all || list == 0)
            resetWidths(doc.ExpensesLayout, 80, 80, 0, need);
        if (all || list == 1)
            resetWidths(doc.IncomeLayout, 80, 80, 1, need);
        if (all || list == 2)
            resetWidths(doc.BankAccountLayout, 80, 80, 2, need);
        if (all || list == 4)
            resetWidths(doc.YearlySummaryLayout, 110, 65, 4, need);
        if (all || list == 5)
            resetWidths(doc.AutoItemsLayout, 80, 80, 5, need);
    }
    // Runs without reset too, which then just applies the widths already stored.
    if (all || list == 4)
        apply(yearlySummary, doc.YearlySummaryLayout);
    if (all || list == 5)
        apply(scheduledItems, doc.AutoItemsLayout);
}

} // namespace ColumnWidths
