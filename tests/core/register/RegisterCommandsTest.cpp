/*
 * Checks the register's delete, source mark, status and move commands on a small budget document
 * set up for each test. A test shows one list and month in the view, selects grid rows and calls a
 * command, which changes the lists of doc and records a named undo group when it has something to
 * do. The checks then compare entry texts, grid rows, selection and summary, and replay the group
 * through undo and redo. View and commands are built on the same doc, so rows have to be shown and
 * selected before a command runs.
 */
#include "RegisterTestSupport.h"

#include "ReportLog.h"
#include "ScriptedPrompter.h"

#include "core/document/UndoHistory.h"
#include "core/entryeditor/EntryEditorResult.h"
#include "core/groups/NameDialogState.h"
#include "core/register/EntryLines.h"
#include "core/register/MoveUpDownMenu.h"
#include "core/register/RegisterCommands.h"
#include "core/undo/UndoNames.h"
#include "core/undo/UndoReplay.h"
#include "core/undo/Undo_Entry.h"
#include "core/yearsummary/SummaryCommands.h"

namespace {

QDate march(int day)
{
    return QDate(2024, 3, day);
}

QDate april(int day)
{
    return QDate(2024, 4, day);
}

QDate may(int day)
{
    return QDate(2024, 5, day);
}

// A budget from January: one February expense (index 0), ten March expenses
// m1 to m10 on days 1 to 10 (indexes 1 to 10), six April expenses a1 to a6
// (11 to 16), May's x, y and z on the 2nd and w on the 20th (17 to 20); one
// income and one bank-account entry in March.
class RegisterCommandsTest : public ::testing::Test
{
protected:
    // Runs before each test, and the delete cases also call it again by hand between rounds, so it
    // has to work on a document that already holds entries and undo groups.
    void SetUp() override
    {
        setUpBudget(doc, 1);
        // The number beside each record is its list: 0 for expenses, 1 for income, 2 for bank
        // accounts.
        QList<std::pair<int, EntryRecord>> entries {
            {0, expense(QDate(2024, 2, 14), u"feb"_s, u"3"_s)},
            {1, entry(u"INC"_s, march(25), u"Salary"_s, u"2000"_s)},
            {2,
             entry(u"BANK"_s, march(31), u"Savings"_s, u"100"_s, QString(), u"Home"_s, QString())}};
        // The amount equals the day, so m7 costs 7. Tests that sort by amount or read a total
        // depend on this.
        for (int day = 1; day <= 10; ++day)
            entries.append({0, expense(march(day), u"m%1"_s.arg(day), QString::number(day))});
        for (int day = 1; day <= 6; ++day)
            entries.append({0, expense(april(day), u"a%1"_s.arg(day), u"1.5"_s, u"Fuel"_s)});
        // Three entries share one day, so only their place in the list orders them. The move tests
        // and the tests of order within a day need such neighbours, while w stands alone on its
        // day.
        for (const char *item : {"x", "y", "z"})
            entries.append({0, expense(may(2), QString::fromUtf8(item), u"2.25"_s)});
        entries.append({0, expense(may(20), u"w"_s, u"7"_s)});
        store(doc, entries);
        SummaryCommands::recalculate(doc, false);
        // Cleared last, after the entries and the summary are in place, so that a test finding the
        // flag set knows its own command set it.
        doc.setUnsaved(false);
    }

    QStringList items() const { return itemsOf(doc.ArrExpenses); }
    // The items of the register's rows.
    QStringList rowItems() const
    {
        // Grid rows count from 1, unlike the indexes of the document's lists, which count from 0.
        QStringList result;
        for (int r = 1; r <= view.grid.Rows(); ++r)
            result << view.grid.entryOfRow(r)->item;
        return result;
    }
    QString lastGroupName() const
    {
        // The newest group stands at the back. An empty history gives an empty name instead of
        // reading past the end.
        const auto &groups = doc.undoHistory().UndoItems();
        return groups.empty() ? QString() : groups.back()->Name;
    }
    // Undo then redo of the last command, each leaving the lists as
    // expected and the summary equal to a fresh recalculation.
    void expectUndoRedo(const QStringList &before, const QStringList &after)
    {
        // A failed ASSERT leaves this helper only, and the calling test goes on. On success the
        // command is left redone, so a caller that wants the earlier list back has to undo once
        // more.
        ASSERT_TRUE(UndoReplay::undo(doc));
        EXPECT_EQ(texts(doc.ArrExpenses), before);
        expectSummaryRecalculated(doc);
        ASSERT_TRUE(UndoReplay::redo(doc));
        EXPECT_EQ(texts(doc.ArrExpenses), after);
        expectSummaryRecalculated(doc);
    }

