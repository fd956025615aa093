// The document window records what the user does to its grids' layout: a
// dragged column edge in the register's income list, Edit > Undo and Redo of
// it with that list shown or another, and Tools > Default Column Widths and
// Default Row Heights on the yearly summary.
#include "HouseholdWindowFixture.h"

#include "core/controls/GridModel.h"
#include "core/document/Document.h"
#include "core/document/UndoHistory.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using GridLayoutTest = HouseholdWindowFixture;

// Drags the right edge of a header section by dx pixels, as the mouse does.
void dragEdge(QHeaderView *header, int section, int dx)
{
    QWidget *on = header->viewport();
    const QPoint from(header->sectionViewportPosition(section) + header->sectionSize(section) - 1,
                      header->height() / 2);
    const auto send = [&](QEvent::Type type, const QPoint &at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, on->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(on, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(QEvent::MouseMove, from + QPoint(dx / 2, 0), Qt::LeftButton);
    send(QEvent::MouseMove, from + QPoint(dx, 0), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, from + QPoint(dx, 0), Qt::NoButton);
}

// The width the columns other than one take on screen.
int othersWidth(const QHeaderView *header, int section)
{
    int width = 0;
    for (int i = 0; i < header->count(); ++i)
        width += i == section ? 0 : header->sectionSize(i);
    return width;
}

TEST_F(GridLayoutTest, ADraggedRegisterColumnIsUndoneInItsListOnly)
{
    const DocumentControls &c = window->controls();
    Document &doc = *window->MyDocRef();
    GridModel *grid = c.FundbookGrid->grid();
    c.Fundbook_TypePopupMenu->setCurrentIndex(1);
    grid->edgeDragged(3, 120, false);
    grid->edgeDragged(3, 120, true);
    EXPECT_EQ(doc.IncomeLayout.widths.at(2), 120);
    EXPECT_TRUE(window->unsaved());
    run.menus().EnableMenuItems();
    EXPECT_EQ(item("EditUndoMenu")->text(), u"&Undo \"Resize Column (Income)\""_s);

    choose("EditUndoMenu");
    EXPECT_EQ(grid->column(3).width, 80);
    EXPECT_EQ(c.FundbookGrid->horizontalHeader()->sectionSize(2), 80);
    choose("EditRedoMenu");
    EXPECT_EQ(grid->column(3).width, 120);

    // With the expenses shown, the undo reaches the income list's widths alone.
    c.Fundbook_TypePopupMenu->setCurrentIndex(0);
    grid->setColumnWidth(3, 95);
    choose("EditUndoMenu");
    EXPECT_EQ(doc.IncomeLayout.widths.at(2), 80);
    EXPECT_EQ(grid->column(3).width, 95);
    c.Fundbook_TypePopupMenu->setCurrentIndex(1);
    EXPECT_EQ(grid->column(3).width, 80);
}

TEST_F(GridLayoutTest, DefaultColumnWidthsAndRowHeightsOnTheYearlySummary)
{
    const DocumentControls &c = window->controls();
    Document &doc = *window->MyDocRef();
    c.TabPanel1->setCurrentIndex(2);
    GridModel *grid = c.YearlySumGrid->grid();
    grid->edgeDragged(1, 170, false);
    grid->edgeDragged(1, 170, true);
    EXPECT_EQ(doc.YearlySummaryLayout.widths.at(0), 170);
    const std::size_t groups = doc.undoHistory().UndoItems().size();

    choose("ToolsDefaultColWidth");
    // The first column 110 and the months 65, each widened to show its header whole.
    const QHeaderView *header = c.YearlySumGrid->horizontalHeader();
    for (int column = 1; column <= 13; ++column) {
        const int width = grid->column(column).width;
        EXPECT_EQ(header->sectionSize(column - 1), width);
        EXPECT_EQ(doc.YearlySummaryLayout.widths.at(column - 1), width);
        EXPECT_GE(width, column == 1 ? 110 : 65);
        EXPECT_GE(width, header->sectionSizeHint(column - 1)) << column;
    }
    EXPECT_EQ(doc.undoHistory().UndoItems().size(), groups) << "no undo";

    grid->setRowResized(1, true);
    doc.YearlySummaryLayout.fittedRows[0] = true;
    choose("ToolsDefaultRowHeights");
    run.menus().EnableMenuItems();
    EXPECT_EQ(item("EditUndoMenu")->text(), u"&Undo \"Default Row Heights (Yearly Summary)\""_s);
    EXPECT_FALSE(grid->column(1).rowResized);
    EXPECT_FALSE(doc.YearlySummaryLayout.fittedRows.at(0));
    choose("EditUndoMenu");
    EXPECT_TRUE(grid->column(1).rowResized);
    EXPECT_TRUE(doc.YearlySummaryLayout.fittedRows.at(0));
}

// On a wide window the register's and the scheduled items' Name columns take
// the room the other columns leave, as shown only: nothing is recorded, and
// the widths the document stores and the user drags stay as they are.
TEST_F(GridLayoutTest, TheNameColumnTakesTheRoomTheOtherColumnsLeave)
{
    const DocumentControls &c = window->controls();
    Document &doc = *window->MyDocRef();
    window->resize(1600, 700);
    QCoreApplication::processEvents();
    const std::size_t groups = doc.undoHistory().UndoItems().size();
    const struct
    {
        int tab;
        StyleGridView *view;
        GridLayout &stored;
        int name; // the Name column's section
        int other; // a column the user drags
        const char *undo;
    } grids[] = {
        {0, c.FundbookGrid, doc.ExpensesLayout, 3, 1, "&Undo \"Resize Column (Expenses)\""},
        {3, c.AutoItemsGrid, doc.AutoItemsLayout, 0, 2,
         "&Undo \"Resize Column (Scheduled Entries)\""},
    };
    for (const auto &grid : grids) {
        SCOPED_TRACE(grid.tab);
        c.TabPanel1->setCurrentIndex(grid.tab);
        QCoreApplication::processEvents();
        const QHeaderView *header = grid.view->horizontalHeader();
        const GridLayout before = grid.stored;
        const int room = grid.view->viewport()->width() - othersWidth(header, grid.name);
        ASSERT_GT(room, grid.view->grid()->column(grid.name + 1).width) << "a wide window";
        EXPECT_EQ(header->sectionSize(grid.name), room);
        for (int i = 0; i < header->count(); ++i) {
            if (i != grid.name) {
                EXPECT_EQ(header->sectionSize(i), grid.view->grid()->column(i + 1).width) << i;
            }
        }
        EXPECT_EQ(grid.stored, before);
        EXPECT_EQ(doc.undoHistory().UndoItems().size(), groups) << "no resize of the user's";
        EXPECT_FALSE(doc.unsaved());

        // A column the user widens is recorded; the Name column gives it the room.
        const int widened = header->sectionSize(grid.other) + 40;
        dragEdge(grid.view->horizontalHeader(), grid.other, 40);
        EXPECT_EQ(grid.stored.widths.at(grid.other), widened);
        EXPECT_EQ(grid.stored.widths.at(grid.name), before.widths.at(grid.name));
        EXPECT_EQ(header->sectionSize(grid.name), room - 40);
        run.menus().EnableMenuItems();
        EXPECT_EQ(item("EditUndoMenu")->text(), QString::fromUtf8(grid.undo));
        choose("EditUndoMenu");
        EXPECT_EQ(grid.stored, before);
        EXPECT_EQ(header->sectionSize(grid.name), room);
        doc.setUnsaved(false);
    }

    // A window narrower than the columns shows the Name column as wide as stored.
    window->resize(300, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(c.AutoItemsGrid->horizontalHeader()->sectionSize(0),
              c.AutoItemsGrid->grid()->column(1).width);
}

} // namespace
