// The document window on screen with the fixture document: its controls found
// by name, the layout its opening gives the popup rows, switching tabs and
// lists, the menu enabling applied to the shared items and the toolbar, Save,
// Save As and Close through the scripted prompter, the toolbar status a close
// stores, and a picture of each tab.
#include "../app/DesktopFixture.h"
#include "ReportLog.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/app/App.h"
#include "core/base/Mnemonics.h"
#include "core/controls/GridModel.h"
#include "core/document/Document.h"
#include "core/prefs/PrefsSettings.h"
#include "ui/app/WindowToolbar.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"
#include "ui/graphs/drawing/ChartWidget.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Labels as narrow as the window builds them: a small application font, so
// no label text is wider than its label.
class SmallFont
{
public:
    // The application font applies to the whole process, so the old one is saved before it is
    // replaced and the destructor puts it back for later tests.
    SmallFont() : m_font(QApplication::font())
    {
        QFont small = m_font;
        // A size in pixels keeps the label widths independent of the screen's resolution, which a
        // size in points would not.
        small.setPixelSize(10);
        QApplication::setFont(small);
    }
    ~SmallFont() { QApplication::setFont(m_font); }

private:
    QFont m_font;
};

// Opens the fixture document in a real window and works it through the shared menu items. A test
// calls openFixture() first, asserts the result, and then uses enabled() before triggering a
// command.
class DocumentWindowTest : public ::testing::Test
{
protected:
    // The fixture document, open and in front.
    DocumentWindow *openFixture()
    {
        // Kept in the member so that a test can later compare the file on disk with a saved copy.
        path = run.document(u"Household.fdl"_s);
        run.app().OpenDocument(path);
        auto *window = qobject_cast<DocumentWindow *>(run.app().openWindows().value(0));
        EXPECT_NE(window, nullptr);
        // EXPECT_NE records the failure but lets the function go on, and ASSERT_NE cannot be used
        // in a function that returns a value; hence the return by hand.
        if (window == nullptr)
            return nullptr;
        // Activation is only a request to the window system, so the next line waits until the
        // window really is in front before any command is sent.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return window;
    }
    QAction *item(const char *name) { return run.menus().item(QLatin1String(name)); }
    bool enabled(const char *name)
    {
        // Brings the items up to date with the window's present state first, so the answer does
        // not depend on when they were last refreshed.
        run.menus().EnableMenuItems();
        return item(name)->isEnabled();
    }

    // Declared before the Desktop, so the small font is already set when the Desktop and its
    // windows are built, and is put back only after the Desktop is gone.
    SmallFont font;
    Desktop run;
    QString path;
};

TEST_F(DocumentWindowTest, ABuiltWindowHasItsSizeLimitsAndEveryControlByName)
{
    // Built directly, not through the application, so no document has been set up and the values
    // below are the window's own.
    DocumentWindow window;
    EXPECT_EQ(window.size(), QSize(700, 543));
    EXPECT_EQ(window.minimumSize(), QSize(64, 64));
    EXPECT_EQ(window.Title(), u"untitled"_s);

    const char *const names[] = {"TabPanel1",
                                 "Fundbook_TypePopupMenu",
                                 "Fundbook_MonthPopupMenu",
                                 "Fundbook_YearPopupMenu",
                                 "FundbookGrid",
                                 "Graph_ReportList",
                                 "Graph_Splitter",
                                 "Graph_MonthPopupMenu",
                                 "Graph_YearPopupMenu",
                                 "Graph_GroupPopupMenu",
                                 "Graph_CatPayPopupMenu",
                                 "Graph_TypePopupMenu",
                                 "Graph_Canvas",
                                 "Graph_AddCustomButton",
                                 "Graph_RemoveCustomButton",
                                 "ShowOnYrSumMenu",
                                 "YrSum_GroupPopupMenu",
                                 "YrSum_YearPopupMenu",
                                 "YearlySumGrid",
                                 "AutoItemsGrid",
                                 "Toolbar11"};
    for (const char *name : names)
        EXPECT_NE(DocumentControls::find(&window, QLatin1String(name)), nullptr) << name;
    // The member numbers have a gap: 6 is not used, and the lookup for it must give null rather
    // than a neighbour.
    for (int member : {0, 1, 2, 3, 4, 5, 7})
        EXPECT_NE(DocumentControls::find(&window, u"StaticText1"_s, member), nullptr) << member;
    EXPECT_EQ(DocumentControls::find(&window, u"StaticText1"_s, 6), nullptr);
    for (int member = 0; member <= 4; ++member)
        EXPECT_NE(DocumentControls::find(&window, u"Graph_StaticText"_s, member), nullptr);
    EXPECT_EQ(DocumentControls::find(&window, u"Graph_StaticText"_s, 5), nullptr);

    // The tabs in their order, the register first.
    const auto *tabs = qobject_cast<QTabWidget *>(DocumentControls::find(&window, u"TabPanel1"_s));
    // A missing tab widget or a wrong count ends the test here, before the lines below use the
    // pointer and the indexes.
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(0), u"Fundbook"_s);
    EXPECT_EQ(tabs->tabText(1), u"Graph"_s);
    EXPECT_EQ(tabs->tabText(2), u"Yearly Summary"_s);
    EXPECT_EQ(tabs->tabText(3), u"Scheduled Entries"_s);
    EXPECT_EQ(tabs->currentIndex(), 0);

    // Five toolbar buttons, Print the window's own, last.
    const QList<QAction *> buttons = window.toolbar()->actions();
    ASSERT_EQ(buttons.size(), 5);
    EXPECT_EQ(buttons.at(4)->objectName(), u"ToolItem_Print"_s);
    // The text is compared with its ampersand, which marks the shortcut letter; tests that care
    // only for the wording strip it with Mnemonics::without().
    EXPECT_EQ(buttons.at(4)->text(), u"&Print"_s);
}

