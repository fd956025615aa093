/*
 * Tests adding and editing entries through the register commands, first with ready-made editor
 * results and then through a scripted editor. A command takes the editor's texts, changes the
 * document's lists, records the change in the undo group opened before it, and makes the register
 * show and select the entry. The add and edit helpers open that group and afterwards compare the
 * summary with a full recalculation. Document, view and commands are shared by the fixture, so a
 * test sees the effects of its earlier steps.
 */
#include "RegisterTestSupport.h"

#include "ReportLog.h"
#include "ScriptedPrompter.h"

#include "core/document/EntryRecord.h"
#include "core/document/UndoHistory.h"
#include "core/entryeditor/EntryEditorState.h"
#include "core/groups/Undo_GroupCatPay.h"
#include "core/register/RegisterCommands.h"
#include "core/undo/UndoNames.h"
#include "core/undo/UndoReplay.h"
#include "core/undo/Undo_Entry.h"
#include "core/yearsummary/SummaryCommands.h"

#include <QLocale>

namespace {

using UndoNames::EntryChange;

// Gives the date as record lines hold it, for example 3/25/24.
QString arrayDate(const QDate &date)
{
    return EntryRecordText::fileDate(date);
}

// The editor's result for an expense or income entry (15 texts) or a bank
// entry (12).
QStringList result(const QString &typeWord, const QDate &date, const QString &item,
                   const QString &amount, const QString &category = u"Food"_s,
                   const QStringList &newNames = QStringList(4), const QString &group = u"Home"_s,
                   const QString &payment = u"Card"_s)
{
    // Texts 0 to 7 in the order the command expects them: type word, date, category, item, amount,
    // one left empty, group and payment.
    QStringList fields {typeWord, arrayDate(date), category, item,
                        amount,   QString(),       group,    payment};
    // Texts 8 to 11 are names to be created along with the entry, the category at 8, the group at
    // 10 and the payment at 11. Four empty texts mean that nothing new is needed.
    fields << newNames;
    // Three more texts bring expense and income results to 15; bank results end at 12. The command
    // tells a valid result by this length.
    if (typeWord != u"Accounts"_s)
        fields << QString() << QString() << QString();
    return fields;
}

// A budget from January with March's expenses m1 and m2 on the 1st and m3 on
// the 9th; the register shows March 2024's expenses.
class EntryStore : public ::testing::Test
{
protected:
    // The unsaved mark is cleared after the entries are stored, so that a test finds it set only
    // by its own commands. The register is shown last, when the entries are already there.
    void SetUp() override
    {
        setUpBudget(doc, 1);
        store(doc,
              {{0, expense(QDate(2024, 3, 1), u"m1"_s, u"1"_s)},
               {0, expense(QDate(2024, 3, 1), u"m2"_s, u"2"_s)},
               {0, expense(QDate(2024, 3, 9), u"m3"_s, u"3"_s, u"Fuel"_s)}});
        SummaryCommands::recalculate(doc, false);
        doc.setUnsaved(false);
        view.show(ListKind::Expenses, 3, 2024);
    }

    // Index -1 stands for a new entry. The list number chooses the task title and is passed on,
    // but the type word in the fields decides where the entry is stored.
    void add(const QStringList &fields, int list = 0)
    {
        const QString title = UndoNames::entryTask(EntryChange::Add, list);
        doc.openUndoGroup(title);
        commands.EntryAddEdit(title, fields, -1, list, true, false);
        expectSummaryRecalculated(doc);
    }
    // The index is the entry's place in the list, counted from 0, and not its row in the register,
    // which counts from 1.
    void edit(qsizetype index, const QStringList &fields, int list = 0)
    {
        const QString title = UndoNames::entryTask(EntryChange::Edit, list);
        doc.openUndoGroup(title);
        commands.EntryAddEdit(title, fields, index, list, false, false);
        expectSummaryRecalculated(doc);
    }
    // Undo and redo of the last command, the summary in step after each.
    void expectUndoRedo(const EntryList &before)
    {
        // Copied before undo, since the lists are about to change and redo has to arrive at this
        // state again.
        const EntryList after = doc.ArrExpenses;
        const EntryList incomeAfter = doc.ArrIncome;
        ASSERT_TRUE(UndoReplay::undo(doc));
        EXPECT_EQ(texts(doc.ArrExpenses), texts(before));
        expectSummaryRecalculated(doc);
        ASSERT_TRUE(UndoReplay::redo(doc));
        EXPECT_EQ(texts(doc.ArrExpenses), texts(after));
        EXPECT_EQ(texts(doc.ArrIncome), texts(incomeAfter));
        expectSummaryRecalculated(doc);
    }
    // Collects the items shown in the register from top to bottom; rows count from 1.
    QStringList rowItems() const
    {
        QStringList result;
        for (int r = 1; r <= view.grid.Rows(); ++r)
            result << view.grid.entryOfRow(r)->item;
        return result;
    }

