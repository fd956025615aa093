/*
 * Runs the commands that add, rename, merge and delete groups, categories and payments against a
 * small budget, with scripted answers in place of dialogs. A test queues its answers, calls a
 * command on a chosen summary row, then checks entries, scheduled items, name tables, summary
 * cells and alerts. Most tests end by undoing and redoing the command and comparing the document
 * with snapshots. The answers must be queued before the command that uses them, and the baseline
 * snapshot must be taken after the last change a test makes by hand.
 */
#include "GroupsTestSupport.h"

#include "ReportLog.h"
#include "ScriptedPrompter.h"

#include "core/document/TotalLabels.h"
#include "core/document/UndoHistory.h"
#include "core/groups/GroupCommands.h"
#include "core/groups/NameDialogState.h"
#include "core/undo/UndoReplay.h"
#include "core/undo/UndoView.h"
#include "core/yearsummary/SummaryCommands.h"

#include <functional>

namespace {

// A window that notes the selection the undo items put back.
class SelectionView final : public UndoView
{
public:
    // The refresh calls leave no trace, so the log holds just the selection calls and can be
    // compared as a whole.
    void refreshAfterUndo() override { }
    void refreshAfterRedo() override { }
    void reselectGroup(const QString &group, const QString &viewState) override
    {
        log.append(u"group "_s + group + u' ' + viewState);
    }
    void refillSummary(const QString &viewState) override { log.append(u"rows "_s + viewState); }
    QStringList log;
};

// Home and Car with Food, Fuel, Salary and Savings (Home also Garden), the
// payments Card and Cash, entries over two financial years using Food in
// several letter cases, and two scheduled items.
class NameCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setUpBudget(doc, 1);
        // From here Income categories carry priority 11 and Accounts 12, while Expenses use 10.
        // Rows that tests insert themselves follow the same numbers.
        QSqlQuery query(doc.db->database());
        ASSERT_TRUE(
            query.exec(u"UPDATE Category_List SET SortPriority = 11 WHERE Type = 'Income'"_s));
        ASSERT_TRUE(
            query.exec(u"UPDATE Category_List SET SortPriority = 12 WHERE Type = 'Accounts'"_s));
        ASSERT_TRUE(
            query.exec(u"INSERT INTO Category_List VALUES ('Home', 'Expenses', 'Garden', 10)"_s));
        // The leading number picks the list: 0 for expenses, 1 for income, 2 for bank entries.
        // Where group and payment are left out, the entry is filed under Home and Card. The lists
        // end up in date order, not in the order written here.
        store(
            doc,
            {{0, entry(u"EXP"_s, QDate(2025, 1, 10), u"Food"_s, u"10.00"_s, u"1.00"_s)},
             {0,
              entry(u"EXP"_s, QDate(2025, 2, 11), u"food"_s, u"20.00"_s, {}, u"Home"_s, u"Cash"_s)},
             {0, entry(u"EXP"_s, QDate(2025, 3, 12), u"FOOD"_s, u"30.00"_s)},
             {0, entry(u"EXP"_s, QDate(2025, 3, 13), u"Food court"_s, u"5.00"_s)},
             {0, entry(u"EXP"_s, QDate(2025, 1, 14), u"Food"_s, u"7.00"_s, {}, u"Car"_s)},
             {0, entry(u"EXP"_s, QDate(2025, 2, 20), u"Garden"_s, u"12.00"_s)},
             {0,
              entry(u"EXP"_s, QDate(2026, 1, 5), u"Fuel"_s, u"40.00"_s, {}, u"home"_s, u"Cash"_s)},
             {1, entry(u"INC"_s, QDate(2025, 1, 15), u"Food"_s, u"100.00"_s)},
             {1,
              entry(u"INC"_s, QDate(2025, 2, 1), u"Salary"_s, u"1000.00"_s, {}, u"Home"_s,
                    u"Cash"_s)},
             {2,
              entry(u"BANK"_s, QDate(2025, 3, 1), u"Savings"_s, u"50.00"_s, {}, u"Home"_s,
                    u"Cash"_s)}});
        doc.ArrAutoItems = {scheduled(u"Expenses"_s, u"Food"_s, u"Home"_s),
                            scheduled(u"Expenses"_s, u"Food"_s, u"Car"_s, u"cash"_s)};
        // The order matters: the summary is calculated first, then the unsaved mark is cleared so
        // that tests can tell whether a command sets it, and the snapshot comes last to record
        // that finished state.
        SummaryCommands::recalculate(doc, false);
        doc.setUnsaved(false);
        before = Snapshot::of(doc);
    }

    // Stands for a selected row of the summary. The text "0,0,3," is the view state, which undo is
    // expected to hand back to the view unchanged, giving the log line "rows 0,0,3,".
    SummaryPosition categoryRow(const QString &name, const QString &kind = u"Expenses"_s,
                                const QString &group = u"Home"_s)
    {
        return {false, group, kind, name, u"0,0,3,"_s, nullptr};
    }
    // The row names Home as its group, yet commands on a payment act across all groups.
    SummaryPosition paymentRow(const QString &name)
    {
        return {true, u"Home"_s, u"Payment"_s, name, u"0,0,1,"_s, nullptr};
    }

    // Gives each entry as group/category/payment in list order, so one comparison shows both what
    // was renamed and that nothing moved.
    QStringList categoriesOf(const EntryList &list)
    {
        QStringList result;
        for (const EntryRecord &e : list)
            result.append(e.group + u'/' + e.category + u'/' + e.payment);
        return result;
    }

    // Undo gives back the document before the command, redo the one after.
    void expectUndoAndRedo(const QString &name, const QStringList &selection)
    {
        // Call this straight after the command, since it looks at the newest undo item. It ends
        // with a redo, so the document is left as the command made it.
        EXPECT_EQ(doc.undoHistory().undoMenuItem().text, u"&Undo \""_s + name + u'"');
        const Snapshot after = Snapshot::of(doc);
        SelectionView view;
        ASSERT_TRUE(UndoReplay::undo(doc, &view));
        expectSame(before, doc);
        expectSummaryFresh(doc);
        // Compared before the redo, so the list covers what undo alone selected. An empty list
        // means that undo must not select anything.
        EXPECT_EQ(view.log, selection);
        ASSERT_TRUE(UndoReplay::redo(doc, &view));
        expectSame(after, doc);
        expectSummaryFresh(doc);
    }

    Document doc;
    // The state undo must return to. A test that alters the document before its command has to
    // take this again, or the comparison after undo would fail.
    Snapshot before;
    ReportLog reports;
};