TEST_F(DocumentWindowTest, OpeningNamesTheLabelsFillsTheFixedPopupsAndLinesTheRowsUp)
{
    DocumentWindow window;
    const DocumentControls &c = window.controls();
    // Member numbers do not follow the order on screen: the register row runs Type (2), Month (0),
    // Year (7).
    EXPECT_EQ(c.StaticText1(2)->text(), u"Type:"_s);
    EXPECT_EQ(c.StaticText1(0)->text(), u"Month:"_s);
    EXPECT_EQ(c.StaticText1(7)->text(), u"Year:"_s);
    EXPECT_EQ(c.StaticText1(4)->text(), u"Show:"_s);
    EXPECT_EQ(c.StaticText1(5)->text(), u"Group:"_s);
    EXPECT_EQ(c.StaticText1(1)->text(), u"Year:"_s);
    EXPECT_EQ(c.Graph_StaticText(3)->text(), u"Category:"_s);
    EXPECT_EQ(c.Graph_StaticText(4)->text(), u"Graph:"_s);
    // The label still shows the text it was built with, since no document has been set up to count
    // any rows.
    EXPECT_EQ(c.StaticText1(3)->text(), u"x of y items selected, Total = $4.40"_s);

    ASSERT_EQ(c.Fundbook_TypePopupMenu->count(), 3);
    EXPECT_EQ(c.Fundbook_TypePopupMenu->itemText(2), u"Bank Account"_s);
    EXPECT_EQ(c.Fundbook_TypePopupMenu->currentIndex(), 0);
    ASSERT_EQ(c.ShowOnYrSumMenu->count(), 2);
    EXPECT_EQ(c.ShowOnYrSumMenu->itemText(0), u"Groups & Categories"_s);
    EXPECT_EQ(c.ShowOnYrSumMenu->currentIndex(), 0);
    EXPECT_EQ(c.FundbookGrid->grid()->Rows(), 0) << "filled only by the document's set-up";

    // With labels no wider than built, the register row stays where it was
    // built and the yearly-summary row moves three pixels left from its group label on.
    const auto lefts = [](const QList<QWidget *> &row) {
        QList<int> x;
        for (const QWidget *control : row)
            x << control->x();
        return x;
    };
    // Each popup stands 5 pixels after its label and each label 12 after the popup before it. The
    // month label at 212 is 45 wide, so its popup stands at 212 + 45 + 5 = 262.
    EXPECT_EQ(lefts(c.registerRow()), (QList<int> {15, 60, 212, 262, 394, 430}));
    // The group label stands at 247 instead of 250, and the controls after it keep the same shift
    // of three.
    EXPECT_EQ(lefts(c.summaryRow()), (QList<int> {15, 65, 247, 297, 449, 485}));
}

