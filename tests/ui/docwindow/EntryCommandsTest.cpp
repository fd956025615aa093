// The document window's Add and Edit, its Group submenu and Tools > Fill In
// Scheduled Entry, run through the menu items with the scripted prompter
// answering the entry editor, the name dialog and the date-range dialog.
#include "../controls/PaintedRegion.h"
#include "HouseholdWindowFixture.h"
#include "PopupChoice.h"
#include "ScriptedPrompter.h"

#include "core/autoitems/DateRangeDialogState.h"
#include "core/controls/GridModel.h"
#include "core/document/Document.h"
#include "core/entryeditor/EntryEditorState.h"
#include "core/groups/NameDialogState.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPaintEvent>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList itemsOf(const EntryList &list)
{
    QStringList items;
    for (const EntryRecord &entry : list)
        items << entry.item;
    return items;
}

class EntryCommandsTest : public HouseholdWindowFixture
{
protected:
    // A command through the window's table, whatever the menu offers.
    void runCommand(const char *name)
    {
        const DocumentWindow::Command *command = DocumentWindow::findCommand(QLatin1String(name));
        ASSERT_NE(command, nullptr);
        ASSERT_NE(command->handler, nullptr);
        // Called through a local: GCC 12's vptr check of a base-class member
        // on the left of ->* reads a register it never set.
        DocumentWindow *const target = window;
        (target->*command->handler)();
    }
    Document &doc() { return *window->MyDocRef(); }
    const DocumentControls &controls() { return window->controls(); }
    GridModel &registerGrid() { return *controls().FundbookGrid->grid(); }
};

TEST_F(EntryCommandsTest, AddEntryStoresTheEditorsEntryAndShowsItsMonthInTheGridAndPopups)
{
    ScriptedPrompter prompter;
    prompter.answerEntryEditor([](EntryEditorState &e) { e.pressCancel(); });
    choose("EditAddEntryMenu");
    EXPECT_EQ(doc().ArrExpenses.size(), 2);
    EXPECT_FALSE(window->unsaved());

    answerTeaOnTenApril(prompter);
    choose("EditAddEntryMenu");
    EXPECT_EQ(prompter.entryEditorTitles(),
              (QStringList {u"Add Entry (Expenses)"_s, u"Add Entry (Expenses)"_s}));
    EXPECT_EQ(itemsOf(doc().ArrExpenses),
              (QStringList {u"Groceries, weekly"_s, u"Petrol"_s, u"Tea"_s}));
    EXPECT_TRUE(window->unsaved());

    // The register and its popups moved to April together.
    const DocumentControls &c = controls();
    EXPECT_EQ(c.Fundbook_MonthPopupMenu->currentText(), u"April"_s);
    EXPECT_EQ(c.Fundbook_YearPopupMenu->currentText(), u"2008"_s);
    ASSERT_EQ(registerGrid().Rows(), 1);
    EXPECT_EQ(registerGrid().FirstSelectedRow(), 1);
    EXPECT_EQ(c.StaticText1(3)->text(), u"1 of 1 selected items, Total = $2.50"_s);
    EXPECT_EQ(item("EditUndoMenu")->text(), u"&Undo \"Add Entry (Expenses)\""_s);

    // Switching tabs back refills the month the popups show, not March.
    c.TabPanel1->setCurrentIndex(3);
    c.TabPanel1->setCurrentIndex(0);
    EXPECT_EQ(registerGrid().Rows(), 1);
    EXPECT_EQ(registerGrid().row(1).tag, 2);
}

