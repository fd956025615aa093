/*
 * Follows a scheduled item from the editor's answer into the document and back through undo and
 * redo. A test either hands the answer's fields straight to EditorStore or runs a register command
 * whose editor is answered by a ScriptedPrompter. Both ways end in ArrAutoItems and in an undo
 * group, and the tests compare these and the unsaved flag. The fixture starts each test with items
 * a, b and c, no undo group and a saved document, which the checks for unchanged data rely on.
 */
#include "RegisterTestSupport.h"

#include "ReportLog.h"
#include "ScriptedPrompter.h"

#include "core/document/UndoHistory.h"
#include "core/entryeditor/EntryEditorResult.h"
#include "core/entryeditor/EntryEditorState.h"
#include "core/register/EditorStore.h"
#include "core/register/RegisterCommands.h"
#include "core/undo/UndoNames.h"
#include "core/undo/UndoReplay.h"
#include "core/yearsummary/SummaryCommands.h"

#include <QSqlQuery>

namespace {

using UndoNames::ScheduledChange;

// A title is more than a label: storeScheduledItem tells from it how to store the answer and
// reports one it does not know. The add and edit titles also name the undo group.
const QString kAdd = UndoNames::scheduledTask(ScheduledChange::Add);
const QString kEdit = UndoNames::scheduledTask(ScheduledChange::Edit);
const QString kMake = UndoNames::commandName(UndoNames::Command::MakeScheduledEntry);

// A weekly item of the editor's answer, due on Mondays.
ScheduledResult weekly(const QString &type, const QString &item,
                       const QString &category = u"Food"_s)
{
    ScheduledResult r;
    r.type = type;
    r.description = u"Every Mon"_s;
    r.category = category;
    r.item = item;
    r.amount = u"5.00"_s;
    r.tax = u".45"_s;
    r.group = u"Home"_s;
    r.payment = u"Card"_s;
    // Frequency 0 is the weekly schedule, for which the weekday flags count; index 0 is Monday.
    r.frequencyCode = 0;
    r.weekdays[0] = true;
    return r;
}

// The answer's array also carries the new names, which are no part of a stored record, so only the
// first kFieldCount texts are taken.
ScheduledRecord recordOf(const ScheduledResult &result)
{
    return ScheduledRecord::fromFields(result.toArray().first(ScheduledRecord::kFieldCount));
}

// Binds the values in the order of the question marks. A failed query gives -1, which no expected
// count equals, so it cannot pass for zero rows.
int countRows(const Document &doc, const QString &sql, const QVariantList &values)
{
    QSqlQuery query(doc.db->database());
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}

// The type is part of the condition because a category is listed separately for each type.
int categoryCount(const Document &doc, const QString &name, const QString &type)
{
    return countRows(doc, u"SELECT count(*) FROM Category_List WHERE Cat = ? AND Type = ?"_s,
                     {name, type});
}

// A budget with three scheduled items and March's expenses; the register
// shows March 2024's expenses.
class ScheduledStore : public ::testing::Test
{
protected:
    // The order matters: the summary is calculated once the entries are stored, and the unsaved
    // flag is cleared after all data is in, so that a flag found set later comes from the tested
    // step.
    void SetUp() override
    {
        setUpBudget(doc, 1);
        store(doc,
              {{0, expense(QDate(2024, 3, 1), u"m1"_s, u"1"_s)},
               {1, entry(u"INC"_s, QDate(2024, 3, 25), u"Salary"_s, u"2000"_s)}});
        SummaryCommands::recalculate(doc, false);
        // Assigned directly, which records no undo and emits no signal; the scheduled table is
        // therefore loaded by hand below.
        doc.ArrAutoItems = {recordOf(weekly(u"Expenses"_s, u"a"_s)),
                            recordOf(weekly(u"Income"_s, u"b"_s, u"Salary"_s)),
                            recordOf(weekly(u"Expenses"_s, u"c"_s))};
        doc.setUnsaved(false);
        view.show(ListKind::Expenses, 3, 2024);
        view.scheduled.AddDataToTable();
    }