TEST_F(DocumentWindowTest, ALongerLabelPushesTheRestOfItsRowRight)
{
    // The same window in a large font: the labels grow to their texts, never
    // shrink, and every later control follows.
    QFont large = QApplication::font();
    large.setPixelSize(24);
    // Set before the window is built, because the labels are measured while it opens. The
    // fixture's SmallFont restores the font it saved, so this one needs no clean-up.
    QApplication::setFont(large);
    DocumentWindow window;
    const DocumentControls &c = window.controls();
    const QList<QWidget *> row = c.registerRow();
    // 45 is the month label's built width, so a greater one proves that the label grew and that
    // the loop below checks a row that really moved.
    EXPECT_GT(c.StaticText1(0)->width(), 45);
    for (qsizetype i = 1; i < row.size(); ++i) {
        // Labels and popups alternate, so an odd index is a popup, 5 pixels after its label, and
        // an even one a label, 12 after a popup. A first label at 15 that is 60 wide puts its
        // popup at 15 + 60 + 5 = 80.
        const int gap = i % 2 == 1 ? 5 : 12;
        EXPECT_EQ(row.at(i)->x(), row.at(i - 1)->x() + row.at(i - 1)->width() + gap) << i;
    }
    EXPECT_EQ(row.front()->x(), 15);
}

// The status line spans the register, as wide as its grid at any window
// width; a new text, as each month and list brings, lays the tabs out again
// (and repaints them) no more.
TEST_F(DocumentWindowTest, TheStatusLineSpansTheRegisterWithoutLayingOutTheWindow)
{
    DocumentWindow *window = openFixture();
    ASSERT_NE(window, nullptr);
    const DocumentControls &c = window->controls();
    QLabel *status = c.StaticText1(3);
    for (const int width : {820, 640}) {
        window->resize(width, 500);
        // The new size reaches the controls only once the pending layout events have run, so the
        // widths are read after this.
        QCoreApplication::processEvents();
        EXPECT_EQ(status->width(), c.FundbookGrid->width());
        // Both positions are taken in the window's coordinates, since x() alone is relative to
        // each control's own parent.
        EXPECT_EQ(status->mapTo(window, QPoint(0, 0)).x(),
                  c.FundbookGrid->mapTo(window, QPoint(0, 0)).x());
    }
    EXPECT_EQ(status->alignment(), Qt::AlignCenter);

    // Counts the layout requests sent to the tab widget. Returning false lets each event go on to
    // its target, so the counting does not change the behaviour measured.
    struct LayoutRequests : QObject
    {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            count += event->type() == QEvent::LayoutRequest ? 1 : 0;
            return false;
        }
    } requests;
    // Installed after the resizing above, whose own layout requests would otherwise be counted.
    c.TabPanel1->installEventFilter(&requests);
    // The document opens on March, so April comes first: choosing the month already shown would
    // change nothing and test nothing.
    for (const char *month : {"April", "March"}) {
        c.Fundbook_MonthPopupMenu->setCurrentIndex(
            c.Fundbook_MonthPopupMenu->findText(QLatin1String(month)));
        // Layout requests are posted events. Without running them here the count would stay 0
        // whatever the window did.
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(requests.count, 0) << "months";
    c.Fundbook_TypePopupMenu->setCurrentIndex(1);
    QCoreApplication::processEvents();
    // Shows that the status text did change, without which a count of 0 would prove little. The
    // count is not reset, so the check after this covers the months as well.
    EXPECT_EQ(status->text(), u"1 Item"_s);
    EXPECT_EQ(requests.count, 0) << "list";
    c.TabPanel1->removeEventFilter(&requests);
}