// An entry added in the middle of the month shown draws its own row and the
// row that was selected; the rows below it move down as they were drawn, or,
// where rows take turns in two colours, each of them draws only the cells
// whose text differs from what the row above it showed before (its place's
// colour stays). The rows above it stay as they are.
TEST_F(EntryCommandsTest, AddEntryInTheMiddleOfTheMonthDrawsOnlyTheRowsItChanged)
{
    ScriptedPrompter prompter;
    const auto answerFuelOn = [&](int day) {
        answerEntry(prompter, QDate(2008, 3, day), u"Fuel %1"_s.arg(day), u"Car"_s, u"Fuel"_s,
                    u"1.00"_s);
        choose("EditAddEntryMenu");
    };
    for (int day = 16; day <= 28; day += 2)
        answerFuelOn(day);
    StyleGridView &view = *controls().FundbookGrid;
    const auto rowRect = [&](int row) {
        return QRect(0, view.rowViewportPosition(row - 1), view.viewport()->width(),
                     view.rowHeight(row - 1));
    };
    const auto onScreen = [&](const QWidget &part) {
        const QRect area(part.mapTo(window, QPoint()), part.size());
        return window->screen()
            ->grabWindow(window->winId(), area.x(), area.y(), area.width(), area.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const struct
    {
        bool colouredRows;
        int day;
        int row; // the new entry's
    } cases[] = {
        {false, 9, 2}, // the entry selected before moves down
        {false, 11, 3}, // the entry selected before stays
        {true, 10, 3}, // the entry selected before moves down
        {true, 12, 5}, // the entry selected before stays
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.day);
        // As the preferences set it: coloured rows, or lines between rows.
        view.setAlternatingRowColors(c.colouredRows);
        view.setShowGrid(!c.colouredRows);
        const int rows = registerGrid().Rows();
        const int selectedBefore = registerGrid().FirstSelectedRow();
        QTest::qWait(20);
        PaintedRegion region(view.viewport());
        PaintedRegion header(view.horizontalHeader()->viewport());
        answerFuelOn(c.day);
        QTest::qWait(20);
        EXPECT_EQ(header.paints, 0) << "the column titles look as they did";
        ASSERT_EQ(registerGrid().Rows(), rows + 1);
        ASSERT_EQ(registerGrid().FirstSelectedRow(), c.row);
        ASSERT_LT(rowRect(rows + 1).bottom(), view.viewport()->height()) << "every row on screen";
        // The cells of a row whose texts differ from what its place showed
        // before: the row the insert moved down, now below it.
        const auto differingCells = [&](int row) {
            QRegion cells;
            for (int column = 1; column <= registerGrid().Cols(); ++column) {
                if (registerGrid().CellText(column, row)
                    != registerGrid().CellText(column, row + 1))
                    cells += QRect(view.columnViewportPosition(column - 1),
                                   view.rowViewportPosition(row - 1), view.columnWidth(column - 1),
                                   view.rowHeight(row - 1));
            }
            return cells;
        };
        const QRegion newRow = c.colouredRows ? differingCells(c.row) : QRegion(rowRect(c.row));
        ASSERT_FALSE(newRow.isEmpty());
        EXPECT_TRUE(newRow.subtracted(region.painted).isEmpty());
        // The row selected before, where it stands now.
        const int deselected = selectedBefore < c.row ? selectedBefore : selectedBefore + 1;
        // The new row may draw all of itself: it is selected, its place may not have been.
        QRegion changed = QRegion(rowRect(c.row)) + rowRect(deselected);
        if (c.colouredRows) {
            changed += rowRect(rows + 1);
            for (int row = c.row + 1; row <= rows; ++row)
                changed += differingCells(row);
        }
        EXPECT_TRUE(region.painted.subtracted(changed).isEmpty())
            << region.painted.boundingRect().height() << " pixels high";
        // What the screen shows is what drawing the whole register shows.
        const QImage shown = onScreen(*view.viewport());
        const QImage titles = onScreen(*view.horizontalHeader()->viewport());
        view.viewport()->repaint();
        view.horizontalHeader()->viewport()->repaint();
        EXPECT_TRUE(shown == onScreen(*view.viewport()));
        EXPECT_TRUE(titles == onScreen(*view.horizontalHeader()->viewport()));
    }
}

// The register has the keyboard while the entry editor is up, wherever it
// was before (a tab clicked leaves it on the tab bar), so the window given
// back the front as the editor closes gives it straight to the register.
TEST_F(EntryCommandsTest, TheEditorOpensWithTheKeyboardOnTheRegister)
{
    ScriptedPrompter prompter;
    const DocumentControls &c = controls();
    for (const char *command : {"EditAddEntryMenu", "EditEditEntryMenu"}) {
        SCOPED_TRACE(command);
        registerGrid().selectRow(1);
        c.TabPanel1->tabBar()->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), c.TabPanel1->tabBar());
        const QWidget *focusWhileAsked = nullptr;
        prompter.answerEntryEditor([&](EntryEditorState &e) {
            focusWhileAsked = QApplication::focusWidget();
            e.pressCancel();
        });
        choose(command);
        EXPECT_EQ(focusWhileAsked, c.FundbookGrid);
        EXPECT_EQ(QApplication::focusWidget(), c.FundbookGrid);
    }
}

