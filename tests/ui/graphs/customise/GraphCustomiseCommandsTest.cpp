// The graph commands of a document window completing through the Customise
// Graph dialog: Add (the add button), Edit and Edit Graph Defaults (the
// menus), each undone and redone, on screen with the real dialog and with the
// dialog's state answered by a script.
#include "../../docwindow/DialogDriver.h"
#include "../reports/HouseholdGraphTab.h"
#include "DialogActs.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/document/Document.h"
#include "core/graphs/customise/GraphCustomise.h"
#include "core/texts/App_Locales.h"
#include "ui/app/ProgramMenus.h"
#include "ui/controls/CustomButton.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Takes the plain QDialog that a DialogDriver callback receives, so the add, edit and defaults
// tests can share it.
void pressOK(QDialog &dialog)
{
    QTest::mouseClick(child<QPushButton>(dialog, u"OK_PushButton"_s), Qt::LeftButton);
}

// The graph tab of the fixture household of 2009, on screen.
class GraphCommands : public ::testing::Test
{
protected:
    // Runs once, ahead of the first SetUp, so the texts are initialised before a window is opened.
    static void SetUpTestSuite() { App_Locales::Init_Locales(); }

    void SetUp() override
    {
        // The fixture keeps a plain pointer and never deletes the window.
        window = openHouseholdOnGraphTab(run);
        ASSERT_NE(window, nullptr);
        window->show();
    }

    Document &doc() const { return *window->MyDocRef(); }
    // Gives the first report with exactly this name, or null. The pointer leads into the
    // document's own list, so it may dangle once a command changes that list; the tests look the
    // report up again after each command.
    const GraphReports *report(const QString &name) const
    {
        for (const GraphReports &one : doc().ArrGraphReports) {
            if (one.Name == name)
                return &one;
        }
        return nullptr;
    }
    QStringList listed() const
    {
        QStringList names;
        // The iterator walks nested rows as well as top-level ones, so a report is found even when
        // it sits under a parent row.
        for (QTreeWidgetItemIterator it(window->controls().Graph_ReportList); *it != nullptr; ++it)
            names.append((*it)->text(0));
        return names;
    }
    // Runs a menu command by its item name, as a user would. A failed ASSERT leaves this function
    // but not the test that called it.
    void trigger(const QString &item)
    {
        // A desktop gives the activation back to the window once its dialog
        // has closed; the offscreen platform leaves that to the test.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // Brings the enabled states up to date with the window and document. Without it the check
        // below could read a stale state, and a disabled action ignores trigger().
        run.menus().EnableMenuItems();
        QAction *action = run.menus().item(item);
        ASSERT_NE(action, nullptr) << qPrintable(item);
        ASSERT_TRUE(action->isEnabled()) << qPrintable(item);
        action->trigger();
        // Lets work the command has posted run before the caller looks at the document.
        QCoreApplication::processEvents();
    }
    // Adds "Fuel watch", a bar chart, through the add button and the dialog.
    void addThroughTheDialog()
    {
        // The driver must be in place before the button is clicked, because the dialog has to be
        // answered before control comes back here.
        DialogDriver user([](QDialog &dialog) {
            EXPECT_EQ(child<QListWidget>(dialog, u"GraphSettingsListBox"_s)->count(), 5);
            EXPECT_EQ(child<QLineEdit>(dialog, u"GraphData_ReportNameField"_s)->text(),
                      u"untitled"_s);
            // The edit test relies on this name and on the type Bar chosen below: it finds the
            // report by the one and expects the other as its starting value.
            retype(child<QLineEdit>(dialog, u"GraphData_ReportNameField"_s), u"Fuel watch"_s);
            choose(child<QComboBox>(dialog, u"GraphData_GraphTypePopup"_s), u"Bar"_s);
            pressOK(dialog);
        });
        QTest::mouseClick(window->controls().Graph_AddCustomButton, Qt::LeftButton);
        QCoreApplication::processEvents();
        // Zero here would mean that no dialog came up, and the checks inside the callback would
        // then have passed unseen.
        EXPECT_EQ(user.answered(), 1);
    }