TEST_F(DocumentWindowTest, TabsAndListsShowTheirGridsAndTheMenusFollow)
{
    DocumentWindow *window = openFixture();
    ASSERT_NE(window, nullptr);
    const DocumentControls &c = window->controls();

    // March 2008 of the expenses, as the document was left: its first row selected.
    EXPECT_EQ(c.Fundbook_MonthPopupMenu->currentText(), u"March"_s);
    EXPECT_EQ(c.Fundbook_YearPopupMenu->currentText(), u"2008"_s);
    // March holds both expenses of the fixture; the row counts below change only with the list and
    // month chosen.
    EXPECT_EQ(c.FundbookGrid->grid()->Rows(), 2);
    // With a selection the line gives the selected count and total; without one it gives just the
    // number of items, as for the income list below.
    EXPECT_EQ(c.StaticText1(3)->text(), u"1 of 2 selected items, Total = $54.20"_s);
    EXPECT_TRUE(enabled("ViewOptionalItems"));
    EXPECT_EQ(Mnemonics::without(item("EditAddEntryMenu")->text()), u"Add Entry..."_s);

    c.Fundbook_TypePopupMenu->setCurrentIndex(1);
    // Read straight after the popup changes, with no events run between, so the grid has to be
    // refilled within the popup's own signal.
    EXPECT_EQ(c.FundbookGrid->grid()->Rows(), 1);
    EXPECT_EQ(c.StaticText1(3)->text(), u"1 Item"_s);
    c.Fundbook_TypePopupMenu->setCurrentIndex(2);
    EXPECT_EQ(c.FundbookGrid->grid()->Rows(), 0);
    EXPECT_FALSE(enabled("ViewOptionalItems")) << "bank accounts have no optional columns";

    // The list goes back to the expenses before the month changes, so the empty grid in April is
    // due to the month and not to the bank accounts.
    c.Fundbook_TypePopupMenu->setCurrentIndex(0);
    c.Fundbook_MonthPopupMenu->setCurrentIndex(c.Fundbook_MonthPopupMenu->findText(u"April"_s));
    EXPECT_EQ(c.FundbookGrid->grid()->Rows(), 0);
    c.Fundbook_MonthPopupMenu->setCurrentIndex(c.Fundbook_MonthPopupMenu->findText(u"March"_s));
    EXPECT_EQ(c.FundbookGrid->grid()->Rows(), 2);

    c.TabPanel1->setCurrentIndex(3);
    EXPECT_EQ(c.AutoItemsGrid->grid()->Rows(), 1);
    // One shared item serves every tab and changes its wording with the tab in front, so the same
    // name is looked up each time.
    EXPECT_EQ(Mnemonics::without(item("EditAddEntryMenu")->text()), u"Add Scheduled Entry..."_s);
    EXPECT_FALSE(enabled("ViewOptionalItems"));

    EXPECT_TRUE(enabled("FilePrintMenu"));

    c.TabPanel1->setCurrentIndex(1);
    EXPECT_EQ(Mnemonics::without(item("EditAddEntryMenu")->text()), u"Add Graph Report..."_s);
    EXPECT_FALSE(enabled("ToolsDefaultRowHeights"));
    EXPECT_TRUE(enabled("FilePrintMenu")) << "the chart prints";
    EXPECT_TRUE(window->toolbar()->actions().at(4)->isEnabled());
    EXPECT_TRUE(enabled("FilePageSetupMenu"));

    c.TabPanel1->setCurrentIndex(2);
    EXPECT_EQ(Mnemonics::without(item("EditAddEntryMenu")->text()), u"Add Category..."_s);
    // On this tab the Show popup decides what Add creates: index 0 gives categories, index 1
    // payments.
    c.ShowOnYrSumMenu->setCurrentIndex(1);
    EXPECT_EQ(Mnemonics::without(item("EditAddEntryMenu")->text()), u"Add Payment..."_s);
}