TEST_F(EntryCommandsTest, EditEntryRewritesTheSelectedEntryAndAnotherListIsShownWithIt)
{
    ScriptedPrompter prompter;
    registerGrid().selectRow(2);
    prompter.answerEntryEditor([](EntryEditorState &e) {
        EXPECT_EQ(e.controls().name, u"Petrol"_s);
        e.setAmount(u"61.00"_s);
        e.pressOk();
    });
    choose("EditEditEntryMenu");
    EXPECT_EQ(doc().ArrExpenses.at(1).amount.text(), u"61.00"_s);
    EXPECT_EQ(registerGrid().FirstSelectedRow(), 2);
    EXPECT_EQ(item("EditUndoMenu")->text(), u"&Undo \"Edit Entry (Expenses)\""_s);

    // The editor moves the entry to the income list: the window follows.
    prompter.answerEntryEditor([](EntryEditorState &e) {
        e.chooseType(int(e.controls().TypeMenu.rows.indexOf(u"Income"_s)));
        e.chooseGroup(int(e.controls().GroupPopupMenu.rows.indexOf(u"Home"_s)));
        e.chooseCategory(int(e.controls().CategoryPopupMenu.rows.indexOf(u"Salary"_s)));
        e.pressOk();
    });
    choose("EditEditEntryMenu");
    EXPECT_EQ(doc().ArrExpenses.size(), 1);
    EXPECT_EQ(itemsOf(doc().ArrIncome), (QStringList {u"March"_s, u"Petrol"_s}));
    EXPECT_EQ(controls().Fundbook_TypePopupMenu->currentIndex(), 1);
    EXPECT_EQ(registerGrid().Rows(), 2);
    EXPECT_FALSE(enabled("ToolsRemoveIcon"));

    choose("EditUndoMenu");
    EXPECT_EQ(doc().ArrExpenses.size(), 2);
}

TEST_F(EntryCommandsTest, AddAndEditAreOfferedOnlyOnTabsWhoseCommandsThereAre)
{
    const DocumentControls &c = controls();
    EXPECT_TRUE(enabled("EditAddEntryMenu"));
    c.TabPanel1->setCurrentIndex(3);
    controls().AutoItemsGrid->grid()->selectRow(1);
    EXPECT_TRUE(enabled("EditAddEntryMenu"));
    EXPECT_TRUE(enabled("EditEditEntryMenu"));
    EXPECT_TRUE(enabled("EditDeleteEntryMenu"));
    EXPECT_FALSE(enabled("ToolsMakeAutoItem")) << "made from a register entry only";
    c.TabPanel1->setCurrentIndex(1);
    EXPECT_TRUE(enabled("EditAddEntryMenu")) << "Add Graph Report";
    EXPECT_FALSE(enabled("EditEditEntryMenu")) << "a built-in report is selected";
    EXPECT_FALSE(enabled("EditDeleteEntryMenu")) << "a built-in report is selected";
    c.TabPanel1->setCurrentIndex(2);
    EXPECT_TRUE(enabled("EditAddEntryMenu")) << "the group popup holds the document's groups";
    EXPECT_TRUE(enabled("EditAddGroupMenu"));
    EXPECT_FALSE(enabled("EditEditGroupMenu")) << "no group row is selected";
}