    // The order of these members matters: view is constructed from doc, and commands from both, so
    // doc has to come first and is destroyed last.
    Document doc;
    TestRegisterView view {doc};
    RegisterCommands commands {doc, view};
};

// ---- Delete ----

TEST_F(RegisterCommandsTest, DeleteSelectsTheRowAtTheLastSelectedPlace)
{
    // The row selected afterwards is the highest deleted row number, or the last remaining row
    // when fewer are left. Rows 3 to 5 of 10 leave seven rows and select 5; rows 9, 2 and 6 also
    // leave seven, so 9 comes down to 7. A selected value of 0 means that no row is left to
    // select.
    const struct
    {
        const char *name;
        int month;
        QList<int> rows;
        QStringList left;
        int selected;
    } cases[] = {
        {"rows 3 to 5 of 10",
         3,
         {3, 4, 5},
         {u"m1"_s, u"m2"_s, u"m6"_s, u"m7"_s, u"m8"_s, u"m9"_s, u"m10"_s},
         5},
        {"the last two of six", 4, {5, 6}, {u"a1"_s, u"a2"_s, u"a3"_s, u"a4"_s}, 4},
        {"every row", 4, {1, 2, 3, 4, 5, 6}, {}, 0},
        {"rows apart",
         3,
         {9, 2, 6},
         {u"m1"_s, u"m3"_s, u"m4"_s, u"m5"_s, u"m7"_s, u"m8"_s, u"m10"_s},
         7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs the full budget again, because the case before ends with its delete
        // redone.
        SetUp();
        view.show(ListKind::Expenses, c.month, 2024);
        const QStringList before = texts(doc.ArrExpenses);
        // The items are noted before the delete, since the row numbers mean other entries
        // afterwards.
        QStringList gone;
        for (const int row : c.rows)
            gone << view.grid.entryOfRow(row)->item;
        view.grid.setSelectedRows(c.rows);

        EXPECT_TRUE(commands.EntryDelete(DocumentTab::Register));
        EXPECT_EQ(rowItems(), c.left);
        EXPECT_EQ(view.grid.selectedRows(), c.selected ? QList<int> {c.selected} : QList<int> {});
        for (const QString &item : gone)
            EXPECT_FALSE(items().contains(item)) << item.toStdString();
        EXPECT_EQ(doc.ArrExpenses.size(), before.size() - c.rows.size());
        EXPECT_TRUE(doc.unsaved());
        EXPECT_FALSE(view.grid.LockDrawing());
        expectSummaryRecalculated(doc);

        EXPECT_EQ(lastGroupName(), u"Delete Entry (Expenses)"_s);
        // This refers into the undo history, so it is read before expectUndoRedo replays the
        // group.
        const auto &recorded = doc.undoHistory().UndoItems().back()->UndoItem_Array;
        ASSERT_EQ(recorded.size(), std::size_t(c.rows.size()));
        QStringList recordedItems;
        // The cast is unchecked and relies on a delete of register entries recording Undo_Entry
        // items. The deleted entry is found in NewEntryCSV.
        for (const auto &item : recorded)
            recordedItems << static_cast<const Undo_Entry &>(*item).NewEntryCSV.item;
        // Both lists are sorted because the check is about which entries were recorded, not in
        // what order.
        std::sort(gone.begin(), gone.end());
        std::sort(recordedItems.begin(), recordedItems.end());
        EXPECT_EQ(recordedItems, gone);
        expectUndoRedo(before, texts(doc.ArrExpenses));
    }
}

// Undo puts a deleted entry, or one an edit moved to another day, back in its
// place among the entries of its day, so undoing everything gives back the
// document as it was.
TEST_F(RegisterCommandsTest, UndoPutsEntriesBackInTheirPlacesWithinTheirDay)
{
    const QStringList before = texts(doc.ArrExpenses);
    // May's rows are x, y, z and w, so these rows all fall on the 2nd. Taking x and z leaves y
    // between the two gaps, which undo has to fill on the correct sides.
    const struct
    {
        const char *name;
        QList<int> rows;
    } deletes[] = {{"the first two", {1, 2}}, {"the first and last", {1, 3}}, {"one", {2}}};
    for (const auto &c : deletes) {
        SCOPED_TRACE(c.name);
        view.show(ListKind::Expenses, 5, 2024);
        view.grid.setSelectedRows(c.rows);
        ASSERT_TRUE(commands.EntryDelete(DocumentTab::Register));
        ASSERT_TRUE(UndoReplay::undo(doc));
        EXPECT_EQ(texts(doc.ArrExpenses), before);
    }

    // x, the first of the 2nd of May, edited to the 20th and back by undo.
    EntryResult moved;
    // The same entry as x except for its date, so the edit amounts to a move to another day.
    moved.typeWord = u"Expenses"_s;
    moved.date = QDate(2024, 5, 20);
    moved.category = u"Food"_s;
    moved.item = u"x"_s;
    moved.amount = u"2.25"_s;
    moved.group = u"Home"_s;
    moved.payment = u"Card"_s;
    moved.optionalItems = std::array<QString, 3> {};
    // With 21 expenses this is index 17: x is followed by y, z and w.
    const qsizetype x = doc.ArrExpenses.size() - 4;
    ASSERT_EQ(doc.ArrExpenses.at(x).item, u"x"_s);
    const QString title = UndoNames::entryTask(UndoNames::EntryChange::Edit, 0);
    // The group is opened under the same title that EntryAddEdit is then given, so the edit is
    // recorded in it.
    doc.openUndoGroup(title);
    commands.EntryAddEdit(title, moved.toArray(), x, 0, false, false);
    // x has left for the 20th, so y has moved up into its index.
    ASSERT_EQ(doc.ArrExpenses.at(x).item, u"y"_s);
    ASSERT_TRUE(UndoReplay::undo(doc));
    EXPECT_EQ(texts(doc.ArrExpenses), before);
    expectSummaryRecalculated(doc);
}

// A day of equal entries in turn, [Food/Home, Fuel/Car, Food/Home,
// Fuel/Car]: whichever of its rows one Delete takes, undo gives the day back
// and redo the day the delete left, however often the two alternate.
TEST_F(RegisterCommandsTest, UndoAndRedoOfADeleteKeepTheOrderOfTheDay)
{
    // Both kinds share date, item and amount and differ in category and group. The day therefore
    // holds two pairs of equal entries, and finding an entry by its content alone could not tell
    // which of a pair was deleted.
    const EntryRecord food = expense(may(9), u"Lunch"_s, u"5"_s);
    EntryRecord fuel = expense(may(9), u"Lunch"_s, u"5"_s, u"Fuel"_s);
    fuel.group = u"Car"_s;
    store(doc, {{0, food}, {0, fuel}, {0, food}, {0, fuel}});
    SummaryCommands::recalculate(doc, false);
    const QStringList before = texts(doc.ArrExpenses);
    const struct
    {
        // Counted from 1 within the day. Taking rows 1 and 4 of food, fuel, food, fuel leaves
        // fuel, food.
        QList<int> rows; // of the 9th of May, shown alone
        QList<EntryRecord> left;
    } cases[] = {
        {{1, 4}, {fuel, food}}, {{1, 3}, {fuel, fuel}}, {{2, 3}, {food, fuel}},
        {{1, 2, 4}, {food}},    {{2, 3, 4}, {food}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.rows));
        // The rows of the 9th among May's.
        view.show(ListKind::Expenses, 5, 2024);
        QList<int> rows;
        for (int r = 1; r <= view.grid.Rows(); ++r) {
            if (view.grid.entryOfRow(r)->date == may(9))
                rows << r;
        }
        ASSERT_EQ(rows.size(), 4);
        QList<int> chosen;
        // Turns a position within the day into a grid row. If the day stood on grid rows 4 to 7,
        // position 4 would select row 7.
        for (const int row : c.rows)
            chosen << rows.at(row - 1);
        view.grid.setSelectedRows(chosen);
        ASSERT_TRUE(commands.EntryDelete(DocumentTab::Register));
        // The expected list is the old one with the four entries of the day replaced by those
        // left. Each case leaves at least one entry of the day, so lowerBound still finds where
        // the day starts, and that index also holds in the old list.
        QStringList after = before;
        const qsizetype day = doc.ArrExpenses.lowerBound(may(9));
        after.remove(day, 4);
        for (qsizetype k = 0; k < c.left.size(); ++k)
            after.insert(day + k, c.left.at(k).toRecordText());
        ASSERT_EQ(texts(doc.ArrExpenses), after);
        for (int round = 0; round < 2; ++round)
            expectUndoRedo(before, after);
        // The rounds end with the delete redone, so one more undo gives the next case the full
        // day.
        ASSERT_TRUE(UndoReplay::undo(doc));
    }
}

// With the rows in another order than the list, row 1 is m10 and not the first March entry. The
// delete has to go by the entry a row shows, not by the row number.
TEST_F(RegisterCommandsTest, DeleteTakesTheEntriesOfTheSelectedRowsInAnySortOrder)
{
    doc.layout(ListKind::Expenses).sortColumn = -5; // by amount, largest first
    view.show(ListKind::Expenses, 3, 2024);
    EXPECT_EQ(rowItems().first(), u"m10"_s);
    view.grid.setSelectedRows({1, 2});
    commands.EntryDelete(DocumentTab::Register);
    EXPECT_FALSE(items().contains(u"m10"_s));
    EXPECT_FALSE(items().contains(u"m9"_s));
    EXPECT_EQ(doc.ArrExpenses.size(), 19);
    // m10 and m9 are gone, so row 2 now shows m7. That is why the status line below gives a total
    // of 7.00.
    EXPECT_EQ(view.grid.selectedRows(), QList<int> {2});
    EXPECT_EQ(view.statusLine, u"1 of 8 selected items, Total = $7.00"_s);
    expectSummaryRecalculated(doc);
}

// March holds a single income and a single bank entry, so each delete empties the list shown. The
// two deletes are separate groups and take two undos.
TEST_F(RegisterCommandsTest, DeleteNamesItsGroupAfterTheListShown)
{
    const std::pair<ListKind, QString> lists[] = {
        {ListKind::Income, u"Delete Entry (Income)"_s},
        {ListKind::BankAccounts, u"Delete Entry (Bank Account)"_s}};
    for (const auto &[list, name] : lists) {
        view.show(list, 3, 2024);
        view.grid.selectRow(1);
        commands.EntryDelete(DocumentTab::Register);
        EXPECT_EQ(lastGroupName(), name);
        EXPECT_EQ(view.grid.Rows(), 0);
        expectSummaryRecalculated(doc);
    }
    EXPECT_TRUE(doc.ArrIncome.isEmpty());
    EXPECT_TRUE(doc.ArrBank.isEmpty());
    ASSERT_TRUE(UndoReplay::undo(doc));
    ASSERT_TRUE(UndoReplay::undo(doc));
    EXPECT_EQ(doc.ArrIncome.size(), 1);
    EXPECT_EQ(doc.ArrBank.size(), 1);
    expectSummaryRecalculated(doc);
}

// The return value tells whether the tab is one the command handles, not whether anything was
// deleted: the register without a selection gives true, while the graph and summary tabs give
// false even with a row selected. None of the calls may record a group or mark the document
// unsaved.
TEST_F(RegisterCommandsTest, DeleteWithNothingSelectedOrOnAnotherTab)
{
    view.show(ListKind::Expenses, 3, 2024);
    EXPECT_TRUE(commands.EntryDelete(DocumentTab::Register));
    view.grid.selectRow(1);
    EXPECT_FALSE(commands.EntryDelete(DocumentTab::Graph));
    EXPECT_FALSE(commands.EntryDelete(DocumentTab::YearlySummary));
    EXPECT_TRUE(doc.undoHistory().UndoItems().empty());
    EXPECT_EQ(doc.ArrExpenses.size(), 21);
    EXPECT_FALSE(doc.unsaved());
}

TEST_F(RegisterCommandsTest, DeleteOfScheduledItemsComesBackInItsOrder)
{
    for (const char *item : {"a", "b", "c", "d", "e"}) {
        QStringList fields(ScheduledRecord::kFieldCount);
        // The list of fields counts from 0 and field() from 1, so this is the value names reads
        // back as field 4.
        fields[3] = QString::fromUtf8(item);
        doc.appendScheduledItem(ScheduledRecord::fromFields(fields));
    }
    const auto names = [this] {
        QStringList result;
        for (const ScheduledRecord &r : doc.ArrAutoItems)
            result << r.field(4);
        return result;
    };
    ASSERT_EQ(view.scheduled.Rows(), 5);
    QList<int> rows;
    for (int r = 1; r <= 5; ++r) {
        // The tag is the index of the row's item in ArrAutoItems. Leaving out tags 0 and 2 keeps a
        // and c, so the deleted items b, d and e lie apart and undo has to put them back between
        // the others.
        if (view.scheduled.row(r).tag != 0 && view.scheduled.row(r).tag != 2)
            rows << r;
    }
    view.scheduled.setSelectedRows(rows);
    EXPECT_TRUE(commands.EntryDelete(DocumentTab::ScheduledEntries));
    EXPECT_EQ(names(), (QStringList {u"a"_s, u"c"_s}));
    EXPECT_EQ(lastGroupName(), u"Delete Scheduled Entry"_s);
    ASSERT_TRUE(UndoReplay::undo(doc));
    EXPECT_EQ(names(), (QStringList {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}));
    ASSERT_TRUE(UndoReplay::redo(doc));
    EXPECT_EQ(names(), (QStringList {u"a"_s, u"c"_s}));
}

// ---- Source marks and status ----

TEST_F(RegisterCommandsTest, RemoveIconGivesAnImportedNineFieldLineTwelveFields)
{
    // Quotes and a comma in the item test that rewriting the line keeps it as one field. Dated
    // after m10, the entry lands at index 11, which is March's row 11 because the February expense
    // takes index 0.
    EntryRecord imported = expense(march(12), u"Say \"hi\", then go"_s, u"4.5"_s);
    imported.sourceCode = u"3"_s;
    imported.fieldCount = 9;
    doc.insertEntryByDate(0, imported);
    EntryRecord quoted = expense(march(12), u"Oil, filter"_s, u"1"_s);
    quoted.sourceCode = u"6"_s;
    quoted.status = u"Bounced"_s;
    quoted.custom1 = u"\"x\""_s;
    doc.insertEntryByDate(0, quoted);
    view.show(ListKind::Expenses, 3, 2024);
    const QStringList before = texts(doc.ArrExpenses);

    view.grid.selectRow(11);
    EXPECT_TRUE(commands.ImageInRowCheck());
    commands.ModifyItems(1);
    EXPECT_EQ(lastGroupName(), u"Remove Icon"_s);
    // Refers into the list, so it is read before undo and redo replace the entry.
    const EntryRecord &changed = doc.ArrExpenses.at(11);
    EXPECT_FALSE(commands.ImageInRowCheck());
    EXPECT_EQ(changed.fieldCount, 12);
    // The text is split again to check what would be written: the first eight fields are kept, and
    // the ninth and the three added ones are empty.
    const QStringList fields = EntryLines::fields(changed.toRecordText(), 8);
    ASSERT_EQ(fields.size(), 12);
    EXPECT_EQ(fields.mid(0, 8), imported.fields().mid(0, 8));
    EXPECT_EQ(fields.mid(8), QStringList(4));
    expectSummaryRecalculated(doc);
    expectUndoRedo(before, texts(doc.ArrExpenses));

    // Row 11 has lost its mark already, yet the group name is plural because two rows are
    // selected.
    view.grid.setSelectedRows({11, 12});
    commands.ModifyItems(1);
    EXPECT_EQ(lastGroupName(), u"Remove Icons"_s);
    // Only the source mark may go; the status and the quoted custom text have to survive.
    EntryRecord expected = quoted;
    expected.sourceCode.clear();
    EXPECT_EQ(doc.ArrExpenses.at(12), expected);
    EXPECT_EQ(doc.ArrExpenses.at(12).fields().at(3), u"Oil, filter"_s);
    expectSummaryRecalculated(doc);
}

TEST_F(RegisterCommandsTest, ModifyStatusWritesTheChosenStatus)
{
    view.show(ListKind::Expenses, 4, 2024);
    view.grid.setSelectedRows({2, 5});
    const QStringList before = texts(doc.ArrExpenses);
    ScriptedPrompter prompter;
    // The answer is set up before the command, which runs the dialog before it returns. Dialog
    // rows count from 0, so row 1 is Cleared.
    prompter.answerNameDialog([](NameDialogState &d) {
        EXPECT_EQ(d.popupRows(),
                  (QStringList {u"Bounced"_s, u"Cleared"_s, u"Confirmed"_s, u"Rejected"_s}));
        d.chooseRow(1);
        d.pressOk();
    });
    commands.ModifyItems(2);
    EXPECT_EQ(prompter.cgpDialogTitles(),
              QStringList {u"Choose a Status to change the entry(s) to"_s});
    EXPECT_EQ(lastGroupName(), u"Modify Status"_s);
    QStringList statuses;
    for (const EntryRecord &e : doc.ArrExpenses)
        statuses << e.status;
    EXPECT_EQ(statuses.count(u"Cleared"_s), 2);
    // April starts at index 11, so its rows 2 and 5 are the entries at 12 and 15.
    EXPECT_EQ(doc.ArrExpenses.at(12).status, u"Cleared"_s);
    EXPECT_EQ(doc.ArrExpenses.at(15).status, u"Cleared"_s);
    EXPECT_EQ(view.grid.selectedRows(), (QList<int> {2, 5}));
    EXPECT_TRUE(doc.unsaved());
    expectSummaryRecalculated(doc);
    // The group carries the command's name, while the items inside it are recorded as ordinary
    // edits.
    for (const auto &item : doc.undoHistory().UndoItems().back()->UndoItem_Array)
        EXPECT_EQ(item->Task, u"Edit Entry (Expenses)"_s);
    expectUndoRedo(before, texts(doc.ArrExpenses));
}

// A row is chosen before the cancel, so the test shows that the choice is dropped and not just
// that nothing was chosen.
TEST_F(RegisterCommandsTest, ModifyStatusCancelledRecordsNothing)
{
    view.show(ListKind::Expenses, 4, 2024);
    view.grid.setSelectedRows({1});
    const QStringList before = texts(doc.ArrExpenses);
    ScriptedPrompter prompter;
    prompter.answerNameDialog([](NameDialogState &d) {
        d.chooseRow(2);
        d.pressCancel();
    });
    commands.ModifyItems(2);
    EXPECT_EQ(texts(doc.ArrExpenses), before);
    EXPECT_TRUE(doc.undoHistory().UndoItems().empty());
    EXPECT_FALSE(doc.unsaved());
}

TEST_F(RegisterCommandsTest, ImageInRowCheckLooksAtTheFirstSelectedRowOnly)
{
    EntryRecord marked = doc.ArrExpenses.at(0);
    marked.sourceCode = u"3"_s;
    doc.replaceEntry(0, 0, marked);
    view.show(ListKind::Expenses, 2, 2024);
    EXPECT_FALSE(commands.ImageInRowCheck());
    view.grid.selectRow(1);
    EXPECT_TRUE(commands.ImageInRowCheck());
    view.show(ListKind::Expenses, 3, 2024);
    view.grid.setSelectedRows({1, 2});
    EXPECT_FALSE(commands.ImageInRowCheck());
}

// ---- Move Up and Move Down ----

TEST_F(RegisterCommandsTest, MoveItemsAreOfferedForNeighboursOfTheSameDay)
{
    view.show(ListKind::Expenses, 5, 2024);
    const auto offered = [this](const QList<int> &rows) {
        view.grid.setSelectedRows(rows);
        QStringList result;
        for (const MoveUpDownMenu &item : commands.MoveUpDown())
            result << item.Text;
        return result;
    };
    // x has a neighbour of its day only below it, y on both sides and z only above. w is alone on
    // its day, and a selection of two rows or none offers nothing.
    EXPECT_EQ(offered({1}), QStringList {u"Move Down"_s});
    EXPECT_EQ(offered({2}), (QStringList {u"Move Up"_s, u"Move Down"_s}));
    EXPECT_EQ(offered({3}), QStringList {u"Move Up"_s});
    EXPECT_EQ(offered({4}), QStringList());
    EXPECT_EQ(offered({1, 2}), QStringList());
    EXPECT_EQ(offered({}), QStringList());
    view.show(ListKind::Expenses, 4, 2024);
    EXPECT_EQ(offered({1}), QStringList());
}

TEST_F(RegisterCommandsTest, MoveUpExchangesTheSameDayPairAndUndoes)
{
    view.show(ListKind::Expenses, 5, 2024);
    view.grid.selectRow(2);
    const QStringList before = texts(doc.ArrExpenses);
    std::vector<MoveUpDownMenu> menu = commands.MoveUpDown();
    // Up comes before Down, so with both offered front() is Up and back() is Down.
    ASSERT_EQ(menu.front().Type, u"Up"_s);
    EXPECT_FALSE(menu.front().Action());
    EXPECT_EQ(rowItems(), (QStringList {u"y"_s, u"x"_s, u"z"_s, u"w"_s}));
    // The selection follows the moved entry: y went from row 2 to row 1.
    EXPECT_EQ(view.grid.selectedRows(), QList<int> {1});
    EXPECT_EQ(lastGroupName(), u"Move Up"_s);
    EXPECT_TRUE(doc.unsaved());
    expectSummaryRecalculated(doc);
    expectUndoRedo(before, texts(doc.ArrExpenses));

    // The redo left y, x, z, w, so row 2 is now x. The menu is asked for again because it depends
    // on the selected row.
    view.grid.selectRow(2);
    const QStringList beforeDown = texts(doc.ArrExpenses);
    commands.MoveUpDown().back().Action();
    EXPECT_EQ(lastGroupName(), u"Move Down"_s);
    EXPECT_EQ(rowItems(), (QStringList {u"y"_s, u"z"_s, u"x"_s, u"w"_s}));
    EXPECT_EQ(view.grid.selectedRows(), QList<int> {3});
    expectUndoRedo(beforeDown, texts(doc.ArrExpenses));
}

// A copy of z is placed behind it, and row 3 is exchanged with that equal entry. The list reads
// the same afterwards, but the move still records a group, which expectUndoRedo needs in order to
// undo anything.
TEST_F(RegisterCommandsTest, MoveOfIdenticalLinesChangesNothing)
{
    doc.insertEntryByDate(0, doc.ArrExpenses.at(19));
    const QStringList before = texts(doc.ArrExpenses);
    view.show(ListKind::Expenses, 5, 2024);
    view.grid.selectRow(3);
    commands.moveEntry(1);
    EXPECT_EQ(texts(doc.ArrExpenses), before);
    expectUndoRedo(before, before);
}

// The day has x at both ends. After the last x moves up past z, the day reads x, y, x, z, and undo
// has to move the third entry back, not the equal one in first place.
TEST_F(RegisterCommandsTest, UndoOfAMoveTakesBackTheExchangedEntriesNotEqualOnesBesideThem)
{
    doc.insertEntryByDate(0, doc.ArrExpenses.at(17)); // May 2nd: x, y, z, x
    const struct
    {
        int row;
        int step;
        QStringList rows;
    } moves[] = {{4, -1, {u"x"_s, u"y"_s, u"x"_s, u"z"_s, u"w"_s}},
                 {1, 1, {u"y"_s, u"x"_s, u"z"_s, u"x"_s, u"w"_s}}};
    for (const auto &m : moves) {
        SCOPED_TRACE(m.row);
        const QStringList before = texts(doc.ArrExpenses);
        view.show(ListKind::Expenses, 5, 2024);
        view.grid.selectRow(m.row);
        commands.moveEntry(m.step);
        EXPECT_EQ(rowItems(), m.rows);
        expectUndoRedo(before, texts(doc.ArrExpenses));
        // expectUndoRedo ends with the move redone; this restores x, y, z, x for the next case.
        ASSERT_TRUE(UndoReplay::undo(doc));
    }
}

// moveEntry is called directly because the menu would not offer these moves. Each refused move has
// to give one report and no undo group.
TEST_F(RegisterCommandsTest, AMoveWithoutASameDayNeighbourIsReportedAndChangesNothing)
{
    // Created before the moves so that it collects their reports.
    ReportLog reports;
    view.show(ListKind::Expenses, 5, 2024);
    const QStringList before = texts(doc.ArrExpenses);
    view.grid.selectRow(1);
    commands.moveEntry(-1); // the entry before is April's
    view.grid.selectRow(4);
    commands.moveEntry(1); // the last entry of the list
    const QList<ReportLog::Report> taken = reports.take();
    ASSERT_EQ(taken.size(), 2);
    for (const ReportLog::Report &report : taken) {
        EXPECT_EQ(report.where, u"MoveUpDown Method"_s);
        EXPECT_EQ(report.severity, 1);
    }
    EXPECT_EQ(texts(doc.ArrExpenses), before);
    EXPECT_TRUE(doc.undoHistory().UndoItems().empty());
}

} // namespace