TEST_F(NameCommands, RenamingACategoryChangesItInItsGroupAndListOnly)
{
    ScriptedPrompter prompter;
    // Two answers are needed, in this order: the new name for the dialog, then the button for the
    // alert that reports the results.
    prompter.answerNameDialog(ScriptedPrompter::typed(u"Meals"_s)).answerAlert(1);
    EXPECT_EQ(GroupCommands::EntryEdit_YrSum(doc, categoryRow(u"Food"_s)), QString());

    // Food, food and FOOD in Home all become Meals. "Food court" stays because the whole name must
    // match, and Car's Food stays because it belongs to another group.
    EXPECT_EQ(categoriesOf(doc.ArrExpenses),
              (QStringList {u"Home/Meals/Card"_s, u"Car/Food/Card"_s, u"Home/Meals/Cash"_s,
                            u"Home/Garden/Card"_s, u"Home/Meals/Card"_s, u"Home/Food court/Card"_s,
                            u"home/Fuel/Cash"_s}));
    EXPECT_EQ(categoriesOf(doc.ArrIncome),
              (QStringList {u"Home/Food/Card"_s, u"Home/Salary/Cash"_s}));
    // field() counts from one while fields[] counts from zero: field(3) is the category, field(7)
    // the group and field(8) the payment.
    EXPECT_EQ(doc.ArrAutoItems.at(0).field(3), u"Meals"_s);
    EXPECT_EQ(doc.ArrAutoItems.at(1).field(3), u"Food"_s);
    EXPECT_EQ(countRows(doc,
                        u"SELECT count(*) FROM Category_List WHERE Cat = 'Meals' AND "
                        "Grp = 'Home' AND Type = 'Expenses'"_s),
              1);
    // The one Food row left is Car's.
    EXPECT_EQ(countRows(doc, u"SELECT count(*) FROM Category_List WHERE Cat = 'Food'"_s), 1);
    // Cells hold amounts in ten-thousandths, so the single March entry of 30.00 reads 300000. The
    // 5.00 under Food court in the same month is not part of it.
    EXPECT_EQ(cell(doc, u"Home"_s, u"Meals"_s, u"Expenses"_s, 0, 3), 300000);
    EXPECT_TRUE(doc.unsaved());
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().at(0).message, u"Category Renamed Results"_s);
    EXPECT_EQ(prompter.alerts().at(0).explanation,
              u"3 Expense entries and 1 Auto Item have had their Category changed from \"Food\" "
              "to \"Meals\""_s);
    expectSummaryFresh(doc);
    expectUndoAndRedo(u"Edit Category"_s, {u"rows 0,0,3,"_s});
}