    Desktop run;
    DocumentWindow *window = nullptr;
};

TEST_F(GraphCommands, AddCompletesThroughTheDialogAndIsUndone)
{
    RealDialogs real;
    // The household already has reports of its own, so the test compares with a count taken here
    // and not with a fixed number.
    const qsizetype before = doc().ArrGraphReports.size();
    addThroughTheDialog();
    ASSERT_EQ(doc().ArrGraphReports.size(), before + 1);
    EXPECT_EQ(doc().ArrGraphReports.last().Name, u"Fuel watch"_s);
    EXPECT_EQ(doc().ArrGraphReports.last().ArrGraph.at(0).GraphType, u"Bar"_s);
    // The new report becomes the current row. The edit tests depend on this, since they send the
    // Edit command without selecting a row first.
    EXPECT_EQ(window->controls().Graph_ReportList->currentItem()->text(0), u"Fuel watch"_s);
    EXPECT_TRUE(doc().unsaved());

    trigger(u"EditUndoMenu"_s);
    EXPECT_EQ(doc().ArrGraphReports.size(), before);
    EXPECT_FALSE(listed().contains(u"Fuel watch"_s));
    trigger(u"EditRedoMenu"_s);
    ASSERT_NE(report(u"Fuel watch"_s), nullptr);
    EXPECT_TRUE(listed().contains(u"Fuel watch"_s));
}

