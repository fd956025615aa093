// Column widths, sorted columns and fitted rows: what the window records when
// the user changes a grid's layout, the two Tools commands that reset it, and
// their undo and redo, with the register showing the item's list or another.
#include "UndoTestSupport.h"

#include "../controls/FixedGridMeasure.h"
#include "TestFiles.h"

#include "core/controls/GridModel.h"
#include "core/document/UndoHistory.h"
#include "core/docwindow/GridLayoutEvents.h"
#include "core/undo/UndoReplay.h"
#include "core/undo/Undo_GridLayout.h"

#include <QAbstractItemModelTester>
#include <QFile>

#include <memory>

namespace {

using UndoNames::Grid;

// Makes a grid owned by parent. The tester belongs to the grid in turn and is set to Fatal, so a
// model signal that doesn't fit the data aborts the run. The row height of 15 is what later checks
// take for a row that isn't fitted.
GridModel *makeGrid(int columns, QObject *parent)
{
    auto *grid = new GridModel(columns, parent);
    new QAbstractItemModelTester(grid, QAbstractItemModelTester::FailureReportingMode::Fatal, grid);
    grid->setTextMeasure(std::make_unique<FixedGridMeasure>());
    grid->setDefaultRowHeight(15);
    grid->HeaderCommandClick_RowResize = true;
    return grid;
}

// A window over three grids: the register shows one list at a time, one tab
// is in front.
class LayoutView final : public UndoView
{
public:
    void refreshAfterUndo() override { }
    void refreshAfterRedo() override { }
    // Gives undo and redo the grid to change. The summary and scheduled grids are handed out
    // whichever tab is in front; a register list has a grid only while the register shows that
    // list, and otherwise gives null, so that just the document's layout changes.
    GridModel *layoutGrid(Grid grid) override
    {
        switch (grid) {
        case Grid::YearlySummary:
            return summary;
        case Grid::ScheduledEntries:
            return scheduled;
        default:
            return grid == registerList ? registerGrid : nullptr;
        }
    }
    // Stricter than layoutGrid, as the tab must match too: with the register on Income and tab 2
    // in front, layoutGrid still gives the grid while this is false. Undo of fitted rows relies on
    // the difference: the column's switch follows layoutGrid, the row heights follow this.
    bool layoutGridInFront(Grid grid) const override
    {
        switch (grid) {
        case Grid::YearlySummary:
            return tab == 2;
        case Grid::ScheduledEntries:
            return tab == 3;
        default:
            return tab == 0 && grid == registerList;
        }
    }

    // Has to stand before the grids: members are built in the order declared, and the grids'
    // initialisers pass it on as their parent. Its destruction deletes them.
    QObject owner;
    GridModel *registerGrid = makeGrid(9, &owner);
    GridModel *summary = makeGrid(13, &owner);
    GridModel *scheduled = makeGrid(8, &owner);
    Grid registerList = Grid::Income;
    int tab = 0;
};

QString groupName(const Document &doc)
{
    // The last group is the newest. back() needs at least one, so a command must have been
    // recorded before this is called.
    return doc.undoHistory().UndoItems().back()->Name;
}

// The document file's line of that key.
QString fileLine(Document &doc, const QString &key)
{
    // Saves the document to a temporary folder and searches the text it wrote. The save clears the
    // unsaved mark, so a test has to check doc.unsaved() before it calls this.
    TempFolder folder;
    const QString path = folder.filePath(u"layout.fdl"_s);
    EXPECT_TRUE(doc.SaveDocument(path));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // The comma keeps a key from matching a longer one that starts the same way. A key that
        // isn't found gives an empty string, which fails the caller's comparison.
        if (line.startsWith(key + u','))
            return line;
    }
    return QString();
}

// gridFollows says whether the register grid takes the width that undo puts back; it is false
// where the register shows another list than Income.
struct ResizeCase
{
    Grid shown;
    int tab;
    bool gridFollows;
};

class ColumnResizeUndo : public ::testing::TestWithParam<ResizeCase>
{
};