// The same category name in another type is another category: its scheduled
// items keep their name through a rename or a merge.
TEST_F(NameCommands, ACategoryRenameOrMergeLeavesScheduledItemsOfOtherTypesAlone)
{
    ASSERT_TRUE(QSqlQuery(doc.db->database())
                    .exec(u"INSERT INTO Category_List VALUES ('Home', 'Income', 'Food', 11)"_s));
    // These become items 2 and 3, behind the fixture's two. One is Income and one Bank Account,
    // the latter spelt in lower case to show that a match ignoring case does not reach it either.
    doc.ArrAutoItems.append(scheduled(u"Income"_s, u"Food"_s, u"Home"_s));
    doc.ArrAutoItems.append(scheduled(u"Bank Account"_s, u"food"_s, u"Home"_s));
    before = Snapshot::of(doc);
    const struct
    {
        const char *name;
        std::function<void(ScriptedPrompter &)> command;
    } cases[] = {
        {"rename",
         [&](ScriptedPrompter &prompter) {
             prompter.answerNameDialog(ScriptedPrompter::typed(u"Meals"_s)).answerAlert(1);
             GroupCommands::EntryEdit_YrSum(doc, categoryRow(u"Food"_s));
         }},
        {"merge",
         [&](ScriptedPrompter &prompter) {
             prompter.answerAlert(1);
             GroupCommands::EntryEdit_CategoryMerge(doc, categoryRow(u"Food"_s), u"Food"_s,
                                                    u"Garden"_s, 0, u"Home"_s);
         }},
    };
    // Each command is undone at the end of its round, so the merge starts from the same document
    // as the rename did.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompter prompter;
        c.command(prompter);
        // The new name differs by command, Meals after the rename and Garden after the merge, so
        // the check is only that Food is gone.
        EXPECT_NE(doc.ArrAutoItems.at(0).field(3), u"Food"_s) << "the expense item follows";
        EXPECT_EQ(doc.ArrAutoItems.at(2).field(3), u"Food"_s);
        EXPECT_EQ(doc.ArrAutoItems.at(3).field(3), u"food"_s);
        ASSERT_TRUE(UndoReplay::undo(doc));
        expectSame(before, doc);
    }
}

