/*
 * Carries a grid's layout change into the document: a handler looks up the list's GridLayout,
 * reads any old value it must keep, opens a named undo group, then writes the layout and records
 * the undo item in that group. Columns arrive counted from 1 while the layout's lists count from
 * 0, so column 3 lives at index 2. DefaultColWidths differs: it hands its work to
 * ColumnWidths::SetupColWidths.
 */
#include "core/docwindow/GridLayoutEvents.h"

#include "core/controls/ColumnWidths.h"
#include "core/controls/GridModel.h"
#include "core/document/Document.h"
#include "core/undo/Undo_GridLayout.h"

#include <memory>

namespace GridLayoutEvents {

void ColumnResized(Document &doc, UndoNames::Grid grid, int column, int width)
{
    GridLayout &layout = GridLayouts::of(doc, grid);
    // A column outside the layout opens no undo group, yet the document is still marked unsaved
    // below.
    if (column >= 1 && column <= layout.columns()) {
        const int old = layout.widths.at(column - 1);
        doc.openUndoGroup(UndoNames::resizeColumnName(grid));
        layout.widths[column - 1] = width;
        doc.recordUndo(std::make_unique<Undo_ColumnResize>(grid, column, width, old));
    }
    doc.setUnsaved(true);
}

void ColumnSorted(Document &doc, UndoNames::Grid grid, int column, bool descending)
{
    const int list = GridLayouts::sortIndexOf(grid);
    if (list < 0)
        return;
    GridLayout &layout = GridLayouts::of(doc, grid);
    const int old = layout.sortColumn;
    doc.openUndoGroup(UndoNames::commandName(UndoNames::Command::SortColumn));
    layout.sortColumn = descending ? -column : column;
    doc.recordUndo(std::make_unique<Undo_ColumnSort>(layout.sortColumn, old, list));
    doc.setUnsaved(true);
}

void RowResized(Document &doc, UndoNames::Grid grid, int column, bool fitted)
{
    GridLayout &layout = GridLayouts::of(doc, grid);
    doc.openUndoGroup(UndoNames::resizeRowsName(grid));
    doc.recordUndo(std::make_unique<Undo_ResizeRows>(grid, column));
    // The undo item is recorded whatever the column; this range test guards just the list access.
    if (column >= 1 && column <= layout.columns())
        layout.fittedRows[column - 1] = fitted;
    doc.setUnsaved(true);
}

void DefaultRowHeights(Document &doc, UndoNames::Grid grid, GridModel &shown)
{
    // Copied before RowResizeReset clears the switches, or undo would have nothing to restore.
    QList<bool> before;
    for (int c = 1; c <= shown.Cols(); ++c)
        before.append(shown.column(c).rowResized);
    shown.RowResizeReset();
    GridLayout &layout = GridLayouts::of(doc, grid);
    for (qsizetype c = 0; c < before.size() && c < layout.columns(); ++c)
        layout.fittedRows[c] = false;
    doc.openUndoGroup(UndoNames::defaultRowHeightsName(grid));
    doc.recordUndo(std::make_unique<Undo_DefaultRowHeights>(grid, std::move(before)));
    doc.setUnsaved(true);
}

void DefaultColWidths(Document &doc, std::optional<UndoNames::Grid> grid, GridModel *shown,
                      const ColumnWidths::ColumnNeed &need)
{
    if (grid) {
        // The list codes the widths are set up by.
        static const int codes[] = {0, 1, 2, 4, 5};
        // The grid's enum value is the index, so value 3 gives code 4; a grid added to the enum
        // needs an entry here.
        const int code = codes[static_cast<int>(*grid)];
        ColumnWidths::SetupColWidths(doc, code, true, code == 4 ? shown : nullptr,
                                     code == 5 ? shown : nullptr, need);
    }
    doc.setUnsaved(true);
}

} // namespace GridLayoutEvents
