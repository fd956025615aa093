#include "RegisterTestSupport.h"

#include "../groups/GroupsTestSupport.h"
#include "ReportLog.h"
#include "TestFiles.h"

#include "core/autoitems/ScheduledFillIn.h"
#include "core/entryeditor/EntryEditorResult.h"
#include "core/register/MoveUpDownMenu.h"
#include "core/register/RegisterCommands.h"
#include "core/undo/UndoNames.h"
#include "core/undo/UndoReplay.h"
#include "core/yearsummary/SummaryCommands.h"

#include <functional>

namespace {

QDate march(int day)
{
    return QDate(2024, 3, day);
}

// A document read from a file whose March expenses stand out of date order:
// C (10th), A (1st), B (5th), E (20th), D (20th), F (2nd); a February and an
// April expense around them, one income in March.
class OutOfOrderUndo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Document written;
        setUpBudget(written, 1);
        const QList<std::pair<QString, int>> march2024 {{u"C"_s, 10}, {u"A"_s, 1},  {u"B"_s, 5},
                                                        {u"E"_s, 20}, {u"D"_s, 20}, {u"F"_s, 2}};
        written.ArrExpenses.append(expense(QDate(2024, 2, 14), u"feb"_s, u"3"_s));
        for (const auto &[item, day] : march2024)
            written.ArrExpenses.append(expense(march(day), item, QString::number(day)));
        written.ArrExpenses.append(expense(QDate(2024, 4, 3), u"apr"_s, u"4"_s));
        written.ArrIncome.append(entry(u"INC"_s, march(25), u"Salary"_s, u"2000"_s));
        // Due every day of the week.
        ScheduledRecord daily = scheduled(u"Expenses"_s, u"Food"_s, u"Home"_s);
        daily.fields[8] = u"0"_s;
        for (int position = 10; position <= 16; ++position)
            daily.fields[position - 1] = u"true"_s;
        written.ArrAutoItems = {daily};
        SummaryCommands::recalculate(written, false);
        ASSERT_FALSE(written.ArrExpenses.isDateOrdered());
        path = folder.filePath(u"out of order.fdl"_s);
        ASSERT_TRUE(written.SaveDocument(path));
        ASSERT_TRUE(doc.LoadFile(path, DocumentSettings()));
        ASSERT_EQ(
            items(),
            (QStringList {u"feb"_s, u"C"_s, u"A"_s, u"B"_s, u"E"_s, u"D"_s, u"F"_s, u"apr"_s}));
        view.show(ListKind::Expenses, 3, 2024);
    }

    QStringList items() const { return itemsOf(doc.ArrExpenses); }
    QByteArray saved()
    {
        const QString copy = folder.filePath(u"copy%1.fdl"_s.arg(++copies));
        EXPECT_TRUE(doc.SaveDocument(copy));
        return TestFiles::readAll(copy);
    }
    // Selects the register rows showing those items.
    void select(const QStringList &chosen)
    {
        QList<int> rows;
        for (int r = 1; r <= view.grid.Rows(); ++r) {
            if (chosen.contains(view.grid.entryOfRow(r)->item))
                rows << r;
        }
        ASSERT_EQ(rows.size(), chosen.size());
        view.grid.setSelectedRows(rows);
    }
    EntryResult edited(const QString &item, const QString &date, const QString &type)
    {
        EntryResult result;
        result.typeWord = type;
        result.date = QDate::fromString(date, Qt::ISODate);
        result.category = type == u"Income" ? u"Salary"_s : u"Food"_s;
        result.item = item;
        result.amount = u"7"_s;
        result.group = u"Home"_s;
        result.payment = u"Card"_s;
        result.optionalItems = std::array<QString, 3> {};
        return result;
    }
    qsizetype indexOf(const QString &item) const { return items().indexOf(item); }
    void deleteRows(const QStringList &chosen)
    {
        select(chosen);
        commands.EntryDelete(DocumentTab::Register);
    }
    // The entry editor's answer for the expense showing item, stored in its
    // place; a new entry when no expense shows it.
    void store(const QString &item, const QString &date, const QString &type)
    {
        const qsizetype index = indexOf(item);
        const bool isAdd = index < 0;
        const QString title = UndoNames::entryTask(
            isAdd ? UndoNames::EntryChange::Add : UndoNames::EntryChange::Edit, 0);
        doc.openUndoGroup(title);
        commands.EntryAddEdit(title, edited(item, date, type).toArray(), index, 0, isAdd, false);
    }

    TempFolder folder;
    QString path;
    int copies = 0;
    Document doc;
    TestRegisterView view {doc};
    RegisterCommands commands {doc, view};
};

