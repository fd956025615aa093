#pragma once

#include "core/document/ListKind.h"

#include <QList>
#include <QString>

class GridModel;
class GridTextMeasure;
struct DocumentProperties;
struct RegisterLook;

// The columns of the register grid and of the scheduled-items grid.
//
// The register shows one list at a time: expenses with 7 columns, or 10
// with the optional status and custom columns; income with 6, or 9; bank
// accounts with 5. Columns 1 to 5 (Date, Group, Category,
// Name, Amount) are the same for all; column 6 is the right-aligned, money-
// sorted Tax for expenses and the left-aligned, text-sorted Payment for
// income. Widths and fitted-row flags come from the document, per list.
namespace RegisterColumns {

// What a column is: its header, its alignment code (10 left, -1 right) and
// its sort kind (0 text, 2 money, 5 the row tags).
struct ColumnKind
{
    QString header;
    int alignment = 10;
    int sortType = 0;
    bool fillsRoom = false; // the entry's name, which takes the room left over
};
// The columns of a list's full layout (the optional columns shown), first to last.
QList<ColumnKind> columnsOf(ListKind list);

// The register grid of a new document: columns 1 to 5, the date column sorted
// by the row tags (the entries' date order), the amount and tax by amount.
void setUpRegisterGrid(GridModel &grid, const QString &currencySymbol);
// The scheduled-items grid's eight columns; column 0 sorts by the row tags
// (the items' own order), amount and tax by amount.
void setUpScheduledGrid(GridModel &grid, const QString &currencySymbol);

// The default row height of the program's grids: a sample text in the grid
// font, wrapped at 255 pixels.
int CalcGridRowHeight(const RegisterLook &look, const GridTextMeasure &measure);
// Every shown header in the grid font at 12 points.
void UpdateGridHeaderStyle(GridModel &grid, const RegisterLook &look);
// The register grid's columns for a list: row height, date look, column
// count, headers and sort kinds, widths and fitted-row flags. The
// scheduled items set only the row height and the date look.
void UpdateColsAndHeaders_FundbookGrid(GridModel &grid, ListKind list,
                                       const DocumentProperties &doc, const RegisterLook &look,
                                       const QString &currencySymbol);

// A stored width as pixels; 0 or less (none stored) keeps fallback.
int widthOf(int stored, int fallback);

} // namespace RegisterColumns