TEST_P(ColumnResizeUndo, IncomeColumnThreeFrom80To120)
{
    Document doc;
    doc.InitDocument({});
    LayoutView view;
    view.registerGrid->setColumnWidth(3, 120); // the user's drag
    // The grid already has 120 here, so the old width of 80 has to come from the document's
    // layout. Grid columns count from 1 and the layout's lists from 0, so column 3 is
    // widths.at(2).
    GridLayoutEvents::ColumnResized(doc, Grid::Income, 3, 120);
    EXPECT_EQ(doc.IncomeLayout.widths.at(2), 120);
    EXPECT_TRUE(doc.unsaved());
    EXPECT_TRUE(fileLine(doc, u"INCOMECOL"_s).startsWith(u"INCOMECOL,80,80,120,80"_s));
    EXPECT_EQ(fileLine(doc, u"EXPENSESCOL"_s), u"EXPENSESCOL,80,80,80,80,80,80,80,80,80,80"_s);
    ASSERT_EQ(doc.undoHistory().UndoItems().size(), 1u);
    EXPECT_EQ(groupName(doc), u"Resize Column (Income)"_s);
    const auto &items = doc.undoHistory().UndoItems().back()->UndoItem_Array;
    ASSERT_EQ(items.size(), 1u);
    const auto *item = dynamic_cast<const Undo_ColumnResize *>(items.front().get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Task, u"Income"_s);
    EXPECT_EQ(item->Col, 3);
    EXPECT_EQ(item->NewColWidth, 120);
    EXPECT_EQ(item->OldColWidth, 80);

    const ResizeCase c = GetParam();
    // The view changes after the drag was recorded, so undo has to ask it anew for the grid that
    // shows Income. With Expenses shown it gets null: the document goes back to 80 and the grid
    // stays at 120.
    view.registerList = c.shown;
    view.tab = c.tab;
    UndoReplay::undo(doc, &view);
    EXPECT_EQ(doc.IncomeLayout.widths.at(2), 80);
    EXPECT_EQ(view.registerGrid->column(3).width, c.gridFollows ? 80 : 120);
    UndoReplay::redo(doc, &view);
    EXPECT_EQ(doc.IncomeLayout.widths.at(2), 120);
    EXPECT_EQ(view.registerGrid->column(3).width, 120);
    EXPECT_EQ(doc.ExpensesLayout.widths.at(2), 80);
}

INSTANTIATE_TEST_SUITE_P(
    ShownOrNot, ColumnResizeUndo,
    ::testing::Values(ResizeCase {Grid::Income, 0, true},
                      // Another tab in front: the register still shows the list.
                      ResizeCase {Grid::Income, 2, true},
                      // The register shows expenses: only the document's widths change.
                      ResizeCase {Grid::Expenses, 0, false}));

TEST(ColumnResizeUndo, TheSummaryGridAlwaysFollowsAndAnUnchangedWidthIsStillRecorded)
{
    Document doc;
    doc.InitDocument({});
    LayoutView view;
    view.tab = 0;
    // Column 1 is 110 wide by default, so this drag changes nothing and is recorded all the same.
    // The next one takes column 2 from 65 to 90. The events are given no grid, so the widths
    // checked in it come from undo and redo, although the summary's tab isn't in front.
    GridLayoutEvents::ColumnResized(doc, Grid::YearlySummary, 1, 110);
    EXPECT_EQ(groupName(doc), u"Resize Column (Yearly Summary)"_s);
    GridLayoutEvents::ColumnResized(doc, Grid::YearlySummary, 2, 90);
    UndoReplay::undo(doc, &view);
    EXPECT_EQ(view.summary->column(2).width, 65);
    EXPECT_EQ(doc.YearlySummaryLayout.widths.at(1), 65);
    UndoReplay::redo(doc, &view);
    EXPECT_EQ(view.summary->column(2).width, 90);
    EXPECT_EQ(doc.undoHistory().UndoItems().size(), 2u);
}

// Rows of a grid sortable by its first column (numbers as text).
void fillSortable(GridModel &grid, const QList<int> &values)
{
    GridColumn first = grid.column(1);
    first.sortType = 1;
    grid.setColumn(1, first);
    QList<GridRow> rows;
    for (const int value : values) {
        GridRow row;
        row.cells.resize(1);
        row.cells[0].text = QString::number(value);
        rows.append(row);
    }
    grid.setRows(rows);
}

QStringList firstColumn(const GridModel &grid)
{
    QStringList texts;
    for (int r = 1; r <= grid.Rows(); ++r)
        texts << grid.CellText(1, r);
    return texts;
}

