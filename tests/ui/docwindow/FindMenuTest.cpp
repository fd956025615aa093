// The find submenu of the document window on the fixture document: the five
// commands bound, Find... through the scripted dialog selecting its hit,
// Find Next offered once a search is stored, and Replace All with its alert
// and one Undo.
#include "HouseholdWindowFixture.h"
#include "ScriptedPrompter.h"

#include "core/document/Document.h"
#include "core/find/FindReplaceWindow.h"
#include "core/register/RegisterModel.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QAction>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using FindMenuTest = HouseholdWindowFixture;

TEST_F(FindMenuTest, FindSelectsTheHitAndFindNextIsOfferedThen)
{
    // This looks in the command table and not at the menu, so a command counts as bound even while
    // its item is greyed out, as Find Next is below.
    for (const char *name : {"EditFindMenu", "EditFindNextMenu", "EditReplaceMenu",
                             "EditReplaceFindNextMenu", "EditReplaceAllMenu"})
        EXPECT_NE(DocumentWindow::findCommand(QLatin1String(name))->handler, nullptr) << name;
    ASSERT_TRUE(enabled("EditFindMenu"));
    EXPECT_FALSE(enabled("EditFindNextMenu")) << "no search stored yet";

    ScriptedPrompter prompter;
    // The answer has to be queued before the menu item is chosen, because the dialog is answered
    // while the command runs.
    prompter.answerFindReplace([](FindReplaceWindow &dialog) {
        dialog.setFindText(u"petrol"_s);
        dialog.pressFind();
    });
    choose("EditFindMenu");
    const RegisterModel *grid = &window->registerGrid();
    // Rows count from 1, and Petrol is the second expense. The lower-case search text still finds
    // it.
    EXPECT_EQ(grid->FirstSelectedRow(), 2);
    EXPECT_EQ(window->MyDocRef()->FindText, u"petrol"_s);
    EXPECT_TRUE(enabled("EditFindNextMenu"));
    EXPECT_FALSE(enabled("EditReplaceAllMenu")) << "no replacement stored yet";
}

TEST_F(FindMenuTest, ReplaceAllThroughTheDialogIsOneUndoableGroup)
{
    Document &doc = *window->MyDocRef();
    // A copy, not a reference, so it keeps the entries as they were for the comparison after Undo.
    const EntryList before = doc.ArrExpenses;
    ScriptedPrompter prompter;
    prompter
        .answerFindReplace([](FindReplaceWindow &dialog) {
            dialog.setFindText(u"e"_s);
            dialog.setReplaceText(u"E"_s);
            dialog.switchKeyTick(true);
            dialog.pressReplace();
        })
        .answerAlert(Prompter::ActionButton);
    choose("EditFindMenu");
    ASSERT_EQ(prompter.alerts().size(), 1);
    // One replacement is counted for each entry: "Groceries, weekly" holds four e's, but only its
    // first changes, and "Petrol" holds one, which makes 2.
    EXPECT_EQ(prompter.alerts().at(0).explanation,
              u"2 instances of \"e\" have been replaced with \"E\""_s);
    EXPECT_EQ(doc.ArrExpenses.at(0).item, u"GrocEries, weekly"_s);
    EXPECT_EQ(doc.ArrExpenses.at(1).item, u"PEtrol"_s);
    EXPECT_TRUE(window->unsaved());
    EXPECT_TRUE(enabled("EditReplaceAllMenu"));
    ASSERT_TRUE(enabled("EditUndoMenu"));
    EXPECT_EQ(item("EditUndoMenu")->text(), u"&Undo \"Replace All\""_s);
    // A single Undo must bring back both entries; if each replacement were its own step, one would
    // still differ from the copy.
    choose("EditUndoMenu");
    EXPECT_EQ(doc.ArrExpenses, before);
}

} // namespace