TEST_F(GraphCommands, CancelledAddAddsNothingAndRecordsNoUndo)
{
    RealDialogs real;
    // A copy of the whole list, compared by value afterwards, so a changed report would be noticed
    // as well as an added one.
    const QList<GraphReports> before = doc().ArrGraphReports;
    DialogDriver user([](QDialog &dialog) {
        // A name is typed first so that Cancel has an edit to drop.
        retype(child<QLineEdit>(dialog, u"GraphData_ReportNameField"_s), u"Dropped"_s);
        QTest::mouseClick(child<QPushButton>(dialog, u"Cancel_PushButton"_s), Qt::LeftButton);
    });
    run.menus().EnableMenuItems();
    // The Undo item's text stands for the newest undo step: if it reads the same before and after,
    // no step was recorded. The menus are refreshed ahead of both readings so that neither is
    // stale.
    const QString undoBefore = run.menus().item(u"EditUndoMenu"_s)->text();
    QTest::mouseClick(window->controls().Graph_AddCustomButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(user.answered(), 1);
    EXPECT_EQ(doc().ArrGraphReports, before);
    run.menus().EnableMenuItems();
    EXPECT_EQ(run.menus().item(u"EditUndoMenu"_s)->text(), undoBefore);
}

TEST_F(GraphCommands, EditCompletesThroughTheDialogAndIsUndone)
{
    RealDialogs real;
    addThroughTheDialog();
    ASSERT_NE(report(u"Fuel watch"_s), nullptr);
    DialogDriver user([](QDialog &dialog) {
        // The dialog must open on the stored report, so the type set by the add shows here and not
        // the "Any" of a new one.
        EXPECT_EQ(child<QComboBox>(dialog, u"GraphData_GraphTypePopup"_s)->currentText(), u"Bar"_s);
        choose(child<QComboBox>(dialog, u"GraphData_GraphTypePopup"_s), u"Line"_s);
        // Turns to the page with the title field before typing in it.
        child<QListWidget>(dialog, u"GraphSettingsListBox"_s)->setCurrentRow(1);
        retype(child<QLineEdit>(dialog, u"Title_MainEditField"_s), u"Fuel, monthly"_s);
        pressOK(dialog);
    });
    trigger(u"EditEditEntryMenu"_s);
    EXPECT_EQ(user.answered(), 1);
    ASSERT_NE(report(u"Fuel watch"_s), nullptr);
    EXPECT_EQ(report(u"Fuel watch"_s)->ArrGraph.at(0).GraphType, u"Line"_s);
    EXPECT_EQ(report(u"Fuel watch"_s)->GraphTitleStyle.Text, u"Fuel, monthly"_s);

    // One undo takes back the type and the title together, so OK records a single step. The report
    // itself must remain, because adding it was an earlier step.
    trigger(u"EditUndoMenu"_s);
    EXPECT_EQ(report(u"Fuel watch"_s)->ArrGraph.at(0).GraphType, u"Bar"_s);
    EXPECT_NE(report(u"Fuel watch"_s)->GraphTitleStyle.Text, u"Fuel, monthly"_s);
    trigger(u"EditRedoMenu"_s);
    EXPECT_EQ(report(u"Fuel watch"_s)->ArrGraph.at(0).GraphType, u"Line"_s);
}

TEST_F(GraphCommands, EditDefaultsCompletesThroughTheThreePageDialogAndIsUndone)
{
    RealDialogs real;
    // The test flips the stored value and compares with its opposite, so it holds whichever way
    // the fixture has it.
    const bool legendBefore = doc().DefaultGraphReport.LegendShow;
    DialogDriver user([](QDialog &dialog) {
        EXPECT_EQ(child<QListWidget>(dialog, u"GraphSettingsListBox"_s)->count(), 3);
        // In this mode row 0 shows page 2, which holds the legend box, so the box can be clicked
        // without choosing a row.
        EXPECT_EQ(child<QStackedWidget>(dialog, u"PagePanel1"_s)->currentIndex(), 2);
        QTest::mouseClick(child<QCheckBox>(dialog, u"Legend_ShowCheckBox"_s), Qt::LeftButton);
        pressOK(dialog);
    });
    trigger(u"ToolsGraphEditDefaults"_s);
    EXPECT_EQ(user.answered(), 1);
    EXPECT_EQ(doc().DefaultGraphReport.LegendShow, !legendBefore);
    // New defaults also reach the built-in reports. Custom reports are passed over here without a
    // check.
    for (const GraphReports &one : doc().ArrGraphReports) {
        if (one.BuiltIn) {
            EXPECT_EQ(one.LegendShow, !legendBefore) << qPrintable(one.Name);
        }
    }
    trigger(u"EditUndoMenu"_s);
    EXPECT_EQ(doc().DefaultGraphReport.LegendShow, legendBefore);
}

// The same commands with the dialog's state answered by a script.
TEST_F(GraphCommands, EditThroughTheDialogsStateByScript)
{
    ScriptedPrompter prompter;
    // The answers are used in the order given: the first serves the Add command, the second the
    // Edit command.
    prompter
        .answerGraphCustomise([](GraphCustomise &dialog) {
            dialog.setText(GraphCustomise::Field::ReportName, u"Scripted"_s);
            EXPECT_TRUE(dialog.pressOK());
        })
        .answerGraphCustomise([](GraphCustomise &dialog) {
            const GraphPopup &type = dialog.popup(GraphCustomise::Popup::GraphType);
            // The state takes a row number, so the row is looked up by its text; indexOf would
            // give -1 if "Area" were not offered.
            dialog.choose(GraphCustomise::Popup::GraphType, int(type.rows.rows.indexOf(u"Area"_s)));
            dialog.setChecked(GraphCustomise::Check::DataCaptions, true);
            EXPECT_TRUE(dialog.pressOK());
        });
    trigger(u"EditAddEntryMenu"_s);
    ASSERT_NE(report(u"Scripted"_s), nullptr);
    trigger(u"EditEditEntryMenu"_s);
    EXPECT_EQ(report(u"Scripted"_s)->ArrGraph.at(0).GraphType, u"Area"_s);
    EXPECT_TRUE(report(u"Scripted"_s)->DataCaptions_Show);
    // The steps come back in reverse order: the first undo returns the type from "Area" to the
    // "-1" of a new report, the second removes the report.
    trigger(u"EditUndoMenu"_s);
    EXPECT_EQ(report(u"Scripted"_s)->ArrGraph.at(0).GraphType, u"-1"_s);
    trigger(u"EditUndoMenu"_s);
    EXPECT_EQ(report(u"Scripted"_s), nullptr);
}

} // namespace