TEST(ColumnSortUndo, UndoOfASortAfterADescendingOneRestoresTheNegativeValue)
{
    Document doc;
    doc.InitDocument({});
    LayoutView view;
    view.tab = 3;
    fillSortable(*view.scheduled, {2, 9, 4});
    // Column 1 ascending, then descending, then column 2 (descending still).
    GridLayoutEvents::ColumnSorted(doc, Grid::ScheduledEntries, 1, false);
    EXPECT_EQ(doc.AutoItemsLayout.sortColumn, 1);
    GridLayoutEvents::ColumnSorted(doc, Grid::ScheduledEntries, 1, true);
    EXPECT_EQ(doc.AutoItemsLayout.sortColumn, -1);
    EXPECT_EQ(groupName(doc), u"Sort Column"_s);
    const auto *item = dynamic_cast<const Undo_ColumnSort *>(
        doc.undoHistory().UndoItems().back()->UndoItem_Array.front().get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->OldColumnSorted, 1);
    EXPECT_EQ(item->NewColumnSorted, -1);
    EXPECT_EQ(item->SortIndex, 3);
    EXPECT_TRUE(item->Task.isEmpty());
    GridLayoutEvents::ColumnSorted(doc, Grid::ScheduledEntries, 2, true);
    EXPECT_EQ(doc.AutoItemsLayout.sortColumn, -2);

    // The events are given no grid, so its rows still stand as 2, 9, 4. The order 9, 4, 2 below
    // comes from the undo, which sorts again by the value it restores.
    UndoReplay::undo(doc, &view);
    EXPECT_EQ(doc.AutoItemsLayout.sortColumn, -1);
    EXPECT_TRUE(view.scheduled->SortedBackwardsFlag);
    EXPECT_EQ(firstColumn(*view.scheduled), (QStringList {u"9"_s, u"4"_s, u"2"_s}));
    UndoReplay::undo(doc, &view);
    EXPECT_EQ(doc.AutoItemsLayout.sortColumn, 1);
    EXPECT_EQ(firstColumn(*view.scheduled), (QStringList {u"2"_s, u"4"_s, u"9"_s}));
    UndoReplay::redo(doc, &view);
    EXPECT_EQ(doc.AutoItemsLayout.sortColumn, -1);
    EXPECT_EQ(firstColumn(*view.scheduled), (QStringList {u"9"_s, u"4"_s, u"2"_s}));
    EXPECT_EQ(doc.ExpensesLayout.sortColumn, 1) << "the other lists keep theirs";

    // The register on show with another list: the expenses' value only.
    view.tab = 0;
    view.registerList = Grid::Income;
    fillSortable(*view.registerGrid, {3, 1, 2});
    // Undo gets no grid for Expenses here, so the document's value goes from -1 back to 1 and the
    // rows stay in the order they were filled in.
    GridLayoutEvents::ColumnSorted(doc, Grid::Expenses, 1, true);
    UndoReplay::undo(doc, &view);
    EXPECT_EQ(doc.ExpensesLayout.sortColumn, 1);
    EXPECT_EQ(firstColumn(*view.registerGrid), (QStringList {u"3"_s, u"1"_s, u"2"_s}));
    // The summary does not sort: nothing is recorded.
    const std::size_t groups = doc.undoHistory().UndoItems().size();
    GridLayoutEvents::ColumnSorted(doc, Grid::YearlySummary, 1, false);
    EXPECT_EQ(doc.undoHistory().UndoItems().size(), groups);
}

// A register grid of two rows whose column 2 holds text that needs two lines.
void fillWrapping(GridModel &grid)
{
    // Column 2 is cells[1]. At 40 pixels its text has to wrap, so a fitted row comes out higher
    // than the default 15.
    grid.setColumnWidth(2, 40);
    QList<GridRow> rows(2);
    for (GridRow &row : rows) {
        row.cells.resize(2);
        row.cells[1].text = u"a text far wider than forty pixels"_s;
    }
    grid.setRows(rows);
}