// A scheduled item carrying a group's total forward names that group; a
// rename of the group reaches it wherever the item itself is filed.
TEST_F(NameCommands, RenamingAGroupRenamesTheGroupScheduledItemsCarryForward)
{
    // This item is filed under Car but names Home, in lower case, as the group whose total it
    // carries. Only that reference may change; its own group must stay Car.
    ScheduledRecord carried = scheduled(u"Expenses"_s, u"Fuel"_s, u"Car"_s);
    carried.fields[8] = u"3"_s;
    carried.fields[9] = u"home"_s;
    carried.fields[10] = u"Total Expenses"_s;
    carried.fields[11] = u"false"_s;
    // The opposite case: the item is filed under Home and refers to Car, so its own group changes
    // and the reference does not.
    ScheduledRecord fromHome = scheduled(u"Expenses"_s, u"Food"_s, u"Home"_s);
    fromHome.fields[8] = u"2"_s;
    fromHome.fields[9] = u"Car"_s;
    fromHome.fields[10] = u"Fuel"_s;
    fromHome.fields[16] = u"5"_s;
    doc.ArrAutoItems = {carried, fromHome};
    before = Snapshot::of(doc);

    ScriptedPrompter prompter;
    prompter.answerNameDialog(ScriptedPrompter::typed(u"House"_s)).answerAlert(1);
    // A row of the kind "Group" makes the same edit command rename the group instead of a
    // category.
    GroupCommands::EntryEdit_YrSum(doc, categoryRow(u"Home - Total Expenses"_s, u"Group"_s));
    EXPECT_EQ(doc.ArrAutoItems.at(0).field(7), u"Car"_s);
    EXPECT_EQ(doc.ArrAutoItems.at(0).field(10), u"House"_s);
    EXPECT_EQ(doc.ArrAutoItems.at(0).field(11), u"Total Expenses"_s);
    EXPECT_EQ(doc.ArrAutoItems.at(1).field(7), u"House"_s);
    EXPECT_EQ(doc.ArrAutoItems.at(1).field(10), u"Car"_s);
    ASSERT_TRUE(UndoReplay::undo(doc));
    expectSame(before, doc);
}

TEST_F(NameCommands, RenamingAGroupRefilesItsEntriesInEveryLetterCase)
{
    ScriptedPrompter prompter;
    prompter.answerNameDialog(ScriptedPrompter::typed(u"House"_s)).answerAlert(1);
    EXPECT_EQ(
        GroupCommands::EntryEdit_YrSum(doc, categoryRow(u"Home - Total Expenses"_s, u"Group"_s)),
        u"House"_s);
    // The 2026 Fuel entry is filed under "home" in lower case, so this fails if the rename
    // compares group names exactly.
    for (const EntryRecord &e : doc.ArrExpenses)
        EXPECT_TRUE(e.group == u"House" || e.group == u"Car") << e.toRecordText().toStdString();
    EXPECT_EQ(doc.ArrAutoItems.at(0).field(7), u"House"_s);
    EXPECT_EQ(countRows(doc, u"SELECT count(*) FROM Group_List WHERE Grp = 'Home'"_s), 0);
    // Home's five named categories account for only half of these ten rows. The rename has to
    // carry over all Category_List rows of the group, not just those five.
    EXPECT_EQ(countRows(doc, u"SELECT count(*) FROM Category_List WHERE Grp = 'House'"_s), 10);
    // The six expenses are Food three times, Food court, Garden and the Fuel entry under "home".
    // The second scheduled item belongs to Car and is not counted.
    EXPECT_EQ(prompter.alerts().at(0).explanation,
              u"6 Expense, 2 Income, 1 Bank Account entries and 1 Auto Item have had their Group "
              "changed from \"Home\" to \"House\""_s);
    expectSummaryFresh(doc);
    expectUndoAndRedo(u"Edit Group"_s, {u"group Home 0,0,3,"_s});
}

TEST_F(NameCommands, AnUnchangedRenameDoesNothingAndALetterCaseChangeRenames)
{
    ScriptedPrompter prompter;
    // No alert answer is queued, as an unchanged name must end the command without a results
    // message, an undo item or an unsaved mark.
    prompter.answerNameDialog(ScriptedPrompter::typed(u"Food"_s));
    GroupCommands::EntryEdit_YrSum(doc, categoryRow(u"Food"_s));
    expectSame(before, doc);
    EXPECT_TRUE(doc.undoHistory().UndoItems().empty());
    EXPECT_FALSE(doc.unsaved());

    // Cash and CASH differ only in letter case. The existing name must not be taken for a second
    // payment to merge with; the row is respelt.
    prompter.answerNameDialog(ScriptedPrompter::typed(u"CASH"_s)).answerAlert(1);
    GroupCommands::EntryEdit_YrSum(doc, paymentRow(u"Cash"_s));
    EXPECT_EQ(nameRows(doc).filter(u"P|"_s), (QStringList {u"P|CASH"_s, u"P|Card"_s}));
    EXPECT_EQ(doc.ArrBank.at(0).payment, u"CASH"_s);
    // The scheduled item held "cash", a third spelling, and takes the new one as well.
    EXPECT_EQ(doc.ArrAutoItems.at(1).field(8), u"CASH"_s);
    expectSummaryFresh(doc);
    expectUndoAndRedo(u"Edit Payment"_s, {u"rows 0,0,1,"_s});
}