    QStringList items() const
    {
        QStringList result;
        for (const ScheduledRecord &record : doc.ArrAutoItems)
            result << record.field(4);
        return result;
    }
    // The caller passes the number of undo groups expected, since an unwanted empty group would
    // also count as a change.
    void expectUnchanged(std::size_t groups)
    {
        EXPECT_EQ(items(), (QStringList {u"a"_s, u"b"_s, u"c"_s}));
        EXPECT_EQ(doc.undoHistory().UndoItems().size(), groups);
        EXPECT_FALSE(doc.unsaved());
    }

    // The view and the commands refer to doc, and the commands to the view, so this order of
    // declaration keeps each alive as long as it is used.
    Document doc;
    TestRegisterView view {doc};
    RegisterCommands commands {doc, view};
};

TEST_F(ScheduledStore, AnAnswerOfAnotherLengthOrACancelChangesNothing)
{
    // resize cuts the list or pads it with empty texts, so answers that are too short and too long
    // are both tried. The index -1 names no item, as an add has none.
    for (const qsizetype length : {0, 12, 15, 20, 22}) {
        QStringList fields = weekly(u"Expenses"_s, u"x"_s).toArray();
        fields.resize(length);
        EditorStore::storeScheduledItem(doc, kAdd, fields, -1);
    }
    expectUnchanged(0);

    ScriptedPrompter prompter;
    prompter.answerEntryEditor([](EntryEditorState &e) { e.pressCancel(); });
    // The command answers true even though the editor was cancelled; only the document shows that
    // nothing was stored.
    EXPECT_TRUE(commands.EntryAdd(DocumentTab::ScheduledEntries));
    EXPECT_EQ(prompter.entryEditorTitles(), QStringList {u"Add Scheduled Entry"_s});
    expectUnchanged(0);
}

TEST_F(ScheduledStore, AddAWeeklyItemThroughTheEditor)
{
    ScriptedPrompter prompter;
    prompter.answerEntryEditor([](EntryEditorState &e) {
        EXPECT_FALSE(e.AddEdit_Entry());
        e.setName(u"Lunch"_s);
        e.chooseType(0);
        // The rows are looked up by text, so the test does not depend on the order of the popup
        // menus.
        e.chooseGroup(int(e.controls().GroupPopupMenu.rows.indexOf(u"Home"_s)));
        e.chooseCategory(int(e.controls().CategoryPopupMenu.rows.indexOf(u"Food"_s)));
        e.choosePayment(int(e.controls().PaymentPopupMenu.rows.indexOf(u"Card"_s)));
        e.setAmount(u"7"_s);
        e.setWeekday(0, true);
        e.setWeekday(4, true);
        ASSERT_TRUE(e.pressOk());
    });
    EXPECT_TRUE(commands.EntryAdd(DocumentTab::ScheduledEntries));

    ASSERT_EQ(doc.ArrAutoItems.size(), 4);
    const ScheduledRecord added = doc.ArrAutoItems.last();
    EXPECT_EQ(added.field(4), u"Lunch"_s);
    // field() counts from 1: field 9 is the frequency and fields 10 to 16 are the weekdays from
    // Monday on. Weekdays 0 and 4 therefore turn up as true in fields 10 and 14.
    EXPECT_EQ(added.field(9), u"0"_s);
    QStringList days;
    for (int position = 10; position <= 16; ++position)
        days << added.field(position);
    EXPECT_EQ(days,
              (QStringList {u"true"_s, u"false"_s, u"false"_s, u"false"_s, u"true"_s, u"false"_s,
                            u"false"_s}));
    const QString text = added.toRecordText();
    EXPECT_TRUE(text.startsWith(u"#AUTO;Expenses;"_s)) << text.toStdString();
    EXPECT_TRUE(text.endsWith(u';'));
    // One semicolon follows the leading #AUTO and one follows each of the 17 fields, which makes
    // 18.
    EXPECT_EQ(text.count(u';'), 18);
    EXPECT_TRUE(doc.unsaved());
    // No reload is called here, so the fourth row shows that the table followed the document's
    // change.
    EXPECT_EQ(view.scheduled.Rows(), 4);
    ASSERT_EQ(doc.undoHistory().UndoItems().size(), 1u);
    EXPECT_EQ(doc.undoHistory().UndoItems().back()->Name, kAdd);

    ASSERT_TRUE(UndoReplay::undo(doc));
    EXPECT_EQ(items(), (QStringList {u"a"_s, u"b"_s, u"c"_s}));
    ASSERT_TRUE(UndoReplay::redo(doc));
    ASSERT_EQ(doc.ArrAutoItems.size(), 4);
    EXPECT_EQ(doc.ArrAutoItems.last(), added);
}

TEST_F(ScheduledStore, EditReplacesTheSelectedItemInPlace)
{
    // A copy, taken before the edit, so that undo can be compared with the whole record and not
    // just its name.
    const ScheduledRecord old = doc.ArrAutoItems.at(2);
    ScriptedPrompter prompter;
    prompter.answerEntryEditor([](EntryEditorState &e) {
        EXPECT_EQ(e.controls().name, u"c"_s);
        EXPECT_EQ(e.controls().weekdays.at(0), true);
        e.setName(u"c dearer"_s);
        e.setAmount(u"9"_s);
        ASSERT_TRUE(e.pressOk());
    });
    // A row's tag is the item's index in ArrAutoItems. Going through rowOfTag finds the third item
    // whatever the sort.
    view.scheduled.selectRow(view.scheduled.rowOfTag(2));
    EXPECT_TRUE(commands.EntryEdit(DocumentTab::ScheduledEntries));

    EXPECT_EQ(items(), (QStringList {u"a"_s, u"b"_s, u"c dearer"_s}));
    // The typed 9 is stored with two decimals.
    EXPECT_EQ(doc.ArrAutoItems.at(2).field(5), u"9.00"_s);
    EXPECT_EQ(prompter.entryEditorTitles(), QStringList {kEdit});
    EXPECT_EQ(doc.undoHistory().UndoItems().back()->Name, kEdit);
    ASSERT_TRUE(UndoReplay::undo(doc));
    EXPECT_EQ(doc.ArrAutoItems.at(2), old);
    EXPECT_EQ(doc.ArrAutoItems.size(), 3);
    ASSERT_TRUE(UndoReplay::redo(doc));
    EXPECT_EQ(items(), (QStringList {u"a"_s, u"b"_s, u"c dearer"_s}));

    // Nothing selected: no editor, nothing recorded.
    view.scheduled.selectRow(0);
    const std::size_t groups = doc.undoHistory().UndoItems().size();
    EXPECT_TRUE(commands.EntryEdit(DocumentTab::ScheduledEntries));
    EXPECT_EQ(doc.undoHistory().UndoItems().size(), groups);
}

// New names come first, in the item's undo group; a new category joins the
// category list of the item's type, "Accounts" for a bank-account item.
TEST_F(ScheduledStore, NewNamesComeFirstInTheSameUndoGroup)
{
    struct Case
    {
        QString type;
        QString categoryList;
    };
    for (const Case &c : {Case {u"Expenses"_s, u"Expenses"_s}, Case {u"Income"_s, u"Income"_s},
                          Case {u"Bank Account"_s, u"Accounts"_s}}) {
        SCOPED_TRACE(c.type.toStdString());
        // How many of the category, the group and the payment there are.
        const auto newNames = [this](const QString &categoryList) {
            return QList<int> {
                categoryCount(doc, u"Pets"_s, categoryList),
                countRows(doc, u"SELECT count(*) FROM Group_List WHERE Grp = ?"_s, {u"Garden"_s}),
                countRows(doc, u"SELECT count(*) FROM Payment_List WHERE Payment = ?"_s,
                          {u"Voucher"_s})};
        };
        ScheduledResult result = weekly(c.type, u"new"_s, u"Pets"_s);
        result.group = u"Garden"_s;
        result.payment = u"Voucher"_s;
        // Garden is listed twice on purpose: the counts below expect it to be added once.
        result.newNames = {u"Pets"_s, u"Garden"_s, u"Garden"_s, u"Voucher"_s};
        EditorStore::storeScheduledItem(doc, kAdd, result.toArray(), -1);

        ASSERT_EQ(doc.ArrAutoItems.size(), 4);
        EXPECT_EQ(doc.ArrAutoItems.last(), recordOf(result));
        EXPECT_EQ(newNames(c.categoryList), (QList<int> {1, 1, 1}));
        const auto &groups = doc.undoHistory().UndoItems();
        EXPECT_EQ(groups.back()->Name, kAdd);
        // The item and three names make four steps; the group may hold more.
        EXPECT_GE(groups.back()->UndoItem_Array.size(), 4u);

        // One Undo takes back the item and the three names.
        ASSERT_TRUE(UndoReplay::undo(doc));
        EXPECT_EQ(items(), (QStringList {u"a"_s, u"b"_s, u"c"_s}));
        EXPECT_EQ(newNames(c.categoryList), (QList<int> {0, 0, 0}));
    }
}

TEST_F(ScheduledStore, MakeFromAnIncomeEntryAppendsAnItemAndLeavesTheRegister)
{
    view.show(ListKind::Income, 3, 2024);
    view.grid.selectRow(1);
    const QStringList rowsBefore = {view.grid.entryOfRow(1)->toRecordText()};
    ScriptedPrompter prompter;
    prompter.answerEntryEditor([](EntryEditorState &e) {
        EXPECT_FALSE(e.AddEdit_Entry());
        // Type 1 is Income, taken over from the entry's list.
        EXPECT_EQ(e.controls().TypeMenu.chosen, 1);
        EXPECT_EQ(e.controls().name, u"item"_s);
        // An entry has no schedule to take over, so the answer picks a weekday.
        e.setWeekday(2, true);
        ASSERT_TRUE(e.pressOk());
    });
    commands.EntryMakeAutoItem();

    ASSERT_EQ(doc.ArrAutoItems.size(), 4);
    const ScheduledRecord made = doc.ArrAutoItems.last();
    EXPECT_EQ(made.field(1), u"Income"_s);
    EXPECT_EQ(made.field(3), u"Salary"_s);
    EXPECT_EQ(made.field(5), u"2000.00"_s);
    EXPECT_EQ(prompter.entryEditorTitles(), QStringList {kMake});
    // Compared with the full text instead of a constant, so a changed wording shows up here.
    EXPECT_EQ(doc.undoHistory().UndoItems().back()->Name, u"Make entry an Scheduled Entry"_s);
    // The entry is copied, not moved: the income list keeps it, and the register keeps its list
    // and selection without a status update.
    EXPECT_EQ(doc.ArrIncome.size(), 1);
    EXPECT_EQ(view.grid.list(), ListKind::Income);
    EXPECT_EQ(view.grid.selectedRows(), QList<int> {1});
    EXPECT_EQ(view.statusUpdates, 0);

    ASSERT_TRUE(UndoReplay::undo(doc));
    EXPECT_EQ(items(), (QStringList {u"a"_s, u"b"_s, u"c"_s}));
    ASSERT_TRUE(UndoReplay::redo(doc));
    EXPECT_EQ(doc.ArrAutoItems.last(), made);

    // Nothing selected: no editor.
    view.grid.selectRow(0);
    commands.EntryMakeAutoItem();
    EXPECT_EQ(prompter.entryEditorTitles().size(), 1);
}

TEST_F(ScheduledStore, AFailureIsReportedAndStoresNothing)
{
    ReportLog reports;
    // An edit of an index that names no item, and a title that names no
    // way of storing.
    EditorStore::storeScheduledItem(doc, kEdit, weekly(u"Expenses"_s, u"x"_s).toArray(), 3);
    EditorStore::storeScheduledItem(doc, u"Add Entry (Expenses)"_s,
                                    weekly(u"Expenses"_s, u"x"_s).toArray(), -1);
    const QList<ReportLog::Report> taken = reports.take();
    ASSERT_EQ(taken.size(), 2);
    for (const ReportLog::Report &report : taken) {
        // Both failures are reported under the same place and severity, and neither leaves an undo
        // group behind.
        EXPECT_EQ(report.where, u"EntryAddEditMakeAutoItem Method"_s);
        EXPECT_EQ(report.severity, 1);
    }
    expectUnchanged(0);
}

} // namespace