TEST(RowFitUndo, UndoRedoUndoEqualsTheFirstUndo)
{
    Document doc;
    doc.InitDocument({});
    LayoutView view;
    view.registerList = Grid::Income;
    fillWrapping(*view.registerGrid);
    // Plays the window's part: the grid turns the column's switch, then signals, and the handler
    // passes the new state to the document. The lambda holds references, so doc and view have to
    // outlive the signals.
    QObject::connect(view.registerGrid, &GridModel::RowResized, [&](int column) {
        GridLayoutEvents::RowResized(doc, Grid::Income, column,
                                     view.registerGrid->column(column).rowResized);
    });
    view.registerGrid->headerClicked(2, GridModel::HeaderClick::FitRows);
    ASSERT_EQ(doc.undoHistory().UndoItems().size(), 1u);
    EXPECT_EQ(groupName(doc), u"Resize Rows (Income)"_s);
    EXPECT_TRUE(doc.IncomeLayout.fittedRows.at(1));
    EXPECT_GT(view.registerGrid->RowHeight(1), 15);
    EXPECT_FALSE(doc.ExpensesLayout.fittedRows.at(1));

    UndoReplay::undo(doc, &view);
    // Kept as a copy, to hold the second undo to the same switches after a redo has run in
    // between.
    const QList<bool> afterUndo = doc.IncomeLayout.fittedRows;
    EXPECT_FALSE(afterUndo.at(1));
    EXPECT_FALSE(view.registerGrid->column(2).rowResized);
    EXPECT_EQ(view.registerGrid->RowHeight(1), 15) << "rows back at the default height";
    UndoReplay::redo(doc, &view);
    EXPECT_TRUE(doc.IncomeLayout.fittedRows.at(1));
    EXPECT_GT(view.registerGrid->RowHeight(1), 15) << "rows fitted again";
    UndoReplay::undo(doc, &view);
    EXPECT_EQ(doc.IncomeLayout.fittedRows, afterUndo);
    EXPECT_FALSE(view.registerGrid->column(2).rowResized);
    EXPECT_EQ(view.registerGrid->RowHeight(2), 15);
}

TEST(RowFitUndo, WhileAnotherListIsShownOnlyThatListsSwitchTurns)
{
    Document doc;
    doc.InitDocument({});
    LayoutView view;
    view.registerList = Grid::Income;
    fillWrapping(*view.registerGrid);
    // No handler is connected here, so the event is called by hand once the grid has fitted its
    // rows.
    view.registerGrid->RowResize(2, true);
    GridLayoutEvents::RowResized(doc, Grid::Income, 2, true);
    const int fittedHeight = view.registerGrid->RowHeight(1);

    // The register now shows the expenses, whose column 2 is fitted too.
    view.registerList = Grid::Expenses;
    // Gives Expenses a switch of its own for column 2, so an undo that went to the list on show
    // instead of Income would be seen clearing it.
    doc.ExpensesLayout.fittedRows[1] = true;
    UndoReplay::undo(doc, &view);
    EXPECT_FALSE(doc.IncomeLayout.fittedRows.at(1));
    EXPECT_TRUE(doc.ExpensesLayout.fittedRows.at(1)) << "the list shown keeps its switch";
    EXPECT_TRUE(view.registerGrid->column(2).rowResized) << "the grid is left alone";
    EXPECT_EQ(view.registerGrid->RowHeight(1), fittedHeight);
    UndoReplay::redo(doc, &view);
    EXPECT_TRUE(doc.IncomeLayout.fittedRows.at(1));
    EXPECT_TRUE(doc.ExpensesLayout.fittedRows.at(1));

    // The summary's switch turns back while the register is in front,
    // without its rows being touched.
    view.tab = 0;
    fillWrapping(*view.summary);
    view.summary->RowResize(2, true);
    GridLayoutEvents::RowResized(doc, Grid::YearlySummary, 2, true);
    EXPECT_EQ(groupName(doc), u"Resize Rows (Yearly Summary)"_s);
    const int summaryHeight = view.summary->RowHeight(1);
    UndoReplay::undo(doc, &view);
    EXPECT_FALSE(view.summary->column(2).rowResized);
    EXPECT_FALSE(doc.YearlySummaryLayout.fittedRows.at(1));
    EXPECT_EQ(view.summary->RowHeight(1), summaryHeight);
}