TEST_F(DocumentWindowTest, CommandsWithoutTheirWorkStayDisabledAndTheToolbarMirrorsTheMenu)
{
    DocumentWindow *window = openFixture();
    ASSERT_NE(window, nullptr);
    const DocumentControls &c = window->controls();
    // Opens an undo group only to give Undo a name to show; no column is resized.
    window->MyDocRef()->openUndoGroup(u"Resize Column (Income)"_s);
    c.FundbookGrid->grid()->selectRow(1);
    run.menus().EnableMenuItems();

    for (const DocumentWindow::Command &command : DocumentWindow::commandTable()) {
        // A null handler marks a command that is not carried out, and its item must stay disabled
        // whatever the selection. Going through the table means that a command given a handler
        // leaves this check by itself.
        if (command.handler == nullptr) {
            EXPECT_FALSE(item(command.name)->isEnabled()) << command.name;
        }
    }
    EXPECT_TRUE(item("EditUndoMenu")->isEnabled());
    EXPECT_EQ(item("EditUndoMenu")->text(), u"&Undo \"Resize Column (Income)\""_s);
    EXPECT_FALSE(item("EditRedoMenu")->isEnabled());
    // With nothing to redo the item shows its bare label, without a name in quotes.
    EXPECT_EQ(item("EditRedoMenu")->text(), u"&Redo"_s);
    EXPECT_FALSE(item("ToolsIncludeWishlistMenu")->isVisible());
    EXPECT_FALSE(item("ToolsDebugInfo")->isVisible());
    EXPECT_TRUE(item("ToolsUpdateMenu")->isEnabled());

    const QList<QAction *> buttons = window->toolbar()->actions();
    // The names stand in the order of the buttons, so index 1 is Save and index 4 Print, the
    // positions other tests use too.
    const char *const mirrored[] = {"EditAddEntryMenu", "FileSaveMenu", "EditEditEntryMenu",
                                    "EditDeleteEntryMenu", "FilePrintMenu"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(buttons.at(i)->isEnabled(), item(mirrored[i])->isEnabled()) << mirrored[i];

    // The unsaved flag reaches Save and its button at once.
    EXPECT_FALSE(buttons.at(1)->isEnabled());
    // No refresh is called after this, so the flag itself has to update the menu item and the
    // button.
    window->SetUnsaved();
    EXPECT_TRUE(item("FileSaveMenu")->isEnabled());
    EXPECT_TRUE(buttons.at(1)->isEnabled());
}

TEST_F(DocumentWindowTest, ShowOptionalItemsTogglesTheListsColumnsAndLeavesTheDocumentSaved)
{
    DocumentWindow *window = openFixture();
    ASSERT_NE(window, nullptr);
    const DocumentControls &c = window->controls();
    // Taken before the switch, so that the check below measures the three optional columns and not
    // a fixed total.
    const int columns = c.FundbookGrid->grid()->Cols();
    c.FundbookGrid->grid()->selectRow(1);
    // Needed before the trigger, because a disabled QAction ignores trigger() and the test would
    // fail further down for no visible reason.
    run.menus().EnableMenuItems();
    item("ViewOptionalItems")->trigger();

    EXPECT_TRUE(window->MyDocRef()->OptionalItems_Expenses);
    EXPECT_EQ(c.FundbookGrid->grid()->Cols(), columns + 3);
    // Rows count from 1, so 0 means that none is selected. Switching the columns drops the
    // selection made above, and the status line goes back to the plain count.
    EXPECT_EQ(c.FundbookGrid->grid()->FirstSelectedRow(), 0);
    EXPECT_EQ(c.StaticText1(3)->text(), u"2 Items"_s);
    EXPECT_TRUE(item("ViewOptionalItems")->isChecked());
    EXPECT_FALSE(window->unsaved());
}

TEST_F(DocumentWindowTest, SaveSaveAsAndCloseGoThroughThePrompter)
{
    DocumentWindow *window = openFixture();
    ASSERT_NE(window, nullptr);
    ScriptedPrompter prompter;

    window->SetUnsaved();
    ASSERT_TRUE(enabled("FileSaveMenu"));
    item("FileSaveMenu")->trigger();
    EXPECT_TRUE(prompter.fileRequests().isEmpty()) << "a document with a file saves in place";
    EXPECT_FALSE(window->unsaved());
    EXPECT_FALSE(enabled("FileSaveMenu"));
    EXPECT_FALSE(window->toolbar()->actions().at(1)->isEnabled());

    const QString copy = run.files.filePath(u"Copy.fdl"_s);
    // The answer has to be waiting before the command runs, since the file dialog is asked for
    // within trigger().
    prompter.answerSaveFile(copy);
    ASSERT_TRUE(enabled("FileSaveAsMenu"));
    item("FileSaveAsMenu")->trigger();
    ASSERT_EQ(prompter.fileRequests().size(), 1);
    EXPECT_EQ(window->file(), copy);
    EXPECT_EQ(window->Title(), u"Copy.fdl"_s);
    // The first Save has already rewritten the original in the program's own form, so the copy
    // must match it byte for byte.
    EXPECT_EQ(TestFiles::readAll(copy), TestFiles::readAll(path));

    // Close on a changed document asks; Cancel keeps it, Don't Save closes it.
    window->SetUnsaved();
    prompter.answerAlert(Prompter::CancelButton);
    ASSERT_TRUE(enabled("FileCloseMenu"));
    item("FileCloseMenu")->trigger();
    Desktop::settle();
    EXPECT_EQ(run.app().openWindows().size(), 1);
    prompter.answerAlert(Prompter::AlternateButton);
    // Cancel left the document open and still unsaved, so the same command asks a second time.
    item("FileCloseMenu")->trigger();
    Desktop::settle();
    EXPECT_TRUE(run.app().openWindows().isEmpty());
    // One question for each of the two closes; neither Save nor Save As raised an alert.
    EXPECT_EQ(prompter.alerts().size(), 2);
    EXPECT_TRUE(run.app().Prefs->DocWindow_Toolbar.startsWith(u"Visible,"_s))
        << "the closing window's toolbar is kept for the next";
}

TEST_F(DocumentWindowTest, DeleteThroughTheMenuAndUndoBringsTheEntryBack)
{
    DocumentWindow *window = openFixture();
    ASSERT_NE(window, nullptr);
    const DocumentControls &c = window->controls();
    c.FundbookGrid->grid()->selectRow(1);
    ASSERT_TRUE(enabled("EditDeleteEntryMenu"));
    item("EditDeleteEntryMenu")->trigger();
    // The deletion is checked in the document's array as well as in the grid, since either could
    // change without the other. The fixture's two expenses become one.
    EXPECT_EQ(window->MyDocRef()->ArrExpenses.size(), 1);
    EXPECT_EQ(c.FundbookGrid->grid()->Rows(), 1);
    EXPECT_TRUE(window->unsaved());
    EXPECT_TRUE(window->toolbar()->actions().at(1)->isEnabled()) << "Save follows the change";
    ASSERT_TRUE(enabled("EditUndoMenu"));
    // Only the beginning is compared; the name of the undone action follows the quote.
    EXPECT_TRUE(item("EditUndoMenu")->text().startsWith(u"&Undo \""_s));
    item("EditUndoMenu")->trigger();
    EXPECT_EQ(window->MyDocRef()->ArrExpenses.size(), 2);
    EXPECT_EQ(c.FundbookGrid->grid()->Rows(), 2);
    EXPECT_TRUE(enabled("EditRedoMenu"));

    // The yearly summary's and the graph tab's deletes are not the register's.
    c.TabPanel1->setCurrentIndex(2);
    EXPECT_FALSE(enabled("EditDeleteEntryMenu"));
}

TEST_F(DocumentWindowTest, ExportAsksForItsFileAndWritesNothingWhenNoneIsChosen)
{
    DocumentWindow *window = openFixture();
    ASSERT_NE(window, nullptr);
    ScriptedPrompter prompter;
    prompter.answerSaveFile(QString());
    ASSERT_TRUE(enabled("FileExportMenu"));
    item("FileExportMenu")->trigger();
    EXPECT_EQ(prompter.fileRequests().size(), 1);
    // Cancelling is not an error, so no alert may follow the file dialog.
    EXPECT_TRUE(prompter.alerts().isEmpty());
    EXPECT_FALSE(window->unsaved());
}

TEST_F(DocumentWindowTest, AClosingWindowWhoseToolbarCannotBeReadKeepsTheStoredStatus)
{
    DocumentWindow *window = openFixture();
    ASSERT_NE(window, nullptr);
    // Stored after the window has opened and unlike anything a visible window would write, which
    // begins with "Visible,". If closing stored a status, this value would be lost.
    run.app().Prefs->DocWindow_Toolbar = u"Hidden,2,2"_s;
    window->hide(); // a hidden window gives no toolbar status
    window->close();
    Desktop::settle();
    EXPECT_EQ(run.app().Prefs->DocWindow_Toolbar, u"Hidden,2,2"_s);
}

TEST_F(DocumentWindowTest, ToolbarCommandsOfTheViewMenuChangeTheToolbarAndStoreIt)
{
    DocumentWindow *window = openFixture();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(enabled("ViewMode_IconOnly"));
    item("ViewMode_IconOnly")->trigger();
    EXPECT_EQ(window->toolbar()->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_TRUE(item("ViewMode_IconOnly")->isChecked());
    EXPECT_FALSE(item("ViewMode_IconandText")->isChecked());
    // The setting is a comma-separated list whose second field, section 1, is the mode. Its
    // numbers are not Qt's: icon only is 2 here, while Qt::ToolButtonIconOnly is 0.
    EXPECT_EQ(run.app().Prefs->DocWindow_Toolbar.section(u',', 1, 1), u"2"_s);

    ASSERT_TRUE(enabled("ViewHideToolbar"));
    item("ViewHideToolbar")->trigger();
    EXPECT_FALSE(window->toolbar()->isVisible());
    // The item names what the next click does, so it reads Show while the toolbar is hidden.
    EXPECT_EQ(Mnemonics::without(item("ViewHideToolbar")->text()), u"Show Toolbar"_s);
    EXPECT_TRUE(run.app().Prefs->DocWindow_Toolbar.startsWith(u"Hidden,"_s));
    item("ViewHideToolbar")->trigger();
    EXPECT_TRUE(window->toolbar()->isVisible());
    EXPECT_EQ(Mnemonics::without(item("ViewHideToolbar")->text()), u"Hide Toolbar"_s);
}

TEST_F(DocumentWindowTest, OnTheFirstRunTheToolbarModeMarkIsTheModeTheToolbarShows)
{
    ASSERT_TRUE(run.app().Prefs->DocWindow_Toolbar.isEmpty()) << "no toolbar setting stored yet";
    DocumentWindow *window = openFixture();
    ASSERT_NE(window, nullptr);
    run.menus().EnableMenuItems();
    const WindowToolbar *toolbar = window->toolbar();
    Qt::ToolButtonStyle shown = toolbar->toolButtonStyle();
    // Follow-style is no look of its own; the widget style decides it, so it is asked for the mode
    // actually drawn.
    if (shown == Qt::ToolButtonFollowStyle)
        shown = Qt::ToolButtonStyle(
            toolbar->style()->styleHint(QStyle::SH_ToolButtonStyle, nullptr, toolbar));
    // The marks checked below are right only if the style draws icons alone, so another style
    // stops the test here.
    ASSERT_EQ(shown, Qt::ToolButtonIconOnly);
    EXPECT_TRUE(item("ViewMode_IconOnly")->isChecked());
    EXPECT_FALSE(item("ViewMode_IconandText")->isChecked());
    EXPECT_FALSE(item("ViewMode_TextOnly")->isChecked());
}

TEST_F(DocumentWindowTest, AGridsOrTheChartsFailureIsReportedUnderItsOwnName)
{
    DocumentWindow *window = openFixture();
    ASSERT_NE(window, nullptr);
    const DocumentControls &c = window->controls();
    // Made after the document has opened, so that it holds only the failures caused below.
    ReportLog reports;
    // A column the grid does not have makes its fitting fail.
    c.FundbookGrid->grid()->ColumnResize(99);
    // The same failure in a second grid, to show that the report tells the two apart: this grid's
    // name is added to the method's.
    c.AutoItemsGrid->grid()->ColumnResize(99);
    // The chart reports the drawing step that failed.
    emit c.Graph_Canvas->ExceptionHandler(u"DrawGraph"_s, u"no data"_s, QString());
    QStringList where;
    // The reports are compared in the order they came, so the three failures above must stay in
    // the order of the expected list.
    for (const ReportLog::Report &report : reports.take()) {
        where << report.where;
        EXPECT_EQ(report.severity, 1);
    }
    EXPECT_EQ(where,
              (QStringList {u"ColumnResize method in CStyleGridExtras class"_s,
                            u"ColumnResize method in CStyleGridExtras class in AutoItemsGrid"_s,
                            u"DrawGraph Method"_s}));
}

TEST_F(DocumentWindowTest, PicturesOfEachTab)
{
    DocumentWindow *window = openFixture();
    ASSERT_NE(window, nullptr);
    // A fixed size keeps the pictures alike from run to run, whatever size the document was opened
    // at.
    window->resize(760, 420);
    const DocumentControls &c = window->controls();
    c.FundbookGrid->grid()->selectRow(1);
    TempFolder pictures;
    // The names follow the tab order, because the loop uses one index for both the tab and its
    // picture.
    const char *const names[] = {"docwindow-register.png", "docwindow-graph.png",
                                 "docwindow-summary.png", "docwindow-scheduled.png"};
    for (int tab = 0; tab < 4; ++tab) {
        c.TabPanel1->setCurrentIndex(tab);
        // Lets the newly shown tab be laid out before it is grabbed.
        QCoreApplication::processEvents();
        const QString file = TestFiles::screenshotPath(pictures.path(), QLatin1String(names[tab]));
        // Checks only that a picture could be written; what it shows is left to the eye.
        EXPECT_TRUE(window->grab().save(file)) << qPrintable(file);
    }
}

} // namespace
