// The document window's menu enabling, case by case: each case is a window
// state and what the pass must make of the items it names (enabled or not,
// texts, check marks, visibility) and of the toolbar buttons.
#include "core/docwindow/MenuEnabling.h"
#include "core/document/UndoHistory.h"
#include "core/texts/App_Locales.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// One row of the table. The state changes a saved document into the case's window, and the
// remaining fields say what the pass must make of it. Items a row does not name are not checked.
struct Case
{
    const char *name;
    // Receives the snapshot by reference before the pass runs. It may adjust a few fields or
    // replace the snapshot outright, as the first case does with s = {} to drop the file and the
    // expense.
    std::function<void(EnablingSnapshot &)> state;
    std::map<QString, bool> enabled; // items and whether they end enabled
    // An empty string here expects the result to give no text for the item, which is not the same
    // as leaving the item out of the map.
    std::map<QString, QString> texts = {};
    // Left at nullopt, the buttons are not compared. Otherwise the order is add, save, edit,
    // delete, print, and each flag agrees with the matching menu item: with add, edit and print
    // made unavailable and nothing to save, a selected row gives {false, false, false, true,
    // false}.
    std::optional<std::array<bool, 5>> toolbar = std::nullopt;
};

// A saved document with an expense, nothing selected, on the register.
EnablingSnapshot savedDocument()
{
    // Fields not set here keep the snapshot's own defaults, and the cases lean on them. The view
    // menu's toolbar items, for example, are expected on without any case setting isMacOSX to
    // true.
    EnablingSnapshot s;
    s.hasFile = true;
    s.expensesEmpty = false;
    // A history in which no group was opened gives the plain, disabled Undo and Redo items.
    s.undo = UndoHistory().undoMenuItem();
    s.redo = UndoHistory().redoMenuItem();
    return s;
}

class MenuEnablingTable : public ::testing::TestWithParam<Case>
{
protected:
    // The texts must be loaded before the state runs as well as before the pass, because two graph
    // cases fetch a heading label inside their state function. Those calls sit in the lambdas
    // since the table itself is built before any SetUp.
    void SetUp() override { App_Locales::Init_Locales(); }
};

// Expected where the summary has no group rows: adding is off, and edit and delete have no row to
// work on.
const std::array<bool, 5> kPrintOnly {false, false, false, false, true};

