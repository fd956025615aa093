/*
 * Sets up the columns of the two grids: numbers, headers, alignments, sort types, fonts and
 * widths. The setUp functions give a new grid its first columns. UpdateColsAndHeaders_FundbookGrid
 * then fits the register's grid to the list it shows, and must run again when that list, its
 * stored layout or the look changes. Nothing is kept here between calls. Each function reads a
 * GridColumn, changes the copy and writes it back, so attributes it does not name survive.
 */
#include "core/register/RegisterColumns.h"

#include "core/controls/CStyleGridExtras.h"
#include "core/document/DocumentProperties.h"
#include "core/register/RegisterLook.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

namespace {

// Alignment -1, used for amounts and tax, puts the header's indent of 2 on the right; every other
// value puts it on the left. The prefix counts only with sort type 2, where the currency symbol
// must not take part in the comparison.
void setColumn(CStyleGridExtras &grid, int number, const QString &header, int alignment,
               int sortType = 0, const QString &prefix = QString())
{
    GridColumn column = grid.column(number);
    column.header = header;
    column.alignment = alignment;
    column.headerAlignment = alignment;
    column.headerLeftIndent = alignment == -1 ? 0 : 2;
    column.headerRightIndent = alignment == -1 ? 2 : 0;
    column.sortType = sortType;
    if (sortType == 2)
        column.sortPrefixToRemove = prefix;
    grid.setColumn(number, column);
}

} // namespace

namespace RegisterColumns {

void setUpRegisterGrid(CStyleGridExtras &grid, const QString &currencySymbol)
{
    // The grid gets all 10 columns, but only 1 to 6 have headers here. The later ones depend on
    // the list shown and get theirs in UpdateColsAndHeaders_FundbookGrid.
    grid.setCols(10);
    setColumn(grid, 1, App_Locales::kLabelDate(), 10, 5);
    setColumn(grid, 2, App_Locales::kLabelGroup(), 10);
    setColumn(grid, 3, App_Locales::kLabelCategory(), 10);
    setColumn(grid, 4, Locales::kLabelName(), 10);
    setColumn(grid, 5, App_Locales::kLabelAmount(), -1, 2, currencySymbol);
    setColumn(grid, 6, App_Locales::kLabelTax(), -1, 2, currencySymbol);
}

void setUpScheduledGrid(CStyleGridExtras &grid, const QString &currencySymbol)
{
    grid.setCols(8);
    GridColumn tags = grid.column(0);
    tags.sortType = 5;
    grid.setColumn(0, tags);
    setColumn(grid, 1, Locales::kLabelName(), 10);
    setColumn(grid, 2, App_Locales::kLabelFreqAutoItem(), 10);
    setColumn(grid, 3, App_Locales::kLabelType(), 10);
    setColumn(grid, 4, App_Locales::kLabelCategory(), 10);
    setColumn(grid, 5, App_Locales::kLabelAmount(), -1, 2, currencySymbol);
    setColumn(grid, 6, App_Locales::kLabelTax(), -1, 2, currencySymbol);
    setColumn(grid, 7, App_Locales::kLabelPayment(), 10);
    setColumn(grid, 8, App_Locales::kLabelGroup(), 10);
}

int CalcGridRowHeight(const RegisterLook &look, const GridTextMeasure &measure)
{
    return measure.wrappedHeight(look.gridFont(), QStringLiteral("AGpgyiijq]Q"), 255);
}

void UpdateGridHeaderStyle(CStyleGridExtras &grid, const RegisterLook &look)
{
    const QFont headerFont = look.gridFont(12);
    // Starts at 1, so column 0 keeps its font. Columns added by a later setCols are not reached,
    // which is why this runs after the column count is settled.
    for (int c = 1; c <= grid.Cols(); ++c) {
        GridColumn column = grid.column(c);
        column.headerFont = headerFont;
        grid.setColumn(c, column);
    }
}

// A stored width of 0 or less means none was stored: 0 with a fallback of 80 gives 80, while 120
// gives 120.
int widthOf(int stored, int fallback)
{
    return stored > 0 ? stored : fallback;
}

void UpdateColsAndHeaders_FundbookGrid(CStyleGridExtras &grid, ListKind list,
                                       const DocumentProperties &doc, const RegisterLook &look,
                                       const QString &currencySymbol)
{
    grid.setDefaultRowHeight(CalcGridRowHeight(look, grid.textMeasure()));
    grid.defaultFont = look.gridFont();
    GridColumn date = grid.column(1);
    QFont dateFont = look.gridFont();
    dateFont.setBold(look.DateStyleBold);
    dateFont.setItalic(look.DateStyleItalic);
    dateFont.setUnderline(look.DateStyleUnderline);
    date.font = dateFont;
    date.textColor = look.DateColor;
    grid.setColumn(1, date);

    if (list == ListKind::ScheduledItems)
        return;
    const GridLayout &layout = doc.layout(list);
    bool optional = true; // bank accounts have no optional columns to hide
    if (list == ListKind::Expenses)
        optional = doc.OptionalItems_Expenses;
    else if (list == ListKind::Income)
        optional = doc.OptionalItems_Income;
    const int full = int(layout.columns());
    // The three optional columns are the last ones, so a smaller count hides them: a full count of
    // 10 leaves 1 to 7. The count is set before the headers and widths, which rely on it.
    grid.setCols(optional ? full : full - 3);
    if (list == ListKind::Expenses) {
        setColumn(grid, 6, App_Locales::kLabelTax(), -1, 2, currencySymbol);
        setColumn(grid, 7, App_Locales::kLabelPayment(), 10);
    } else if (list == ListKind::Income) {
        // Income has no tax column, so payment moves up to 6. Sort type 0 replaces the amount
        // sorting that column 6 has while it shows tax.
        setColumn(grid, 6, App_Locales::kLabelPayment(), 10, 0);
    }
    if (list != ListKind::BankAccounts && optional) {
        // Status and the two custom columns follow payment: 8, 9 and 10 for expenses, 7, 8 and 9
        // for income.
        const int first = list == ListKind::Expenses ? 8 : 7;
        setColumn(grid, first, App_Locales::kLabelStatus(), 10);
        setColumn(grid, first + 1, App_Locales::kLabelCustom1(), 10);
        setColumn(grid, first + 2, App_Locales::kLabelCustom2(), 10);
    }
    if (list != ListKind::BankAccounts)
        UpdateGridHeaderStyle(grid, look);
    for (int c = 1; c <= grid.Cols(); ++c) {
        GridColumn column = grid.column(c);
        // Columns count from 1 but the stored lists from 0, so column 1 reads position 0. Without
        // a stored width the column keeps the one it has.
        column.width = widthOf(layout.widths.value(c - 1), column.width);
        column.rowResized = layout.fittedRows.value(c - 1);
        grid.setColumn(c, column);
    }
}

} // namespace RegisterColumns