// Every command that takes entries out of a list, puts them in or moves them:
// undo gives back the list it found, entry for entry and byte for byte in the
// saved file, and redo the list it left, however often the two alternate.
TEST_F(OutOfOrderUndo, UndoGivesBackTheListAsItWasAndRedoAsTheCommandLeftIt)
{
    auto &t = *this;
    const auto deleting = [&t](const QStringList &rows) {
        return [&t, rows] {
            t.deleteRows(rows);
        };
    };
    const auto storing = [&t](const QString &item, const QString &date, const QString &type) {
        return [&t, item, date, type] {
            t.store(item, date, type);
        };
    };
    const struct
    {
        const char *name;
        std::function<void()> command;
    } commandCases[] = {
        {"delete the first row", deleting({u"C"_s})},
        {"delete rows apart", deleting({u"C"_s, u"B"_s, u"F"_s})},
        {"delete one of a day", deleting({u"D"_s})},
        {"edit to another date", storing(u"A"_s, u"2024-03-15"_s, u"Expenses"_s)},
        {"edit into another list", storing(u"B"_s, u"2024-03-05"_s, u"Income"_s)},
        {"edit in place", storing(u"C"_s, u"2024-03-10"_s, u"Expenses"_s)},
        {"add", storing(u"new"_s, u"2024-03-03"_s, u"Expenses"_s)},
        {"move down",
         [&t] {
             t.select({u"E"_s});
             ASSERT_FALSE(t.commands.MoveUpDown().empty());
             t.commands.MoveUpDown().back().Action();
         }},
        {"fill in",
         [&t] {
             EXPECT_GT(ScheduledFillIn::fillIn(t.doc, march(1), march(31)), 0);
         }},
    };
    for (const auto &c : commandCases) {
        SCOPED_TRACE(c.name);
        const QStringList before = texts(doc.ArrExpenses);
        const QStringList incomeBefore = texts(doc.ArrIncome);
        const QByteArray bytesBefore = saved();
        c.command();
        const QStringList after = texts(doc.ArrExpenses);
        const QStringList incomeAfter = texts(doc.ArrIncome);
        ASSERT_NE(after + incomeAfter, before + incomeBefore);
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(UndoReplay::undo(doc));
            EXPECT_EQ(texts(doc.ArrExpenses), before);
            EXPECT_EQ(texts(doc.ArrIncome), incomeBefore);
            EXPECT_EQ(saved(), bytesBefore);
            expectSummaryRecalculated(doc);
            ASSERT_TRUE(UndoReplay::redo(doc));
            EXPECT_EQ(texts(doc.ArrExpenses), after);
            EXPECT_EQ(texts(doc.ArrIncome), incomeAfter);
            expectSummaryRecalculated(doc);
        }
        ASSERT_TRUE(UndoReplay::undo(doc));
        view.show(ListKind::Expenses, 3, 2024);
    }
}

// Commands undone in reverse after one another each find their list as they
// left it: a delete, an edit and a move undone last first give back the file.
TEST_F(OutOfOrderUndo, SeveralCommandsUndoneInReverseGiveBackTheFile)
{
    const QByteArray first = saved();
    deleteRows({u"C"_s});
    store(u"A"_s, u"2024-03-30"_s, u"Expenses"_s);
    view.show(ListKind::Expenses, 3, 2024);
    select({u"E"_s});
    commands.MoveUpDown().back().Action();
    ScheduledFillIn::fillIn(doc, march(1), march(2));
    const QStringList last = texts(doc.ArrExpenses);
    while (UndoReplay::undo(doc)) { }
    EXPECT_EQ(saved(), first);
    expectSummaryRecalculated(doc);
    while (UndoReplay::redo(doc)) { }
    EXPECT_EQ(texts(doc.ArrExpenses), last);
    expectSummaryRecalculated(doc);
}

// A fill-in larger than the runs undo replays at once: each run takes its
// share at its places, and the whole comes back as it was.
TEST_F(OutOfOrderUndo, AFillInReplayedInSeveralRunsGivesBackTheFile)
{
    const QByteArray first = saved();
    const QStringList before = texts(doc.ArrExpenses);
    ASSERT_EQ(ScheduledFillIn::fillIn(doc, march(1), march(1).addDays(4999)), 5000);
    const QStringList after = texts(doc.ArrExpenses);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(UndoReplay::undo(doc));
        EXPECT_EQ(texts(doc.ArrExpenses), before);
        EXPECT_EQ(saved(), first);
        expectSummaryRecalculated(doc);
        ASSERT_TRUE(UndoReplay::redo(doc));
        EXPECT_EQ(texts(doc.ArrExpenses), after);
        expectSummaryRecalculated(doc);
    }
}

// An entry no longer at its place (changed behind undo's back) is reported
// and stays; the others of its run are taken out one by one.
TEST_F(OutOfOrderUndo, AnEntryNotAtItsPlaceIsReportedAndTheRestIsUndone)
{
    ReportLog reports;
    const QStringList before = texts(doc.ArrExpenses);
    ASSERT_EQ(ScheduledFillIn::fillIn(doc, march(1), march(3)), 3);
    const qsizetype second = before.size() + 1;
    EntryRecord changed = doc.ArrExpenses.at(second);
    changed.item = u"changed"_s;
    doc.replaceEntry(0, second, changed);
    ASSERT_TRUE(UndoReplay::undo(doc));
    const QList<ReportLog::Report> taken = reports.take();
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken.constFirst().where, u"UndoItem in Undo_Entry"_s);
    EXPECT_EQ(texts(doc.ArrExpenses), before + QStringList {changed.toRecordText()});
    expectSummaryRecalculated(doc);
}

} // namespace
