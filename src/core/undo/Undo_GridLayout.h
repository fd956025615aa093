#pragma once

#include "core/document/UndoableChange.h"
#include "core/undo/UndoNames.h"

#include <QList>

struct DocumentProperties;
struct GridLayout;

// The layout the document keeps for each of the five grids: a register list,
// the yearly summary, the scheduled entries. GridSortColumn numbers the lists
// that sort: 0 expenses, 1 income, 2 bank accounts, 3 scheduled entries.
namespace GridLayouts {

GridLayout &of(DocumentProperties &doc, UndoNames::Grid grid);
// The grid of a GridSortColumn index; std::out_of_range for any other index.
UndoNames::Grid ofSortIndex(int sortIndex);
// -1 for the yearly summary, which does not sort.
int sortIndexOf(UndoNames::Grid grid);

} // namespace GridLayouts

// The undo items of the grids' layout. Each changes the document's stored
// layout of its grid (its Task names the grid: the label of a register list,
// "Yearly Summary" or "Scheduled Entries") and touches a grid on screen only
// through the window (UndoView::layoutGrid): a register list not shown keeps
// the change in the document alone until the register shows it. None changes
// an entry or the summary; none marks the document changed. A failure (a
// column or list that does not exist) is reported under the item's hook and
// changes nothing; the replay goes on with the group's next item.

// A column given a new width (Resize Column): undo stores the old width, redo
// the new one, in the document and on the grid showing that list.
class Undo_ColumnResize final : public UndoableChange
{
public:
    Undo_ColumnResize(UndoNames::Grid grid, int column, int newWidth, int oldWidth);

    const UndoNames::Grid GridResized;
    const int Col;
    const int NewColWidth;
    const int OldColWidth;

private:
    void UndoItem(Document &doc, UndoView *view) override;
    void RedoItem(Document &doc, UndoView *view) override;
    void apply(Document &doc, UndoView *view, int width, const char *where) const;
};

// A list sorted anew (Sort Column): the list's stored sort (the column,
// negative for descending) back or again; the grid in front showing that list
// is sorted by it at once.
class Undo_ColumnSort final : public UndoableChange
{
public:
    Undo_ColumnSort(int newColumnSorted, int oldColumnSorted, int sortIndex);

    const int NewColumnSorted;
    const int OldColumnSorted;
    const int SortIndex;

private:
    void UndoItem(Document &doc, UndoView *view) override;
    void RedoItem(Document &doc, UndoView *view) override;
    void apply(Document &doc, UndoView *view, int value, const char *where) const;
};

// Rows fitted to a column (Resize Rows): undo and redo each turn the list's
// stored fit switch of that column over. The grid showing the list takes the
// switch; in front, its rows go back to the default height and are fitted
// again to the columns whose switch is on.
class Undo_ResizeRows final : public UndoableChange
{
public:
    Undo_ResizeRows(UndoNames::Grid grid, int column);

    const UndoNames::Grid GridResized;
    const int Column;

private:
    void UndoItem(Document &doc, UndoView *view) override;
    void RedoItem(Document &doc, UndoView *view) override;
    void ResizeRows(Document &doc, UndoView *view) const;
};

// Default Row Heights: Col_RowResized holds the switches of the columns the
// grid showed (element 0 the first column) as they were before. Undo writes
// them back (the columns beyond keep theirs) and refits the grid in front;
// redo clears every switch of the list again.
class Undo_DefaultRowHeights final : public UndoableChange
{
public:
    Undo_DefaultRowHeights(UndoNames::Grid grid, QList<bool> flags);

    const UndoNames::Grid GridResized;
    const QList<bool> Col_RowResized;

private:
    void UndoItem(Document &doc, UndoView *view) override;
    void RedoItem(Document &doc, UndoView *view) override;
};