TEST_F(NameCommands, AnUnusedNameIsDeletedWithoutAQuestion)
{
    ScriptedPrompter prompter;
    // Fuel in Car has no entries. The Fuel entry under Home must not count as a use of it, and
    // Home's row of the same name must survive.
    GroupCommands::EntryDelete_YrSum(doc, categoryRow(u"Fuel"_s, u"Expenses"_s, u"Car"_s));
    EXPECT_FALSE(nameRows(doc).contains(u"C|Car|Expenses|Fuel|10"_s));
    EXPECT_TRUE(nameRows(doc).contains(u"C|Home|Expenses|Fuel|10"_s));
    EXPECT_TRUE(prompter.alerts().isEmpty());
    expectSummaryFresh(doc);
    expectUndoAndRedo(u"Delete Category"_s, {});
}

TEST_F(NameCommands, AnUnusedGroupGoesWithItsCategoriesWhichUndoBringsBack)
{
    QSqlQuery query(doc.db->database());
    ASSERT_TRUE(query.exec(u"INSERT INTO Group_List VALUES ('Spare', 1)"_s));
    // The group is built by hand with its total labels and one category, then the summary is
    // recalculated before the new snapshot. The deletion must remove all of it and undo must
    // restore all of it.
    WorkingQueries::InsertGroupTotalLabels(doc.db->database(), u"Spare"_s);
    ASSERT_TRUE(query.exec(u"INSERT INTO Category_List VALUES ('Spare', 'Income', 'Tips', 11)"_s));
    SummaryCommands::recalculate(doc, false);
    before = Snapshot::of(doc);
    ScriptedPrompter prompter;
    // The kind and name are left empty because the group itself is the target, not a row within
    // it.
    GroupCommands::EntryDelete_Group(doc, {false, u"Spare"_s, {}, {}, u"0,0,"_s, nullptr});
    EXPECT_EQ(nameRows(doc).filter(u"Spare"_s), QStringList());
    EXPECT_TRUE(prompter.alerts().isEmpty());
    expectSummaryFresh(doc);
    expectUndoAndRedo(u"Delete Group"_s, {});
}

TEST_F(NameCommands, AUsedCategoryIsRefusedAndMergedWithinItsTypeOnMerge)
{
    ScriptedPrompter prompter;
    prompter.answerAlert(2); // Cancel
    GroupCommands::EntryDelete_YrSum(doc, categoryRow(u"Food"_s));
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().at(0).message, u"Cannot Delete Category"_s);
    EXPECT_EQ(prompter.alerts().at(0).explanation,
              u"You cannot delete the category \"Food\" from the Group \"Home\" as it is used by "
              "3 Expense entries and 1 Auto Item. You can either manually change all the "
              "relevant entries or merge this category with another."_s);
    EXPECT_EQ(prompter.alerts().at(0).cancelCaption, u"&Cancel"_s);
    // Cancelling must leave neither a change nor an undo item behind.
    expectSame(before, doc);
    EXPECT_TRUE(doc.undoHistory().UndoItems().empty());

    // The answers follow the course of the command: agree to merge, pick the target category, then
    // close the results alert.
    prompter.answerAlert(1).answerNameDialog(ScriptedPrompter::picked(u"Fuel"_s)).answerAlert(1);
    GroupCommands::EntryDelete_YrSum(doc, categoryRow(u"Food"_s));
    EXPECT_EQ(prompter.cgpDialogTitles().last(), u"Choose a Category to merge with"_s);
    EXPECT_EQ(prompter.alerts().last().message, u"Category Merge Results"_s);
    // The income entry filed under Food keeps it: only the row's type is merged.
    EXPECT_EQ(categoriesOf(doc.ArrIncome).first(), u"Home/Food/Card"_s);
    // The three former Food entries. The older Fuel entry is filed under "home", which this
    // case-sensitive filter does not match.
    EXPECT_EQ(categoriesOf(doc.ArrExpenses).filter(u"Home/Fuel"_s).size(), 3);
    EXPECT_EQ(doc.ArrAutoItems.at(0).field(3), u"Fuel"_s);
    EXPECT_FALSE(nameRows(doc).contains(u"C|Home|Expenses|Food|10"_s));
    expectSummaryFresh(doc);
    expectUndoAndRedo(u"Merge Category"_s, {u"rows 0,0,3,"_s});
}

