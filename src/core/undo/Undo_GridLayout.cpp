/*
 * Replays layout changes of the grids in two places, first in the document and, where a view is
 * given, on a grid on screen. GridLayouts maps a grid to its stored layout and to its sort number;
 * each item looks its layout up through it at every replay and keeps no pointer to it. Columns
 * count from 1 in the items and in GridModel, but the stored lists count from 0, hence the shifts
 * by one. The bodies run inside reportFailures, so a bad column or sort index thrown as
 * std::out_of_range is reported there.
 */
#include "core/undo/Undo_GridLayout.h"

#include "core/controls/GridModel.h"
#include "core/document/Document.h"
#include "core/platform/ReportFailures.h"
#include "core/undo/UndoView.h"

#include <stdexcept>
#include <utility>

namespace GridLayouts {

GridLayout &of(DocumentProperties &doc, UndoNames::Grid grid)
{
    switch (grid) {
    case UndoNames::Grid::Expenses:
        return doc.ExpensesLayout;
    case UndoNames::Grid::Income:
        return doc.IncomeLayout;
    case UndoNames::Grid::BankAccount:
        return doc.BankAccountLayout;
    case UndoNames::Grid::YearlySummary:
        return doc.YearlySummaryLayout;
    // Leaves the switch so that the return after it serves this grid and the function has a result
    // on every path.
    case UndoNames::Grid::ScheduledEntries:
        break;
    }
    return doc.AutoItemsLayout;
}

UndoNames::Grid ofSortIndex(int sortIndex)
{
    switch (sortIndex) {
    case 0:
        return UndoNames::Grid::Expenses;
    case 1:
        return UndoNames::Grid::Income;
    case 2:
        return UndoNames::Grid::BankAccount;
    case 3:
        return UndoNames::Grid::ScheduledEntries;
    default:
        throw std::out_of_range("no list sorts by that number");
    }
}

// The reverse of ofSortIndex: both switches must keep the same pairs, as Income gives 1 and 1
// gives Income.
int sortIndexOf(UndoNames::Grid grid)
{
    switch (grid) {
    case UndoNames::Grid::Expenses:
        return 0;
    case UndoNames::Grid::Income:
        return 1;
    case UndoNames::Grid::BankAccount:
        return 2;
    case UndoNames::Grid::ScheduledEntries:
        return 3;
    case UndoNames::Grid::YearlySummary:
        break;
    }
    return -1;
}

} // namespace GridLayouts

namespace {

// The stored column (from 1) of a layout; std::out_of_range when it has none.
void checkColumn(const GridLayout &layout, int column)
{
    // Valid columns run from 1 to columns(), so callers may index with column - 1 afterwards: in a
    // layout of 8 columns, 8 passes and reaches element 7, while 0 and 9 throw.
    if (column < 1 || column > layout.columns())
        throw std::out_of_range("the grid has no such column");
}

} // namespace

Undo_ColumnResize::Undo_ColumnResize(UndoNames::Grid grid, int column, int newWidth, int oldWidth)
    : UndoableChange(UndoNames::gridLabel(grid)), GridResized(grid), Col(column),
      NewColWidth(newWidth), OldColWidth(oldWidth)
{
}

void Undo_ColumnResize::UndoItem(Document &doc, UndoView *view)
{
    apply(doc, view, OldColWidth, "UndoItem in Undo_ColumnResize");
}

void Undo_ColumnResize::RedoItem(Document &doc, UndoView *view)
{
    apply(doc, view, NewColWidth, "RedoItem in Undo_ColumnResize");
}

// Undo and redo differ only in the width and the hook name they pass. The column is checked before
// anything is written, so a column the layout lacks changes neither the grid nor the document.
void Undo_ColumnResize::apply(Document &doc, UndoView *view, int width, const char *where) const
{
    reportFailures(QString::fromLatin1(where), 1, [&] {
        GridLayout &layout = GridLayouts::of(doc, GridResized);
        checkColumn(layout, Col);
        if (GridModel *grid = view ? view->layoutGrid(GridResized) : nullptr) {
            // The grid may have fewer columns than the stored layout; the width is then only
            // stored.
            if (Col <= grid->Cols())
                grid->setColumnWidth(Col, width);
        }
        layout.widths[Col - 1] = width;
    });
}

Undo_ColumnSort::Undo_ColumnSort(int newColumnSorted, int oldColumnSorted, int sortIndex)
    : NewColumnSorted(newColumnSorted), OldColumnSorted(oldColumnSorted), SortIndex(sortIndex)
{
}

void Undo_ColumnSort::UndoItem(Document &doc, UndoView *view)
{
    apply(doc, view, OldColumnSorted, "UndoItem in Undo_ColumnSort");
}

