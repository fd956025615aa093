#pragma once

#include "core/controls/ColumnWidths.h"
#include "core/undo/UndoNames.h"

#include <optional>

class GridModel;
class Document;

// What the document window does when the user changes the layout of one of
// its grids, and its two Tools commands that reset a grid's layout. The grid
// has already made the change on screen; these store it in the document's
// layout of the grid's list (the register's list shown, the yearly summary or
// the scheduled entries), record it as one undo group of one item, and mark
// the document changed. Nothing here refills a grid.
namespace GridLayoutEvents {

// A column resized (a dragged edge, or a header click that fitted its width):
// "Resize Column (<label>)", the old width the one the document held (0 when
// it held none), even when the width did not change.
void ColumnResized(Document &doc, UndoNames::Grid grid, int column, int width);
// A header click sorted a register list or the scheduled entries: "Sort
// Column", the list's stored sort becoming the column, negated for a
// descending sort. The yearly summary does not sort: nothing happens.
void ColumnSorted(Document &doc, UndoNames::Grid grid, int column, bool descending);
// The rows fitted to a column (the grid had to change a row's height):
// "Resize Rows (<label>)", the list's switch of that column taking fitted.
void RowResized(Document &doc, UndoNames::Grid grid, int column, bool fitted);

// Tools > Default Row Heights on the grid shown: its rows back to the default
// height and every switch of the columns it shows off, in the grid and in the
// list's layout (the list's columns it does not show keep theirs); one group
// "Default Row Heights (<label>)" keeping the switches as they were. Recorded
// even when no column was fitted.
void DefaultRowHeights(Document &doc, UndoNames::Grid grid, GridModel &shown);

// Tools > Default Column Widths on the tab shown (no grid: the graph tab):
// the grid's list's widths back to their defaults (a register list: 80, the
// yearly summary 110 then 65, the scheduled entries 80), each widened to what
// need says its column needs. The yearly summary
// and scheduled entries grids, when given, show them at once; the register
// takes them when it next lays out its columns. Records no undo group; the
// document is marked changed in every case.
void DefaultColWidths(Document &doc, std::optional<UndoNames::Grid> grid, GridModel *shown,
                      const ColumnWidths::ColumnNeed &need = {});

} // namespace GridLayoutEvents
