// The document window records what the user does to its grids' layout: a
// dragged column edge in the register's income list, Edit > Undo and Redo of
// it with that list shown or another, and Tools > Default Column Widths and
// Default Row Heights on the yearly summary.
#include "HouseholdWindowFixture.h"

#include "core/controls/CStyleGridExtras.h"
#include "core/document/Document.h"
#include "core/undo/UndoHistory.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using GridLayoutTest = HouseholdWindowFixture;

TEST_F(GridLayoutTest, ADraggedRegisterColumnIsUndoneInItsListOnly)
{
    const DocumentControls &c = window->controls();
    Document &doc = *window->MyDocRef();
    CStyleGridExtras *grid = c.FundbookGrid->grid();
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
    CStyleGridExtras *grid = c.YearlySumGrid->grid();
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

} // namespace