TEST_F(NameCommands, AMergeTakesEntriesSpeltInAnotherLetterCaseFromTheirOwnCells)
{
    // An old file may hold the same category in two letter cases.
    ASSERT_TRUE(QSqlQuery(doc.db->database())
                    .exec(u"INSERT INTO Category_List VALUES ('Home', 'Expenses', 'food', 10)"_s));
    SummaryCommands::recalculate(doc, false);
    before = Snapshot::of(doc);
    // With both spellings in the table, the February entry of 20.00 written as "food" is summed in
    // the cell of that spelling, not under Food.
    ASSERT_EQ(cell(doc, u"Home"_s, u"food"_s, u"Expenses"_s, 0, 2), 200000);

    ScriptedPrompter prompter;
    prompter.answerAlert(1);
    GroupCommands::EntryEdit_CategoryMerge(doc, categoryRow(u"Food"_s), u"Food"_s, u"Fuel"_s, 0,
                                           u"Home"_s);
    // The merge names only Food, yet the amount has to leave the "food" cell where it was counted.
    // Taking it from Food's cell would leave both wrong.
    EXPECT_EQ(cell(doc, u"Home"_s, u"food"_s, u"Expenses"_s, 0, 2), 0);
    EXPECT_EQ(cell(doc, u"Home"_s, u"Fuel"_s, u"Expenses"_s, 0, 2), 200000);
    expectSummaryFresh(doc);
    expectUndoAndRedo(u"Merge Category"_s, {u"rows 0,0,3,"_s});
}

TEST_F(NameCommands, AUsedCategoryWithoutAnotherOfItsTypeIsOnlyRefused)
{
    ScriptedPrompter prompter;
    // Answering 1 here presses the only button, OK, and must not lead on to a merge. An income
    // entry does use Food, but Home has no Income category of that name to offer.
    prompter.answerAlert(1);
    GroupCommands::EntryDelete_YrSum(doc, categoryRow(u"Salary"_s, u"Income"_s));
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().at(0).explanation,
              u"You cannot delete the category \"Salary\" from the Group \"Home\" as it is used "
              "by 1 Income entry. There are no other categories that you can merge with this "
              "category."_s);
    EXPECT_EQ(prompter.alerts().at(0).actionCaption, u"&OK"_s);
    EXPECT_TRUE(prompter.alerts().at(0).cancelCaption.isEmpty());
    expectSame(before, doc);
    EXPECT_TRUE(doc.undoHistory().UndoItems().empty());
}

