#pragma once

#include <functional>

class GridModel;
struct GridLayout;
struct DocumentProperties;

// The stored column widths of a document's grids. List codes: 0 expenses,
// 1 income, 2 bank accounts, 4 yearly summary, 5 scheduled items, -1 all.
namespace ColumnWidths {

// The stored widths of a grid's columns applied to the grid, as far as both
// have columns; a width of 0 or less keeps the column's own.
void applyWidths(GridModel &grid, const GridLayout &layout);
// The widths and the fit-rows switches, for a grid that shows one list (the
// yearly summary, the scheduled entries) when a document is set up or loaded.
void applyLayout(GridModel &grid, const GridLayout &layout);

// The pixels column (from 1) of list needs at least to show what it exists
// to show in the window's fonts (see ColumnTexts); 0 for no need.
using ColumnNeed = std::function<int(int list, int column)>;

// With reset, the selected lists' widths go back to their defaults (80 for
// every column; the yearly summary 110 for its first column and 65 for the
// rest), each widened to what need says the column needs; sorted columns and
// fitted rows stay. Then the stored widths of the yearly-summary and
// scheduled-items grids (code 4, 5 or -1) are applied to those grids when given; the register takes
// its widths at its next column set-up. Changes no saved state.
void SetupColWidths(DocumentProperties &doc, int list, bool reset,
                    GridModel *yearlySummary = nullptr, GridModel *scheduledItems = nullptr,
                    const ColumnNeed &need = {});

} // namespace ColumnWidths