// Every case starts from savedDocument(), so a state function lists only what differs from a
// saved, unchanged document with one expense.
const std::vector<Case> kCases {
    {"NewDocumentNeverSavedOffersSave",
     [](EnablingSnapshot &s) { s = {}; },
     {{u"FileSaveMenu"_s, true},
      {u"FileSaveAsMenu"_s, true},
      {u"FileExportMenu"_s, false},
      {u"ToolsUpdateMenu"_s, false},
      {u"EditFindMenu"_s, false},
      {u"EditFindSubmenu"_s, false}},
     {},
     std::array<bool, 5> {true, true, false, false, true}},
    {"SavedAndUnchangedHasSaveAndItsButtonOff",
     [](EnablingSnapshot &) {},
     {{u"FileSaveMenu"_s, false}, {u"FilePrintMenu"_s, true}, {u"FileCloseMenu"_s, true}},
     {},
     std::array<bool, 5> {true, false, false, false, true}},
    {"UnsavedChangesOfferSave",
     [](EnablingSnapshot &s) { s.unsaved = true; },
     {{u"FileSaveMenu"_s, true}}},
    {"ExportNeedsOneEntryInAnyList",
     [](EnablingSnapshot &s) {
         // The only entry is in the bank list while expenses are on show. Export and Update look
         // across the lists, Find only at the one shown, so the first two are on and Find is off.
         s.expensesEmpty = true;
         s.bankEmpty = false;
     },
     {{u"FileExportMenu"_s, true},
      {u"ToolsUpdateMenu"_s, true},
      {u"EditFindMenu"_s, false}}}, // the expense list on show is empty
    {"AllListsEmptyTurnExportAndUpdateOff",
     [](EnablingSnapshot &s) { s.expensesEmpty = true; },
     {{u"FileExportMenu"_s, false}, {u"ToolsUpdateMenu"_s, false}}},
    {"FindNextAfterASearchInTheListShown",
     [](EnablingSnapshot &s) { s.FindText = u"Rent"_s; },
     {{u"EditFindMenu"_s, true}, {u"EditFindNextMenu"_s, true}, {u"EditReplaceMenu"_s, false}}},
    {"FindNextOffWhenTheSearchWasInAnotherList",
     [](EnablingSnapshot &s) {
         // The search belongs to the list in CurrentArrayNum, left at its default here, while list
         // 1, income, is on show. Income has an entry, so Find stays on, but Find Next would
         // continue a search made elsewhere.
         s.FindText = u"Rent"_s;
         s.list = 1;
         s.incomeEmpty = false;
     },
     {{u"EditFindMenu"_s, true}, {u"EditFindNextMenu"_s, false}}},
    {"FindNextOnScheduledEntriesAfterASearchThere",
     [](EnablingSnapshot &s) {
         s.tab = EnablingSnapshot::ScheduledEntries;
         s.scheduledEmpty = false;
         s.FindText = u"Rent"_s;
         // Marks the scheduled list as the one last searched, which matches the tab on show.
         s.CurrentArrayNum = ListKind::ScheduledItems;
     },
     {{u"EditFindSubmenu"_s, true}, {u"EditFindNextMenu"_s, true}}},
    {"FindNextOnScheduledEntriesAlsoForTheRegisterListsSearch",
     [](EnablingSnapshot &s) {
         s.tab = EnablingSnapshot::ScheduledEntries;
         s.scheduledEmpty = false;
         s.FindText = u"Rent"_s;
         // The register's list is still income, the list searched, though the tab shows scheduled
         // entries. Find Next stays on for that match too, so on this tab either list will do.
         s.list = 1;
         s.CurrentArrayNum = ListKind::Income;
     },
     {{u"EditFindNextMenu"_s, true}}},
    {"FindOnScheduledEntriesFollowsTheScheduledList",
     [](EnablingSnapshot &s) { s.tab = EnablingSnapshot::ScheduledEntries; },
     {{u"EditFindMenu"_s, false}, {u"EditFindSubmenu"_s, false}}},
    {"ReplaceNeedsAReplacementTextOnly",
     [](EnablingSnapshot &s) { s.ReplaceWithText = u"Lease"_s; },
     {{u"EditReplaceMenu"_s, true},
      {u"EditReplaceFindNextMenu"_s, true},
      {u"EditReplaceAllMenu"_s, true},
      {u"EditFindNextMenu"_s, false}}},
    {"SeveralRegisterRowsWithASourceMark",
     [](EnablingSnapshot &s) {
         // This grid gives the plural Remove Icons. The next case changes only the grid, to {1, 1,
         // 5}, and expects the singular. The edit and delete texts stay singular even here.
         s.registerGrid = {2, 3, 5};
         s.registerRowHasSourceMark = true;
     },
     {{u"EditEditEntryMenu"_s, true},
      {u"EditDeleteEntryMenu"_s, true},
      {u"ToolsMakeAutoItem"_s, true},
      {u"ToolsModifyStatus"_s, true},
      {u"ToolsRemoveIcon"_s, true}},
     {{u"ToolsRemoveIcon"_s, u"Remove Icons"_s},
      {u"EditEditEntryMenu"_s, u"Edit Entry..."_s},
      {u"EditDeleteEntryMenu"_s, u"Delete Entry"_s}},
     std::array<bool, 5> {true, false, true, true, true}},
    {"OneRegisterRowWithASourceMark",
     [](EnablingSnapshot &s) {
         s.registerGrid = {1, 1, 5};
         s.registerRowHasSourceMark = true;
     },
     {{u"ToolsRemoveIcon"_s, true}},
     {{u"ToolsRemoveIcon"_s, u"Remove Icon"_s}}},
    {"RegisterRowWithoutSourceMarkLeavesRemoveIconAndItsText",
     [](EnablingSnapshot &s) {
         // Without a source mark Remove Icon goes off and the pass writes no text for it, so
         // neither the singular nor the plural is expected.
         s.registerGrid = {1, 1, 5};
     },
     {{u"ToolsRemoveIcon"_s, false}, {u"ToolsModifyStatus"_s, true}},
     {{u"ToolsRemoveIcon"_s, QString()}}},
    {"SummaryGroupRow",
     [](EnablingSnapshot &s) {
         s.tab = EnablingSnapshot::YearlySummary;
         s.summaryGroupRows = 3;
         s.summaryGrid = {2, 1, 9};
         // The tag of the selected row decides which pair of commands works. Group turns on the
         // group pair and turns off the entry pair, while both add commands stay on whatever row
         // is selected.
         s.summaryRowTag = u"Group"_s;
     },
     {{u"EditEditGroupMenu"_s, true},
      {u"EditDeleteGroupMenu"_s, true},
      {u"EditEditEntryMenu"_s, false},
      {u"EditDeleteEntryMenu"_s, false},
      {u"EditAddEntryMenu"_s, true},
      {u"EditAddGroupMenu"_s, true},
      {u"EditGroupSubMenu"_s, true}},
     {{u"EditAddEntryMenu"_s, u"Add Category..."_s},
      {u"EditEditEntryMenu"_s, u"Edit Category..."_s},
      {u"EditDeleteEntryMenu"_s, u"Delete Category..."_s}}},
    {"SummaryCategoryRowsOfEachKind",
     [](EnablingSnapshot &s) {
         s.tab = EnablingSnapshot::YearlySummary;
         s.summaryGroupRows = 3;
         s.summaryGrid = {4, 1, 9};
         // The reverse of the Group row: a category tag enables the entry pair and disables the
         // group pair. The two cases that follow try the same rule with the Expenses and Income
         // tags.
         s.summaryRowTag = u"Accounts"_s;
     },
     {{u"EditEditEntryMenu"_s, true},
      {u"EditDeleteEntryMenu"_s, true},
      {u"EditEditGroupMenu"_s, false},
      {u"EditDeleteGroupMenu"_s, false}}},
    {"SummaryExpensesRow",
     [](EnablingSnapshot &s) {
         s.tab = EnablingSnapshot::YearlySummary;
         s.summaryGrid = {4, 1, 9};
         s.summaryRowTag = u"Expenses"_s;
     },
     {{u"EditEditEntryMenu"_s, true}}},
    {"SummaryIncomeRow",
     [](EnablingSnapshot &s) {
         s.tab = EnablingSnapshot::YearlySummary;
         s.summaryGrid = {4, 1, 9};
         s.summaryRowTag = u"Income"_s;
     },
     {{u"EditDeleteEntryMenu"_s, true}}},
    {"SummaryPaymentRowInThePaymentsView",
     [](EnablingSnapshot &s) {
         s.tab = EnablingSnapshot::YearlySummary;
         // View 1 changes the wording from Category to Payment, and a row tagged Payment counts as
         // editable like a category row.
         s.summaryView = 1;
         s.summaryGroupRows = 1;
         s.summaryGrid = {7, 1, 9};
         s.summaryRowTag = u"Payment"_s;
     },
     {{u"EditEditEntryMenu"_s, true}, {u"EditDeleteEntryMenu"_s, true}},
     {{u"EditAddEntryMenu"_s, u"Add Payment..."_s},
      {u"EditEditEntryMenu"_s, u"Edit Payment..."_s},
      {u"EditDeleteEntryMenu"_s, u"Delete Payment..."_s}}},
    {"SummaryTotalsRowCarriesNoTagAndEnablesNeither",
     [](EnablingSnapshot &s) {
         s.tab = EnablingSnapshot::YearlySummary;
         s.summaryGroupRows = 3;
         s.summaryGrid = {1, 1, 9};
         // A row is selected, yet without a tag it is neither a group nor an entry, so all four
         // commands are off and so are the edit and delete buttons. Adding does not depend on the
         // row and its button stays on.
         s.summaryRowTag = QString();
     },
     {{u"EditEditEntryMenu"_s, false},
      {u"EditDeleteEntryMenu"_s, false},
      {u"EditEditGroupMenu"_s, false},
      {u"EditDeleteGroupMenu"_s, false}},
     {},
     std::array<bool, 5> {true, false, false, false, true}},
    {"SummaryWithAnEmptyGroupPopupKeepsAddGroupOnly",
     [](EnablingSnapshot &s) {
         s.tab = EnablingSnapshot::YearlySummary;
         // With no group rows a category cannot be added, but a group can. The add item still gets
         // its Category wording although it is disabled.
         s.summaryGroupRows = 0;
     },
     {{u"EditAddEntryMenu"_s, false}, {u"EditAddGroupMenu"_s, true}, {u"EditGroupSubMenu"_s, true}},
     {{u"EditAddEntryMenu"_s, u"Add Category..."_s}},
     kPrintOnly},
    {"GraphHeadingRowIsNeverEdited",
     [](EnablingSnapshot &s) {
         s.tab = EnablingSnapshot::Graph;
         s.reportRow = 0;
         s.reportRowText = App_Locales::GraphReportListLabels().value(0);
         // Two things keep this row from being edited: its text is a heading label, and its tag
         // names no report. The case of a custom report named like a heading tests the text alone.
         s.reportRowTag = -1;
         s.reportsBuiltIn = {true, false};
     },
     {{u"EditEditEntryMenu"_s, false},
      {u"EditDeleteEntryMenu"_s, false},
      {u"ToolsGraphEditDefaults"_s, true},
      {u"ToolsDefaultColWidth"_s, false},
      {u"ToolsDefaultRowHeights"_s, false}},
     {{u"EditAddEntryMenu"_s, u"Add Graph Report..."_s},
      {u"EditEditEntryMenu"_s, u"Edit Graph Report..."_s},
      {u"EditDeleteEntryMenu"_s, u"Delete Graph Report"_s}}},
    {"GraphBuiltInReportIsNeverEdited",
     [](EnablingSnapshot &s) {
         s.tab = EnablingSnapshot::Graph;
         s.reportRow = 1;
         s.reportRowText = u"Expenses by Month"_s;
         // The tag is an index into reportsBuiltIn. Index 0 holds true, a built-in report, so Edit
         // and Delete are off.
         s.reportRowTag = 0;
         s.reportsBuiltIn = {true, false};
     },
     {{u"EditEditEntryMenu"_s, false}, {u"EditDeleteEntryMenu"_s, false}}},
    {"GraphCustomReportIsEdited",
     [](EnablingSnapshot &s) {
         s.tab = EnablingSnapshot::Graph;
         s.reportRow = 4;
         s.reportRowText = u"Holidays"_s;
         // Index 1 holds false, a custom report, so Edit and Delete are on together with their
         // buttons.
         s.reportRowTag = 1;
         s.reportsBuiltIn = {true, false};
     },
     {{u"EditEditEntryMenu"_s, true}, {u"EditDeleteEntryMenu"_s, true}},
     {},
     std::array<bool, 5> {true, false, true, true, true}},
    {"GraphCustomReportNamedLikeAHeadingIsNeverEdited",
     [](EnablingSnapshot &s) {
         s.tab = EnablingSnapshot::Graph;
         s.reportRow = 4;
         // Same row and tag as the custom report above, with only the text changed to a heading
         // label. That is enough to turn editing off, so the text is compared as well as the tag.
         s.reportRowText = App_Locales::GraphReportListLabels().value(1);
         s.reportRowTag = 1;
         s.reportsBuiltIn = {true, false};
     },
     {{u"EditEditEntryMenu"_s, false}}},
    {"GraphRowWhoseTagNamesNoReport",
     [](EnablingSnapshot &s) {
         s.tab = EnablingSnapshot::Graph;
         s.reportRow = 4;
         s.reportRowText = u"Holidays"_s;
         // Past the end of the two-entry list. The pass must check the range before indexing and
         // treat the row as not editable.
         s.reportRowTag = 7;
         s.reportsBuiltIn = {true, false};
     },
     {{u"EditEditEntryMenu"_s, false}}},
    {"ScheduledEntriesTab",
     [](EnablingSnapshot &s) {
         s.tab = EnablingSnapshot::ScheduledEntries;
         // Filling in needs a scheduled entry as well as a first record with text; the next case
         // keeps the entry and blanks that record.
         s.scheduledEmpty = false;
         s.scheduledGrid = {1, 1, 2};
     },
     {{u"EditEditEntryMenu"_s, true},
      {u"ToolsFillInAutomaticItemsMenu"_s, true},
      {u"ToolsMakeAutoItem"_s, false},
      {u"ViewOptionalItems"_s, false}},
     {{u"EditAddEntryMenu"_s, u"Add Scheduled Entry..."_s},
      {u"EditEditEntryMenu"_s, u"Edit Scheduled Entry..."_s},
      {u"EditDeleteEntryMenu"_s, u"Delete Scheduled Entry"_s}}},
    {"FillInNeedsAFirstScheduledRecordWithText",
     [](EnablingSnapshot &s) {
         s.scheduledEmpty = false;
         // The list is not empty, yet its first record has no text, and that alone turns filling
         // in off.
         s.firstScheduledBlank = true;
     },
     {{u"ToolsFillInAutomaticItemsMenu"_s, false}}},
    {"OptionalItemsOnIncome",
     [](EnablingSnapshot &s) {
         s.list = 1;
         s.OptionalItems_Income = true;
     },
     {{u"ViewOptionalItems"_s, true}}},
    {"OptionalItemsOffOnBankAccounts",
     [](EnablingSnapshot &s) {
         // List 2 is the bank accounts, where the item is off even though the option for expenses
         // is set.
         s.list = 2;
         s.OptionalItems_Expenses = true;
     },
     {{u"ViewOptionalItems"_s, false}}},
    {"ToolbarItemsOfTheViewMenuOffElsewhereThanTheDesktopBranch",
     [](EnablingSnapshot &s) { s.isMacOSX = false; },
     {{u"ViewHideToolbar"_s, false},
      {u"ViewMode_IconOnly"_s, false},
      {u"ViewToolbarMode"_s, false}}},
    {"ToolbarItemsOfTheViewMenuOnTheDesktopBranch",
     [](EnablingSnapshot &) {},
     {{u"ViewHideToolbar"_s, true},
      {u"ViewMode_IconandText"_s, true},
      {u"ViewMode_TextOnly"_s, true},
      {u"ViewUseSmallIcons"_s, true}}},
    {"CommandsNotBuiltStayOffAndSoDoTheirButtons",
     [](EnablingSnapshot &s) {
         // The grid would enable both Edit and Delete. Edit is listed as unavailable, which
         // outweighs the selection, while Delete is not listed and stays on.
         s.registerGrid = {1, 1, 5};
         s.unavailableCommands = {u"EditAddEntryMenu"_s, u"EditEditEntryMenu"_s,
                                  u"FilePrintMenu"_s};
     },
     {{u"EditAddEntryMenu"_s, false},
      {u"EditEditEntryMenu"_s, false},
      {u"EditDeleteEntryMenu"_s, true},
      {u"FilePrintMenu"_s, false}},
     {},
     std::array<bool, 5> {false, false, false, true, false}},
};