TEST_F(NameCommands, AGroupMergeAddsMissingCategoriesRefilesAndMovesTotalsExactly)
{
    // Collects twelve months for each total line of a group in the first year, always in the same
    // order, so cells of two groups can be paired by index.
    const auto totals = [this](const QString &group) {
        QList<std::optional<qint64>> cells;
        for (int line = 0; line < TotalLabels::kCount; ++line) {
            for (int month = 1; month <= 12; ++month)
                cells.append(
                    cell(doc, group, TotalLabels::shownLabel(line), u"Totals"_s, 0, month));
        }
        return cells;
    };
    // Both sets have to be read before the merge, because Home's cells are gone afterwards.
    const auto home = totals(u"Home"_s);
    const auto car = totals(u"Car"_s);

    ScriptedPrompter prompter;
    prompter.answerAlert(1).answerNameDialog(ScriptedPrompter::picked(u"Car"_s)).answerAlert(1);
    EXPECT_EQ(
        GroupCommands::EntryDelete_Group(doc, {false, u"Home"_s, {}, {}, u"0,0,2,"_s, nullptr}),
        u"Car"_s);
    EXPECT_EQ(prompter.alerts().at(0).explanation,
              u"You cannot delete the Group \"Home\" as it is used by 6 Expense, 2 Income, 1 Bank "
              "Account entries and 1 Auto Item. You can either manually change all the relevant "
              "entries or merge this Group with another."_s);
    EXPECT_EQ(prompter.alerts().last().message, u"Group Merge Results"_s);
    // Car had no Garden, so the merge must create it there before Home's Garden entry can be
    // refiled.
    EXPECT_TRUE(nameRows(doc).contains(u"C|Car|Expenses|Garden|10"_s));
    EXPECT_EQ(nameRows(doc).filter(u"Home"_s), QStringList());
    for (const QString &e : allEntries(doc))
        EXPECT_TRUE(e.contains(u",Car,"_s)) << e.toStdString();
    EXPECT_EQ(doc.ArrAutoItems.at(0).field(7), u"Car"_s);
    // The first year holds no entry of the letter-case variant: its totals add up.
    const auto merged = totals(u"Car"_s);
    for (qsizetype i = 0; i < merged.size(); ++i)
        EXPECT_EQ(merged.at(i), *car.at(i) + *home.at(i)) << i;
    expectSummaryFresh(doc);
    expectUndoAndRedo(u"Merge Group"_s, {u"group Home 0,0,2,"_s});
}

// Two entries of one day that differ only in their group are equal after a
// merge of the groups; undo gives each its group back in its own place.
TEST_F(NameCommands, UndoingAGroupMergeKeepsEqualEntriesOfADayInTheirPlaces)
{
    const EntryRecord home = entry(u"EXP"_s, QDate(2025, 4, 7), u"Food"_s, u"1.20"_s);
    EntryRecord car = home;
    car.group = u"Car"_s;
    // Once Car is merged into Home these three entries are identical. Undo therefore cannot find
    // the middle one by its content and has to restore it by position.
    for (const EntryRecord &e : {home, car, home})
        doc.insertEntryByDate(0, e);
    const QStringList names = categoriesOf(doc.ArrExpenses);
    ScriptedPrompter prompter;
    prompter.answerAlert(1);
    GroupCommands::EntryEdit_GroupMerge(doc, {false, u"Car"_s, {}, {}, {}, nullptr}, u"Car"_s,
                                        u"Home"_s);
    ASSERT_NE(categoriesOf(doc.ArrExpenses), names);
    // The second round shows that a redo leaves the step undoable with the same result.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(UndoReplay::undo(doc));
        EXPECT_EQ(categoriesOf(doc.ArrExpenses), names);
        expectSummaryFresh(doc);
        ASSERT_TRUE(UndoReplay::redo(doc));
    }
    EXPECT_TRUE(reports.take().isEmpty());
}

TEST_F(NameCommands, APaymentMergeSpansAllGroupsAndLists)
{
    ScriptedPrompter prompter;
    // "card" is an existing payment: the dialog offers the merge.
    prompter.answerNameDialog(ScriptedPrompter::typed(u"card"_s)).answerAlert(1).answerAlert(1);
    GroupCommands::EntryEdit_YrSum(doc, paymentRow(u"Cash"_s));
    EXPECT_EQ(prompter.alerts().last().message, u"Payment Merge Results"_s);
    // The Cash expenses are the February food entry and the 2026 Fuel entry. The scheduled item is
    // the one holding "cash".
    EXPECT_EQ(prompter.alerts().last().explanation,
              u"2 Expense, 1 Income, 1 Bank Account entries and 1 Auto Item have had their "
              "Payment changed from \"Cash\" to \"Card\""_s);
    for (const QString &e : allEntries(doc))
        EXPECT_FALSE(e.contains(u"Cash"_s, Qt::CaseInsensitive)) << e.toStdString();
    EXPECT_EQ(doc.ArrAutoItems.at(1).field(8), u"Card"_s);
    EXPECT_EQ(nameRows(doc).filter(u"P|"_s), QStringList {u"P|Card"_s});
    expectSummaryFresh(doc);
    expectUndoAndRedo(u"Merge Payment"_s, {u"rows 0,0,1,"_s});
}