void Undo_ColumnSort::RedoItem(Document &doc, UndoView *view)
{
    apply(doc, view, NewColumnSorted, "RedoItem in Undo_ColumnSort");
}

// ofSortIndex throws for a number outside 0 to 3 before the stored sort is touched. The value is
// stored even when no view is given or the grid is not in front.
void Undo_ColumnSort::apply(Document &doc, UndoView *view, int value, const char *where) const
{
    reportFailures(QString::fromLatin1(where), 1, [&] {
        const UndoNames::Grid grid = GridLayouts::ofSortIndex(SortIndex);
        GridLayouts::of(doc, grid).sortColumn = value;
        // The sort on screen has its own report, separate from the outer one, and runs after the
        // value is stored, so a failure here leaves the stored sort changed.
        reportFailures(QStringLiteral("UpdateGrid in Undo_ColumnSort"), 1, [&] {
            if (view && view->layoutGridInFront(grid)) {
                if (GridModel *shown = view->layoutGrid(grid))
                    shown->sortByStored(value);
            }
        });
    });
}

Undo_ResizeRows::Undo_ResizeRows(UndoNames::Grid grid, int column)
    : UndoableChange(UndoNames::gridLabel(grid)), GridResized(grid), Column(column)
{
}

void Undo_ResizeRows::UndoItem(Document &doc, UndoView *view)
{
    ResizeRows(doc, view);
}

void Undo_ResizeRows::RedoItem(Document &doc, UndoView *view)
{
    ResizeRows(doc, view);
}

// Undo and redo share this because turning a switch over twice restores it: off becomes on, then
// off again. It therefore relies on undo and redo alternating.
void Undo_ResizeRows::ResizeRows(Document &doc, UndoView *view) const
{
    reportFailures(QStringLiteral("ResizeRows method in Undo_ResizeRows"), 1, [&] {
        GridLayout &layout = GridLayouts::of(doc, GridResized);
        checkColumn(layout, Column);
        // The list's own switch turns over, whatever list the grid shows.
        const bool fitted = !layout.fittedRows.at(Column - 1);
        layout.fittedRows[Column - 1] = fitted;
        GridModel *grid = view ? view->layoutGrid(GridResized) : nullptr;
        // From here on a grid exists, and so does the view it came from, which is why view is used
        // below without another check.
        if (!grid || Column > grid->Cols())
            return;
        grid->setRowResized(Column, fitted);
        if (view->layoutGridInFront(GridResized)) {
            // The rows go back to default height before the refit, so heights left from the
            // earlier fit do not carry over when the switch has just gone off.
            grid->rowsToDefaultHeight(Column);
            grid->ResizeRows();
        }
    });
}

Undo_DefaultRowHeights::Undo_DefaultRowHeights(UndoNames::Grid grid, QList<bool> flags)
    : UndoableChange(UndoNames::gridLabel(grid)), GridResized(grid),
      Col_RowResized(std::move(flags))
{
}

void Undo_DefaultRowHeights::UndoItem(Document &doc, UndoView *view)
{
    reportFailures(QStringLiteral("UndoItem method in Undo_DefaultRowHeights"), 1, [&] {
        GridLayout &layout = GridLayouts::of(doc, GridResized);
        // Bounded by both lists, as the grid may have shown fewer columns than the layout stores:
        // with 5 recorded switches and 8 stored columns, elements 0 to 4 are written and 5 to 7
        // stay as they are.
        for (qsizetype i = 0; i < Col_RowResized.size() && i < layout.columns(); ++i)
            layout.fittedRows[i] = Col_RowResized.at(i);
        GridModel *grid = view ? view->layoutGrid(GridResized) : nullptr;
        if (!grid)
            return;
        // The grid counts columns from 1, the recorded switches from 0, so column 1 takes element
        // 0.
        for (int c = 1; c <= grid->Cols() && c <= Col_RowResized.size(); ++c)
            grid->setRowResized(c, Col_RowResized.at(c - 1));
        if (view->layoutGridInFront(GridResized))
            grid->ResizeRows();
    });
}

void Undo_DefaultRowHeights::RedoItem(Document &doc, UndoView *view)
{
    reportFailures(QStringLiteral("RedoItem method in Undo_DefaultRowHeights"), 1, [&] {
        GridLayout &layout = GridLayouts::of(doc, GridResized);
        // Clears the stored switches of every column, including those beyond the columns the grid
        // has; the loop below can reach only the grid's own.
        layout.fittedRows.fill(false);
        if (GridModel *grid = view ? view->layoutGrid(GridResized) : nullptr) {
            for (int c = 1; c <= grid->Cols(); ++c)
                grid->setRowResized(c, false);
        }
    });
}