TEST_F(EntryCommandsTest, TheGroupCommandsKeepTheGroupPopupInStep)
{
    const DocumentControls &c = controls();
    EXPECT_EQ(popupRows(c.YrSum_GroupPopupMenu), (QStringList {u"Car"_s, u"Home"_s}));
    c.TabPanel1->setCurrentIndex(2);
    ScriptedPrompter prompter;

    prompter.answerNameDialog(ScriptedPrompter::typed(u"Garden"_s));
    choose("EditAddGroupMenu");
    EXPECT_EQ(popupRows(c.YrSum_GroupPopupMenu), (QStringList {u"Car"_s, u"Garden"_s, u"Home"_s}));
    EXPECT_EQ(item("EditUndoMenu")->text(), u"&Undo \"Add Group\""_s);

    // Rename the group shown.
    c.YrSum_GroupPopupMenu->setCurrentIndex(0);
    prompter.answerNameDialog(ScriptedPrompter::typed(u"Auto"_s)).answerAlert(1);
    runCommand("EditEditGroupMenu");
    EXPECT_EQ(popupRows(c.YrSum_GroupPopupMenu), (QStringList {u"Auto"_s, u"Garden"_s, u"Home"_s}));
    EXPECT_EQ(c.YrSum_GroupPopupMenu->currentText(), u"Auto"_s);
    EXPECT_EQ(doc().ArrExpenses.at(1).group, u"Auto"_s);

    // A group in use is merged into the one chosen, which is then shown.
    prompter.answerAlert(1).answerNameDialog(ScriptedPrompter::picked(u"Home"_s)).answerAlert(1);
    runCommand("EditDeleteGroupMenu");
    EXPECT_EQ(popupRows(c.YrSum_GroupPopupMenu), (QStringList {u"Garden"_s, u"Home"_s}));
    EXPECT_EQ(c.YrSum_GroupPopupMenu->currentText(), u"Home"_s);
    EXPECT_EQ(doc().ArrExpenses.at(1).group, u"Home"_s);

    // Undo brings the merged group back into the popup.
    choose("EditUndoMenu");
    EXPECT_EQ(popupRows(c.YrSum_GroupPopupMenu), (QStringList {u"Auto"_s, u"Garden"_s, u"Home"_s}));

    // Add on the summary tab adds a category to the group shown.
    c.YrSum_GroupPopupMenu->setCurrentIndex(c.YrSum_GroupPopupMenu->findText(u"Home"_s));
    prompter.answerNameDialog(ScriptedPrompter::typed(u"Books"_s));
    choose("EditAddEntryMenu");
    EXPECT_EQ(prompter.cgpDialogTitles().size(), 4);
    EXPECT_EQ(item("EditUndoMenu")->text(), u"&Undo \"Add Category\""_s);
}

TEST_F(EntryCommandsTest, FillInFillsTheChosenRangeAndSelectsTheRememberedEntryAgain)
{
    ScriptedPrompter prompter;
    registerGrid().selectRow(2); // Petrol, the list's second entry
    prompter.answerDateSelector([](DateRangeDialogState &dialog) {
        EXPECT_EQ(dialog.start(), QDate(2008, 3, 15)) << "the day after the last entry";
        dialog.setEnd(QDate(2008, 3, 24));
        dialog.pressOk();
    });
    choose("ToolsFillInAutomaticItemsMenu");
    EXPECT_EQ(prompter.dateSelectorTitles(), QStringList {u"Choose start and end dates"_s});
    EXPECT_EQ(itemsOf(doc().ArrExpenses),
              (QStringList {u"Groceries, weekly"_s, u"Petrol"_s, u"Milk"_s, u"Milk"_s}));
    ASSERT_EQ(registerGrid().Rows(), 4);
    ASSERT_EQ(registerGrid().FirstSelectedRow(), 2);
    EXPECT_EQ(registerGrid().row(2).tag, 1);
    EXPECT_EQ(controls().StaticText1(3)->text(), u"1 of 4 selected items, Total = $60.00"_s);
    EXPECT_EQ(item("EditUndoMenu")->text(), u"&Undo \"Fill In Scheduled Entry\""_s);

    // Cancel fills nothing in but still refreshes; with nothing selected the
    // list's first entry is selected.
    registerGrid().selectRow(0);
    prompter.answerDateSelector([](DateRangeDialogState &dialog) { dialog.pressCancel(); });
    choose("ToolsFillInAutomaticItemsMenu");
    EXPECT_EQ(doc().ArrExpenses.size(), 4);
    EXPECT_EQ(registerGrid().FirstSelectedRow(), 1);

    // On the scheduled tab nothing on screen is refreshed.
    controls().TabPanel1->setCurrentIndex(3);
    prompter.answerDateSelector([](DateRangeDialogState &dialog) { dialog.pressCancel(); });
    choose("ToolsFillInAutomaticItemsMenu");
    EXPECT_TRUE(prompter.finished());
}