    // The order matters: the view is built on the document and the commands on both, and they are
    // destroyed in reverse.
    Document doc;
    TestRegisterView view {doc};
    RegisterCommands commands {doc, view};
};

// 12 and 15 are the valid lengths, and the cases lie around them. Resizing cuts the result or pads
// it with empty texts, so only the length is wrong.
TEST_F(EntryStore, AFieldArrayOfAnotherLengthChangesNothing)
{
    for (const qsizetype length : {0, 8, 11, 13, 14, 16, 21}) {
        QStringList fields = result(u"Expenses"_s, QDate(2024, 3, 2), u"x"_s, u"1"_s);
        fields.resize(length);
        add(fields);
    }
    EXPECT_EQ(itemsOf(doc.ArrExpenses), (QStringList {u"m1"_s, u"m2"_s, u"m3"_s}));
    // The helper has opened an undo group each time; that alone does not mark the document as
    // changed.
    EXPECT_FALSE(doc.unsaved());
    EXPECT_EQ(view.statusUpdates, 0);
}

TEST_F(EntryStore, AddIntoAnEmptyList)
{
    view.show(ListKind::Income, 3, 2024);
    add(result(u"Income"_s, QDate(2024, 3, 25), u"Pay, March"_s, u"2000"_s, u"Salary"_s), 1);
    ASSERT_EQ(doc.ArrIncome.size(), 1);
    const EntryRecord &stored = doc.ArrIncome.at(0);
    // Twelve fields: eight up to the payment, the empty source code and three more. The item is
    // quoted for its comma.
    EXPECT_EQ(stored.toRecordText(), u"#INC,3/25/24,Salary,\"Pay, March\",2000,,Home,Card,,,,"_s);
    EXPECT_EQ(stored.fieldCount, 12);
    EXPECT_EQ(rowItems(), QStringList {u"Pay, March"_s});
    EXPECT_EQ(view.grid.selectedRows(), QList<int> {1});
    EXPECT_EQ(view.statusLine, u"1 of 1 selected items, Total = $2,000.00"_s);
    EXPECT_TRUE(doc.unsaved());
    ASSERT_TRUE(UndoReplay::undo(doc));
    EXPECT_TRUE(doc.ArrIncome.isEmpty());
    expectSummaryRecalculated(doc);
}

// The new entry of 1 March goes behind m1 and m2, to index 2, which is row 3 of the register.
TEST_F(EntryStore, AddGoesBehindTheEntriesOfItsDate)
{
    const EntryList before = doc.ArrExpenses;
    add(result(u"Expenses"_s, QDate(2024, 3, 1), u"third"_s, u"4"_s));
    EXPECT_EQ(itemsOf(doc.ArrExpenses), (QStringList {u"m1"_s, u"m2"_s, u"third"_s, u"m3"_s}));
    EXPECT_EQ(view.grid.selectedRows(), QList<int> {3});
    EXPECT_EQ(doc.undoHistory().UndoItems().back()->Name, u"Add Entry (Expenses)"_s);
    expectUndoRedo(before);
}

// An entry outside the month shown would be invisible, so the register moves to the entry's month
// and selects it there.
TEST_F(EntryStore, AddShowsTheMonthOfTheNewEntry)
{
    add(result(u"Expenses"_s, QDate(2024, 7, 14), u"summer"_s, u"4"_s));
    EXPECT_EQ(view.grid.month(), 7);
    EXPECT_EQ(view.grid.year(), 2024);
    EXPECT_EQ(rowItems(), QStringList {u"summer"_s});
    EXPECT_EQ(view.grid.selectedRows(), QList<int> {1});
    // An income added while expenses are shown: the register turns to income.
    add(result(u"Income"_s, QDate(2024, 7, 2), u"bonus"_s, u"50"_s, u"Salary"_s), 0);
    EXPECT_EQ(view.grid.list(), ListKind::Income);
    EXPECT_EQ(rowItems(), QStringList {u"bonus"_s});
    EXPECT_EQ(doc.ArrIncome.size(), 1);
}

// Bank records end with the source code, the ninth field, which is empty for an entry made by hand
// and 1 for a fill-in.
TEST_F(EntryStore, BankEntriesAndFillInsStoreNineFields)
{
    add(result(u"Accounts"_s, QDate(2024, 3, 5), u"Transfer"_s, u"100"_s, u"Savings"_s), 2);
    ASSERT_EQ(doc.ArrBank.size(), 1);
    EXPECT_EQ(doc.ArrBank.at(0).toRecordText(), u"#BANK,3/5/24,Savings,Transfer,100,,Home,Card,"_s);

    // A silent fill-in: source code 1, and the register is left alone.
    view.grid.selectRow(1);
    // The fill-in is dated in May while the register shows March, so a register that followed the
    // entry would be noticed below.
    const QString fillIn = UndoNames::fillInTask();
    doc.openUndoGroup(fillIn);
    commands.EntryAddEdit(fillIn,
                          result(u"Accounts"_s, QDate(2024, 5, 5), u"Rent"_s, u"9"_s, u"Savings"_s),
                          -1, 2, false, true);
    EXPECT_EQ(doc.ArrBank.at(1).toRecordText(), u"#BANK,5/5/24,Savings,Rent,9,,Home,Card,1"_s);
    EXPECT_EQ(view.grid.month(), 3);
    EXPECT_EQ(view.grid.selectedRows(), QList<int> {1});
    expectSummaryRecalculated(doc);
    ASSERT_TRUE(UndoReplay::undo(doc));
    EXPECT_EQ(doc.ArrBank.size(), 1);
    expectSummaryRecalculated(doc);
}

// An edit that keeps the date leaves the entry in front of the others of that day. A new date
// moves it behind the entries of the new day, here from index 0 to 2.
TEST_F(EntryStore, EditKeepsItsPlaceOrMovesWithItsDate)
{
    const EntryList before = doc.ArrExpenses;
    view.grid.selectRow(1);
    edit(0, result(u"Expenses"_s, QDate(2024, 3, 1), u"m1 dearer"_s, u"11"_s));
    EXPECT_EQ(itemsOf(doc.ArrExpenses), (QStringList {u"m1 dearer"_s, u"m2"_s, u"m3"_s}));
    EXPECT_EQ(view.grid.selectedRows(), QList<int> {1});
    expectUndoRedo(before);

    // Taken after the first edit, so the old entry recorded by the move is "m1 dearer" and not
    // "m1".
    const EntryList beforeMove = doc.ArrExpenses;
    edit(0, result(u"Expenses"_s, QDate(2024, 3, 9), u"m1 later"_s, u"11"_s));
    EXPECT_EQ(itemsOf(doc.ArrExpenses), (QStringList {u"m2"_s, u"m3"_s, u"m1 later"_s}));
    EXPECT_EQ(view.grid.selectedRows(), QList<int> {3});
    const auto &items = doc.undoHistory().UndoItems().back()->UndoItem_Array;
    // The move is a single item that holds the old and the new entry, not a removal and an
    // addition.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(static_cast<const Undo_Entry &>(*items.front()).OldEntryCSV, beforeMove.at(0));
    // Undo puts the old entry back in its place among the others of its day.
    ASSERT_TRUE(UndoReplay::undo(doc));
    EXPECT_EQ(itemsOf(doc.ArrExpenses), (QStringList {u"m1 dearer"_s, u"m2"_s, u"m3"_s}));
    expectSummaryRecalculated(doc);
    ASSERT_TRUE(UndoReplay::redo(doc));
    EXPECT_EQ(itemsOf(doc.ArrExpenses), (QStringList {u"m2"_s, u"m3"_s, u"m1 later"_s}));
    expectSummaryRecalculated(doc);
}

TEST_F(EntryStore, EditDropsTheSourceMarkAndMayChangeTheList)
{
    EntryRecord imported = doc.ArrExpenses.at(2);
    imported.sourceCode = u"3"_s;
    // Put in directly and before the copy is taken, so undo of the edit has to bring the source
    // code 3 back.
    doc.replaceEntry(0, 2, imported);
    const EntryList before = doc.ArrExpenses;
    // The texts are those the entry already has; the only difference the edit makes is the dropped
    // source code.
    edit(2, result(u"Expenses"_s, QDate(2024, 3, 9), u"m3"_s, u"3"_s, u"Fuel"_s));
    EXPECT_EQ(doc.ArrExpenses.at(2).sourceCode, QString());
    expectUndoRedo(before);

    // Changing the type moves the entry from one list to the other, and a single undo has to
    // restore both.
    edit(2, result(u"Income"_s, QDate(2024, 3, 9), u"refund"_s, u"3"_s, u"Salary"_s));
    EXPECT_EQ(itemsOf(doc.ArrExpenses), (QStringList {u"m1"_s, u"m2"_s}));
    EXPECT_EQ(itemsOf(doc.ArrIncome), QStringList {u"refund"_s});
    EXPECT_EQ(view.grid.list(), ListKind::Income);
    ASSERT_TRUE(UndoReplay::undo(doc));
    EXPECT_EQ(doc.ArrExpenses.size(), 3);
    EXPECT_TRUE(doc.ArrIncome.isEmpty());
    expectSummaryRecalculated(doc);
}

// With one entry in the list there are no others to place the edited one among, even when its date
// changes to another year.
TEST_F(EntryStore, EditOfTheOnlyEntryOverwritesIt)
{
    view.show(ListKind::Income, 3, 2024);
    add(result(u"Income"_s, QDate(2024, 3, 25), u"Pay"_s, u"2000"_s, u"Salary"_s), 1);
    edit(0, result(u"Income"_s, QDate(2023, 12, 24), u"Gift"_s, u"20"_s, u"Salary"_s), 1);
    ASSERT_EQ(doc.ArrIncome.size(), 1);
    EXPECT_EQ(doc.ArrIncome.at(0).item, u"Gift"_s);
    // The financial years grew to take the earlier date.
    EXPECT_TRUE(doc.FinYearList.startsWith(u"2023"_s));
    EXPECT_EQ(view.grid.month(), 12);
    EXPECT_EQ(view.grid.selectedRows(), QList<int> {1});
}

TEST_F(EntryStore, NewNamesComeFirstInTheSameUndoGroup)
{
    // The fresh budget of expectSummaryRecalculated lacks the new names: the
    // summary is checked against the document's own recalculation.
    const auto expectRecalculated = [this] {
        // The rows are read before and after a recalculation. If they are equal, the command had
        // already brought the summary up to date.
        const QStringList rows = summaryRows(doc);
        SummaryCommands::recalculate(doc, false);
        EXPECT_EQ(summaryRows(doc), rows);
    };
    const QStringList names {u"Pets"_s, QString(), u"Garden"_s, u"Voucher"_s};
    const QString title = UndoNames::entryTask(EntryChange::Add, 0);
    // The add helper is not used because its summary check does not fit a budget with new names.
    doc.openUndoGroup(title);
    commands.EntryAddEdit(title,
                          result(u"Expenses"_s, QDate(2024, 3, 4), u"Seeds"_s, u"5"_s, u"Pets"_s,
                                 names, u"Garden"_s, u"Voucher"_s),
                          -1, 0, true, false);
    expectRecalculated();
    // Undo runs through a group backwards, so the entry has to come last: it is removed before the
    // names it uses. The order is the group, then one or more categories, then the payment, then
    // the entry.
    const auto &items = doc.undoHistory().UndoItems().back()->UndoItem_Array;
    ASSERT_GE(items.size(), 4u);
    EXPECT_NE(dynamic_cast<const Undo_Group *>(items.front().get()), nullptr);
    // Written as i + 2 < size because the size is unsigned and subtracting from it could wrap
    // around. The loop leaves out the payment and the entry at the end.
    for (std::size_t i = 1; i + 2 < items.size(); ++i)
        EXPECT_NE(dynamic_cast<const Undo_Category *>(items.at(i).get()), nullptr) << i;
    EXPECT_NE(dynamic_cast<const Undo_Payment *>(items.at(items.size() - 2).get()), nullptr);
    EXPECT_NE(dynamic_cast<const Undo_Entry *>(items.back().get()), nullptr);
    // Amounts count in ten-thousandths, so the 5 entered on 4 March appears as 50000.
    EXPECT_EQ(cell(doc, u"Garden"_s, u"Pets"_s, u"Expenses"_s, 0, 3), 50000);

    ASSERT_TRUE(UndoReplay::undo(doc));
    EXPECT_EQ(doc.ArrExpenses.size(), 3);
    // No value at all, rather than 0, shows that the undo also took the new row out of the
    // summary.
    EXPECT_EQ(cell(doc, u"Garden"_s, u"Pets"_s, u"Expenses"_s, 0, 3), std::nullopt);
    ASSERT_TRUE(UndoReplay::redo(doc));
    EXPECT_EQ(doc.ArrExpenses.size(), 4);
    expectRecalculated();
}

TEST_F(EntryStore, AnUnreadableDateIsReportedAndAddsNothing)
{
    ReportLog reports;
    // A new category is asked for as well, to show that the date is checked before names are
    // created: the undo group stays empty.
    QStringList fields = result(u"Expenses"_s, QDate(2024, 3, 4), u"x"_s, u"5"_s, u"Pets"_s,
                                {u"Pets"_s, QString(), QString(), QString()});
    fields[1] = u"someday"_s;
    add(fields);
    const QList<ReportLog::Report> taken = reports.take();
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken.front().where, u"EntryAddEdit Method"_s);
    EXPECT_EQ(taken.front().severity, 1);
    EXPECT_EQ(doc.ArrExpenses.size(), 3);
    EXPECT_TRUE(doc.undoHistory().UndoItems().back()->UndoItem_Array.empty());
}

