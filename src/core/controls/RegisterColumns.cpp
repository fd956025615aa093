/*
 * Describes each list's columns as data and applies them to a grid. columnsOf gives the full
 * layout, and setColumns copies a range of it into the grid through setColumn. The two setUp
 * functions prepare a grid with its starting columns; UpdateColsAndHeaders_FundbookGrid then
 * adapts the register grid to the list, the document's layout and the look. Grid columns count
 * from 1 here, with column 0 holding the row tags, while the lists behind them count from 0.
 */
#include "core/controls/RegisterColumns.h"

#include "core/controls/GridModel.h"
#include "core/controls/RegisterLook.h"
#include "core/document/DocumentProperties.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

namespace {

void setColumn(GridModel &grid, int number, const RegisterColumns::ColumnKind &kind,
               const QString &prefix)
{
    // The column is read, changed and written back whole, so settings not named here, such as its
    // width and font, stay as they were.
    GridColumn column = grid.column(number);
    column.header = kind.header;
    column.alignment = kind.alignment;
    column.headerAlignment = kind.alignment;
    // The 2-unit indent goes on the side the header is aligned to: right for -1, left for any
    // other code.
    column.headerLeftIndent = kind.alignment == -1 ? 0 : 2;
    column.headerRightIndent = kind.alignment == -1 ? 2 : 0;
    column.sortType = kind.sortType;
    column.fillsRoom = kind.fillsRoom;
    if (kind.sortType == 2)
        column.sortPrefixToRemove = prefix;
    grid.setColumn(number, column);
}

// Columns first to last of the list's full layout onto the grid.
void setColumns(GridModel &grid, ListKind list, int first, int last, const QString &prefix)
{
    const QList<RegisterColumns::ColumnKind> kinds = RegisterColumns::columnsOf(list);
    // Stops at the shorter of the two ends: asking for columns 6 to 10 of a six-column layout sets
    // only column 6.
    for (int c = first; c <= last && c <= kinds.size(); ++c)
        setColumn(grid, c, kinds.at(c - 1), prefix);
}

} // namespace

namespace RegisterColumns {

QList<ColumnKind> columnsOf(ListKind list)
{
    const ColumnKind payment {App_Locales::kLabelPayment(), 10, 0};
    const ColumnKind amount {App_Locales::kLabelAmount(), -1, 2};
    const ColumnKind tax {App_Locales::kLabelTax(), -1, 2};
    const ColumnKind group {App_Locales::kLabelGroup(), 10, 0};
    const ColumnKind category {App_Locales::kLabelCategory(), 10, 0};
    const ColumnKind name {Locales::kLabelName(), 10, 0, true};
    if (list == ListKind::ScheduledItems)
        return {name,
                {App_Locales::kLabelFreqAutoItem(), 10, 0},
                {App_Locales::kLabelType(), 10, 0},
                category,
                amount,
                tax,
                payment,
                group};
    QList<ColumnKind> columns {{App_Locales::kLabelDate(), 10, 5}, group, category, name, amount};
    // These three stay last in the layout, because hiding them works by cutting three columns off
    // the end of the grid.
    const QList<ColumnKind> optional {{App_Locales::kLabelStatus(), 10, 0},
                                      {App_Locales::kLabelCustom1(), 10, 0},
                                      {App_Locales::kLabelCustom2(), 10, 0}};
    // Expenses come to 5 + 1 + 1 + 3 = 10 columns and income to 5 + 1 + 3 = 9; bank accounts match
    // neither branch and keep the common five.
    if (list == ListKind::Expenses)
        columns << tax << payment << optional;
    else if (list == ListKind::Income)
        columns << payment << optional;
    return columns;
}

void setUpRegisterGrid(GridModel &grid, const QString &currencySymbol)
{
    // Room for the full expenses layout, though only columns 1 to 6 are described here; the rest
    // get their headers when the grid is updated for a list.
    grid.setCols(10);
    setColumns(grid, ListKind::Expenses, 1, 6, currencySymbol);
}

void setUpScheduledGrid(GridModel &grid, const QString &currencySymbol)
{
    grid.setCols(8);
    // setColumns starts at column 1, so the tag column has its sort kind set separately.
    GridColumn tags = grid.column(0);
    tags.sortType = 5;
    grid.setColumn(0, tags);
    setColumns(grid, ListKind::ScheduledItems, 1, 8, currencySymbol);
}

int CalcGridRowHeight(const RegisterLook &look, const GridTextMeasure &measure)
{
    return measure.wrappedHeight(look.gridFont(), QStringLiteral("AGpgyiijq]Q"), 255);
}

void UpdateGridHeaderStyle(GridModel &grid, const RegisterLook &look)
{
    const QFont headerFont = look.gridFont(12);
    for (int c = 1; c <= grid.Cols(); ++c) {
        GridColumn column = grid.column(c);
        column.headerFont = headerFont;
        grid.setColumn(c, column);
    }
}

int widthOf(int stored, int fallback)
{
    return stored > 0 ? stored : fallback;
}

void UpdateColsAndHeaders_FundbookGrid(GridModel &grid, ListKind list,
                                       const DocumentProperties &doc, const RegisterLook &look,
                                       const QString &currencySymbol)
{
    // Row height and date look come before the early return, since they apply to the scheduled
    // items too.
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
    // The count must be set before setColumns, which takes its last column from Cols(). Expenses
    // with 10 columns shrink to 7 and income with 9 to 6; with five columns the range 6 to 5 is
    // empty and nothing is set.
    grid.setCols(optional ? full : full - 3);
    // Columns 1 to 5 are the same for every list.
    setColumns(grid, list, 6, grid.Cols(), currencySymbol);
    if (list != ListKind::BankAccounts)
        UpdateGridHeaderStyle(grid, look);
    for (int c = 1; c <= grid.Cols(); ++c) {
        GridColumn column = grid.column(c);
        // value() gives 0 for a column the layout has no width for, and widthOf then keeps the
        // grid's present width; a stored 120 replaces it.
        column.width = widthOf(layout.widths.value(c - 1), column.width);
        column.rowResized = layout.fittedRows.value(c - 1);
        grid.setColumn(c, column);
    }
}

} // namespace RegisterColumns