// On the scheduled tab Add and Edit store scheduled items; Tools > Make entry
// an Scheduled Entry makes one from the register's selected entry.
TEST_F(EntryCommandsTest, ScheduledItemsAreAddedEditedAndMadeFromAnEntry)
{
    const DocumentControls &c = controls();
    GridModel &scheduled = *c.AutoItemsGrid->grid();
    ScriptedPrompter prompter;
    c.TabPanel1->setCurrentIndex(3);
    ASSERT_EQ(doc().ArrAutoItems.size(), 1);
    prompter.answerEntryEditor([](EntryEditorState &e) {
        e.setName(u"Rent"_s);
        e.chooseType(0);
        e.chooseGroup(int(e.controls().GroupPopupMenu.rows.indexOf(u"Home"_s)));
        e.chooseCategory(int(e.controls().CategoryPopupMenu.rows.indexOf(u"Food"_s)));
        e.choosePayment(0);
        e.setAmount(u"500"_s);
        e.setWeekday(4, true);
        ASSERT_TRUE(e.pressOk());
    });
    choose("EditAddEntryMenu");
    ASSERT_EQ(doc().ArrAutoItems.size(), 2);
    EXPECT_EQ(doc().ArrAutoItems.at(1).field(4), u"Rent"_s);
    EXPECT_EQ(scheduled.Rows(), 2);
    EXPECT_EQ(item("EditUndoMenu")->text(), u"&Undo \"Add Scheduled Entry\""_s);

    scheduled.selectRow(scheduled.rowOfTag(0));
    prompter.answerEntryEditor([](EntryEditorState &e) {
        EXPECT_EQ(e.controls().name, u"Milk"_s);
        e.setName(u"Oat milk"_s);
        ASSERT_TRUE(e.pressOk());
    });
    choose("EditEditEntryMenu");
    EXPECT_EQ(doc().ArrAutoItems.at(0).field(4), u"Oat milk"_s);
    EXPECT_EQ(item("EditUndoMenu")->text(), u"&Undo \"Edit Scheduled Entry\""_s);

    c.TabPanel1->setCurrentIndex(0);
    registerGrid().selectRow(2);
    prompter.answerEntryEditor([](EntryEditorState &e) {
        EXPECT_EQ(e.controls().name, u"Petrol"_s);
        e.setWeekday(0, true);
        ASSERT_TRUE(e.pressOk());
    });
    choose("ToolsMakeAutoItem");
    ASSERT_EQ(doc().ArrAutoItems.size(), 3);
    EXPECT_EQ(doc().ArrAutoItems.at(2).field(4), u"Petrol"_s);
    EXPECT_EQ(registerGrid().FirstSelectedRow(), 2);
    EXPECT_EQ(item("EditUndoMenu")->text(), u"&Undo \"Make entry an Scheduled Entry\""_s);
    choose("EditUndoMenu");
    EXPECT_EQ(doc().ArrAutoItems.size(), 2);
    EXPECT_EQ(prompter.entryEditorTitles(),
              (QStringList {u"Add Scheduled Entry"_s, u"Edit Scheduled Entry"_s,
                            u"Make entry an Scheduled Entry"_s}));
}

TEST_F(EntryCommandsTest, DeleteAndReturnInTheRegisterDeleteAndEditAsTheMenuItemsDo)
{
    ScriptedPrompter prompter;
    StyleGridView *view = controls().FundbookGrid;
    view->setFocus();
    registerGrid().selectRow(2);
    prompter.answerEntryEditor([](EntryEditorState &e) {
        EXPECT_EQ(e.controls().name, u"Petrol"_s);
        e.pressCancel();
    });
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(prompter.entryEditorTitles(), QStringList {u"Edit Entry (Expenses)"_s});

    for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace}) {
        registerGrid().selectRow(2);
        QTest::keyClick(view, key);
        EXPECT_EQ(itemsOf(doc().ArrExpenses), QStringList {u"Groceries, weekly"_s}) << key;
        choose("EditUndoMenu");
        ASSERT_EQ(doc().ArrExpenses.size(), 2);
    }

    // With nothing selected the keys do nothing.
    registerGrid().selectRow(0);
    QTest::keyClick(view, Qt::Key_Delete);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(doc().ArrExpenses.size(), 2);
    EXPECT_TRUE(prompter.finished());
}

} // namespace