// ---- The commands with the editor ----

TEST_F(EntryStore, AddProposesTodayInItsMonthElseTheFirstDay)
{
    // Read once and passed in, so the expected date and the command work with the same day.
    const QDate today = QDate::currentDate();
    view.show(ListKind::Expenses, today.month(), today.year());
    EXPECT_EQ(commands.proposedDate(today), today);
    view.show(ListKind::Expenses, 3, 2024);
    EXPECT_EQ(commands.proposedDate(today), QDate(2024, 3, 1));
}

TEST_F(EntryStore, AddThroughTheEditor)
{
    ScriptedPrompter prompter;
    // Scripted answers are used one for each time the editor opens, in the order given: the first
    // is confirmed, the second cancelled.
    prompter.answerEntryEditor([](EntryEditorState &e) {
        EXPECT_EQ(e.controls().date, QDate(2024, 3, 1));
        e.setName(u"Tea"_s);
        // Menu rows are chosen by number, so the number is looked up from the text instead of
        // relying on the order of the rows.
        e.chooseGroup(int(e.controls().GroupPopupMenu.rows.indexOf(u"Home"_s)));
        e.chooseCategory(int(e.controls().CategoryPopupMenu.rows.indexOf(u"Food"_s)));
        e.choosePayment(0);
        e.setAmount(u"2"_s);
        EXPECT_TRUE(e.controls().okEnabled);
        e.pressOk();
    });
    prompter.answerEntryEditor([](EntryEditorState &e) { e.pressCancel(); });
    EXPECT_TRUE(commands.EntryAdd(DocumentTab::Register));
    EXPECT_EQ(itemsOf(doc.ArrExpenses), (QStringList {u"m1"_s, u"m2"_s, u"Tea"_s, u"m3"_s}));
    EXPECT_EQ(view.grid.selectedRows(), QList<int> {3});
    expectSummaryRecalculated(doc);
    const std::size_t groups = doc.undoHistory().UndoItems().size();
    doc.setUnsaved(false);
    // The result tells that the command applies to the tab, not that an entry was stored: a
    // cancelled editor also gives true. Cancelling leaves neither an undo group nor an unsaved
    // mark.
    EXPECT_TRUE(commands.EntryAdd(DocumentTab::Register));
    EXPECT_EQ(doc.undoHistory().UndoItems().size(), groups);
    EXPECT_FALSE(doc.unsaved());
    EXPECT_EQ(prompter.entryEditorTitles(),
              (QStringList {u"Add Entry (Expenses)"_s, u"Add Entry (Expenses)"_s}));
    EXPECT_FALSE(commands.EntryAdd(DocumentTab::Graph));
}

TEST_F(EntryStore, EditThroughTheEditorOpensTheFirstSelectedEntry)
{
    ScriptedPrompter prompter;
    prompter.answerEntryEditor([](EntryEditorState &e) {
        EXPECT_EQ(e.controls().name, u"m2"_s);
        e.setAmount(u"20"_s);
        e.pressOk();
    });
    // Row 2 is index 1, so the editor opens with m2; the other selected row is ignored.
    view.grid.setSelectedRows({2, 3});
    EXPECT_TRUE(commands.EntryEdit(DocumentTab::Register));
    // Compared as money values, so the spelling of the stored amount does not matter.
    EXPECT_EQ(doc.ArrExpenses.at(1).amount.value(), Money::fromText(u"20"_s).value());
    EXPECT_EQ(doc.undoHistory().UndoItems().back()->Name, u"Edit Entry (Expenses)"_s);
    EXPECT_EQ(prompter.entryEditorTitles(), QStringList {u"Edit Entry (Expenses)"_s});
    expectSummaryRecalculated(doc);
    view.grid.selectRow(0);
    EXPECT_TRUE(commands.EntryEdit(DocumentTab::Register)); // nothing selected: no editor
}

} // namespace