// Applies the case to a fresh baseline, runs the pass once and compares only what the case names.
// The checks are EXPECTs, so one wrong item does not hide the others.
TEST_P(MenuEnablingTable, ItemsFollowTheWindowState)
{
    const Case &c = GetParam();
    // Built anew for each case, so no state leaks from one row of the table into another.
    EnablingSnapshot snapshot = savedDocument();
    c.state(snapshot);
    const MenuEnabling::Result result = MenuEnabling::EnableMenuItems(snapshot);
    for (const auto &[item, enabled] : c.enabled)
        EXPECT_EQ(result.enabled(item), enabled) << qPrintable(item);
    for (const auto &[item, text] : c.texts)
        EXPECT_EQ(result.text(item), text) << qPrintable(item);
    if (c.toolbar) {
        EXPECT_EQ(result.toolbar, *c.toolbar);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuEnablingTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &param) {
                             // GoogleTest makes this part of the test's name, so case names must
                             // be unique and hold only ASCII letters, digits and underscores.
                             return std::string(param.param.name);
                         });

// Follows the two items from an empty history, where both are plain and off, to one opened group,
// whose name appears in the undo text. Redo stays off because nothing has been undone.
TEST(MenuEnabling, UndoAndRedoNameTheNextGroupInStraightQuotesOrStayPlainAndOff)
{
    UndoHistory history;
    EnablingSnapshot s = savedDocument();
    s.undo = history.undoMenuItem();
    s.redo = history.redoMenuItem();
    MenuEnabling::Result result = MenuEnabling::EnableMenuItems(s);
    EXPECT_EQ(result.text(u"EditUndoMenu"_s), u"&Undo"_s);
    EXPECT_FALSE(result.enabled(u"EditUndoMenu"_s));
    EXPECT_EQ(result.text(u"EditRedoMenu"_s), u"&Redo"_s);
    EXPECT_FALSE(result.enabled(u"EditRedoMenu"_s));

    // Opening the group is enough to name it in the menu; it needs neither a recorded change nor a
    // close.
    history.open(u"Resize Column (Income)"_s);
    // Asked for again after the group opened, since the snapshot was filled from the empty
    // history. The redo item keeps its earlier reading.
    s.undo = history.undoMenuItem();
    result = MenuEnabling::EnableMenuItems(s);
    EXPECT_EQ(result.text(u"EditUndoMenu"_s), u"&Undo \"Resize Column (Income)\""_s);
    EXPECT_TRUE(result.enabled(u"EditUndoMenu"_s));
    EXPECT_FALSE(result.enabled(u"EditRedoMenu"_s));
}