TEST_F(NameCommands, AddingNamesAsOneUndoableStep)
{
    ScriptedPrompter prompter;
    // Ticking all groups creates Gifts in both Home and Car, and a single undo must remove both
    // rows.
    prompter.answerNameDialog([](NameDialogState &dialog) {
        dialog.setName(u"Gifts"_s);
        dialog.setAllGroupsTicked(true);
        dialog.pressOk();
    });
    GroupCommands::EntryAdd_YrSum(doc, categoryRow(u"Food"_s));
    EXPECT_EQ(nameRows(doc).filter(u"|Gifts|"_s),
              (QStringList {u"C|Car|Expenses|Gifts|10"_s, u"C|Home|Expenses|Gifts|10"_s}));
    expectSummaryFresh(doc);
    expectUndoAndRedo(u"Add Category"_s, {});
    // The check above ended with a redo, so the document now contains Gifts. The next command
    // needs that state as its baseline.
    before = Snapshot::of(doc);

    prompter.answerNameDialog(ScriptedPrompter::typed(u"Visa"_s));
    GroupCommands::EntryAdd_YrSum(doc, paymentRow(u"Card"_s));
    EXPECT_TRUE(nameRows(doc).contains(u"P|Visa"_s));
    expectSummaryFresh(doc);
    expectUndoAndRedo(u"Add Payment"_s, {});
    before = Snapshot::of(doc);

    // "Payment" is no group's name; the dialog stays open for another.
    prompter.answerNameDialog([](NameDialogState &dialog) {
        dialog.setName(u"payment"_s);
        EXPECT_FALSE(dialog.pressOk());
        dialog.setName(u"Garage"_s);
        dialog.pressOk();
    });
    // Answers the "Duplicate Group" alert that the refused name raises while the dialog is still
    // open.
    prompter.answerAlert(1);
    EXPECT_EQ(GroupCommands::EntryAdd_Group(doc, categoryRow(u"Food"_s)), QString());
    EXPECT_EQ(prompter.alerts().last().message, u"Duplicate Group"_s);
    // Each of its five total lines has the two years by their January cells.
    EXPECT_EQ(countRows(doc, u"SELECT count(*) FROM YrSum WHERE Grp = 'Garage' AND Month = 1"_s),
              2 * 5);
    // The total equals the January count, so a new group has no cells for other months: two years
    // times five lines makes 10.
    EXPECT_EQ(countRows(doc, u"SELECT count(*) FROM YrSum WHERE Grp = 'Garage'"_s), 2 * 5);
    expectSummaryFresh(doc);
    expectUndoAndRedo(u"Add Group"_s, {u"group Garage 0,0,3,"_s});
}

TEST_F(NameCommands, AGroupMergeThatFailsChangesNothing)
{
    // The target refuses new categories.
    ASSERT_TRUE(QSqlQuery(doc.db->database())
                    .exec(u"CREATE TRIGGER refuse BEFORE INSERT ON Category_List WHEN NEW.Grp = "
                          "'Car' BEGIN SELECT RAISE(ABORT, 'refused'); END"_s));
    // Home's Garden is missing from Car, so the merge has to insert it and runs into the trigger.
    // The failure must be reported once, with no results alert, no undo item and the document as
    // before.
    ScriptedPrompter prompter;
    GroupCommands::EntryEdit_GroupMerge(doc, {false, u"Home"_s, {}, {}, {}, nullptr}, u"Home"_s,
                                        u"Car"_s);
    const auto taken = reports.take();
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken.at(0).where, u"EntryEdit_GroupMerge Method"_s);
    EXPECT_EQ(taken.at(0).severity, 1);
    expectSame(before, doc);
    EXPECT_TRUE(doc.undoHistory().UndoItems().empty());
    EXPECT_TRUE(prompter.alerts().isEmpty());
}

} // namespace