TEST(DefaultRowHeights, SevenOfTenExpenseColumnsShownKeepsTheHiddenSwitches)
{
    Document doc;
    doc.InitDocument({});
    LayoutView view;
    view.registerList = Grid::Expenses;
    // The document keeps ten switches for the expenses and the grid shows seven columns, so the
    // switch of column 9 is in the document alone. Columns 2 and 5 are set in both.
    view.registerGrid->setCols(7);
    for (const int c : {2, 5, 9})
        doc.ExpensesLayout.fittedRows[c - 1] = true;
    for (const int c : {2, 5})
        view.registerGrid->setRowResized(c, true);
    fillWrapping(*view.registerGrid);
    view.registerGrid->ResizeRows();
    ASSERT_GT(view.registerGrid->RowHeight(1), 15);

    // Clears the switches of the columns the grid has and records their old state: the item holds
    // seven values, true for 2 and 5. Column 9 isn't among them and stays fitted in the document.
    GridLayoutEvents::DefaultRowHeights(doc, Grid::Expenses, *view.registerGrid);
    EXPECT_EQ(groupName(doc), u"Default Row Heights (Expenses)"_s);
    EXPECT_EQ(view.registerGrid->RowHeight(1), 15);
    for (int c = 1; c <= 7; ++c) {
        EXPECT_FALSE(doc.ExpensesLayout.fittedRows.at(c - 1)) << c;
        EXPECT_FALSE(view.registerGrid->column(c).rowResized) << c;
    }
    EXPECT_TRUE(doc.ExpensesLayout.fittedRows.at(8)) << "column 9 is not shown";
    const auto *item = dynamic_cast<const Undo_DefaultRowHeights *>(
        doc.undoHistory().UndoItems().back()->UndoItem_Array.front().get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Col_RowResized, (QList<bool> {false, true, false, false, true, false, false}));

    // Puts 2 and 5 back from the item, while 9 was still set. The redo below then clears ten
    // switches, where the command itself went through seven.
    UndoReplay::undo(doc, &view);
    for (const int c : {2, 5, 9})
        EXPECT_TRUE(doc.ExpensesLayout.fittedRows.at(c - 1)) << c;
    EXPECT_TRUE(view.registerGrid->column(5).rowResized);
    EXPECT_GT(view.registerGrid->RowHeight(1), 15) << "refitted, the register in front";
    UndoReplay::redo(doc, &view);
    EXPECT_EQ(doc.ExpensesLayout.fittedRows, QList<bool>(10, false)) << "column 9 too";
    EXPECT_FALSE(view.registerGrid->column(2).rowResized);

    // With no column fitted the command still records and marks unsaved.
    doc.setUnsaved(false);
    GridLayoutEvents::DefaultRowHeights(doc, Grid::Expenses, *view.registerGrid);
    EXPECT_EQ(groupName(doc), u"Default Row Heights (Expenses)"_s);
    EXPECT_TRUE(doc.unsaved());
}

TEST(DefaultColumnWidths, ResetTheListShownWithoutUndo)
{
    Document doc;
    doc.InitDocument({});
    LayoutView view;
    doc.YearlySummaryLayout.widths[0] = 150;
    doc.YearlySummaryLayout.widths[4] = 20;
    view.summary->setColumnWidth(1, 150);
    doc.IncomeLayout.widths[2] = 120;
    doc.ExpensesLayout.widths[2] = 120;
    view.registerGrid->setColumnWidth(3, 120);
    doc.setUnsaved(false);

    // Sets column 1 to 110 and the other twelve to 65, in the grid as well as the document. The
    // history stays empty, so undo can't bring the old widths back.
    GridLayoutEvents::DefaultColWidths(doc, Grid::YearlySummary, view.summary);
    EXPECT_EQ(view.summary->column(1).width, 110);
    for (int c = 2; c <= 13; ++c)
        EXPECT_EQ(view.summary->column(c).width, 65) << c;
    EXPECT_EQ(doc.YearlySummaryLayout.widths.at(4), 65);
    EXPECT_TRUE(doc.unsaved());
    EXPECT_TRUE(doc.undoHistory().UndoItems().empty());

    // With null for the grid the document's widths alone are reset, so the grid keeps 120 while
    // the document says 80. The drag to 100 that follows tells the two apart, as its old width has
    // to be 80.
    GridLayoutEvents::DefaultColWidths(doc, Grid::Income, nullptr);
    EXPECT_EQ(doc.IncomeLayout.widths.at(2), 80);
    EXPECT_EQ(doc.ExpensesLayout.widths.at(2), 120) << "only the list shown";
    EXPECT_EQ(view.registerGrid->column(3).width, 120) << "until the register lays it out";
    // The old width of a later drag comes from the document, not the screen.
    GridLayoutEvents::ColumnResized(doc, Grid::Income, 3, 100);
    EXPECT_EQ(dynamic_cast<const Undo_ColumnResize *>(
                  doc.undoHistory().UndoItems().back()->UndoItem_Array.front().get())
                  ->OldColWidth,
              80);

    doc.setUnsaved(false);
    GridLayoutEvents::DefaultColWidths(doc, std::nullopt, nullptr);
    EXPECT_TRUE(doc.unsaved()) << "on the graph tab it resets nothing, yet marks unsaved";
}

} // namespace