// Visibility is optional in the result, so this checks that the pass sets it outright, to false
// for three items and to true for Update, and does not merely leave it unset.
TEST(MenuEnabling, HidesTheThreeUnusedToolsItemsAndShowsUpdateSummary)
{
    const MenuEnabling::Result result = MenuEnabling::EnableMenuItems(savedDocument());
    for (const QString &hidden :
         {u"ToolsIncludeWishlistMenu"_s, u"ToolsIncludeAutoMenu"_s, u"ToolsDebugInfo"_s}) {
        // Looked up first because value() on a missing key returns a default entry; the ASSERT
        // then reports a missing item as missing and not as a wrong visibility.
        ASSERT_TRUE(result.items.contains(hidden));
        EXPECT_EQ(result.items.value(hidden).visible, std::optional<bool>(false))
            << qPrintable(hidden);
    }
    EXPECT_EQ(result.items.value(u"ToolsUpdateMenu"_s).visible, std::optional<bool>(true));
}

TEST(MenuEnabling, OptionalItemsCheckFollowsTheListShownAndClearsElsewhere)
{
    EnablingSnapshot s = savedDocument();
    s.OptionalItems_Expenses = true;
    EXPECT_EQ(MenuEnabling::EnableMenuItems(s).items.value(u"ViewOptionalItems"_s).checked,
              std::optional<bool>(true));
    // The expenses option is still set, but the graph shows no register list. The check must be
    // written as false, not left unset, or the mark from the register would remain.
    s.tab = EnablingSnapshot::Graph;
    EXPECT_EQ(MenuEnabling::EnableMenuItems(s).items.value(u"ViewOptionalItems"_s).checked,
              std::optional<bool>(false));
}

// The result holds entries only for items the pass decides. An item listed here that gained an
// entry would come under the pass's control.
TEST(MenuEnabling, ItemsThePassNeverTouchesAreAbsent)
{
    const MenuEnabling::Result result = MenuEnabling::EnableMenuItems(savedDocument());
    for (const QString &untouched :
         {u"FileNewMenu"_s, u"FileOpenMenu"_s, u"FileQuitMenu"_s, u"EditCut"_s, u"EditPaste"_s,
          u"EditPrefsMenu"_s, u"WindowZoomMenu"_s, u"AppleAboutMenu"_s, u"FileOpenRecent"_s})
        EXPECT_FALSE(result.items.contains(untouched)) << qPrintable(untouched);
}

} // namespace
