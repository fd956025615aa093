/*
 * Tests the helpers that split a record line into fields, find an entry in a list and insert an
 * entry into a document. The insert tests share a small budget whose summary is calculated
 * beforehand; after an insert the summary must equal a full recalculation, which shows that it was
 * kept in step. Undo is checked twice, by the items recorded in the current group and by replaying
 * them.
 */
#include "RegisterTestSupport.h"

#include "ReportLog.h"

#include "core/document/DateLookups.h"
#include "core/document/UndoHistory.h"
#include "core/register/EntryLines.h"
#include "core/undo/UndoNames.h"
#include "core/undo/UndoReplay.h"
#include "core/undo/Undo_Entry.h"
#include "core/yearsummary/SummaryCommands.h"

namespace {

using UndoNames::EntryChange;

// The second argument is the highest index that must exist, here 8 for the source code. Shorter
// lines are padded with empty texts, so the four fields of the #INC line become nine, while the
// twelve of the #EXP line are all kept.
TEST(EntryLinesFields, GivesTheFieldsUpToTheSourceCodeAtLeast)
{
    const struct
    {
        const char *line;
        QStringList fields;
    } cases[] = {
        {"#BANK,3/1/24,Savings,Transfer,100,0,Home,,3",
         {u"#BANK"_s, u"3/1/24"_s, u"Savings"_s, u"Transfer"_s, u"100"_s, u"0"_s, u"Home"_s,
          QString(), u"3"_s}},
        {"#EXP,3/1/24,Food,\"Lunch, drinks\",12.5,1.14,Home,Card,,Cleared,\"a, b\",c",
         {u"#EXP"_s, u"3/1/24"_s, u"Food"_s, u"Lunch, drinks"_s, u"12.5"_s, u"1.14"_s, u"Home"_s,
          u"Card"_s, QString(), u"Cleared"_s, u"a, b"_s, u"c"_s}},
        {"#INC,3/1/24,Salary,March", // an older line ending early
         {u"#INC"_s, u"3/1/24"_s, u"Salary"_s, u"March"_s, QString(), QString(), QString(),
          QString(), QString()}},
        {"", QStringList(9)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(EntryLines::fields(QString::fromUtf8(c.line), 8), c.fields) << c.line;
}

// The quotes and commas sit in the item and in a later field, so a splitting error in the first
// would also shift the second.
TEST(EntryLinesFields, ReadsBackWhatARecordWrites)
{
    EntryRecord e = expense(QDate(2024, 3, 1), u"Say \"hi\", then go"_s, u"1"_s);
    e.custom1 = u"x,\"y\""_s;
    const QStringList fields = EntryLines::fields(e.toRecordText(), 8);
    EXPECT_EQ(fields, e.fields());
}

class EntryLinesIndexOf : public ::testing::Test
{
protected:
    // The last two entries are equal on purpose, to show which index wins, and three entries share
    // a date.
    EntryLinesIndexOf()
    {
        list.append(expense(QDate(2024, 3, 1), u"Bread"_s, u"2"_s));
        list.append(expense(QDate(2024, 3, 2), u"Oil, filter"_s, u"9"_s));
        list.append(expense(QDate(2024, 3, 2), u"Bread"_s, u"2"_s));
        list.append(expense(QDate(2024, 3, 2), u"Bread"_s, u"2"_s));
    }
    EntryList list;
};

TEST_F(EntryLinesIndexOf, ByFieldOrWholeLineIgnoringCase)
{
    const QString second = list.at(1).toRecordText();
    const QString third = list.at(2).toRecordText();
    // A negative field number compares the whole line. Other numbers count from 1, so field 2 is
    // fields().at(1), the date. Field 0 and fields past the end count as empty, which is why an
    // empty value matches the first entry there.
    const struct
    {
        int field;
        QString value;
        qsizetype index;
    } cases[] = {
        {-1, second, 1},
        {-1, second.toUpper(), 1},
        {-5, second, 1},
        {-1, second.mid(1), -1}, // the stored line begins with "#"
        {-1, third, 2}, // two equal lines: the lower index
        {2, list.at(1).fields().at(1), 1},
        {1, u"#exp"_s, 0},
        {4, u"oil, filter"_s, 1},
        {5, u"9"_s, 1}, // the quoted item shifts nothing after it
        {0, QString(), 0},
        {20, QString(), 0},
        {4, u"Milk"_s, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(EntryLines::indexOf(list, c.field, c.value), c.index)
            << c.field << " " << c.value.toStdString();
    EXPECT_EQ(EntryLines::indexOf(EntryList(), -1, second), -1);
}

// A budget from January with two March expenses on the 1st and one on the 9th.
class EntryLinesInsert : public ::testing::Test
{
protected:
    // The summary is calculated after the entries are stored, so that each test starts from a
    // summary that agrees with them.
    void SetUp() override
    {
        setUpBudget(doc, 1);
        store(doc, {{0, first}, {0, second}, {0, ninth}});
        SummaryCommands::recalculate(doc, false);
    }

    QStringList items() const { return itemsOf(doc.ArrExpenses); }

    const EntryRecord first = expense(QDate(2024, 3, 1), u"first"_s, u"1"_s);
    const EntryRecord second = expense(QDate(2024, 3, 1), u"second"_s, u"2"_s);
    const EntryRecord ninth = expense(QDate(2024, 3, 9), u"ninth"_s, u"9"_s);
    const QString title = UndoNames::entryTask(EntryChange::Add, 0);
    Document doc;
};

// Position -1 appends, and the index returned is where the entry now stands. No list is passed:
// the record's tag INC sends it to the income list.
TEST_F(EntryLinesInsert, IntoAnEmptyListAtTheEnd)
{
    const EntryRecord pay = entry(u"INC"_s, QDate(2024, 3, 25), u"Salary"_s, u"2000"_s);
    EXPECT_EQ(EntryLines::insert(doc, pay, -1, title, false), 0);
    ASSERT_EQ(doc.ArrIncome.size(), 1);
    EXPECT_EQ(doc.ArrIncome.at(0), pay);
    expectSummaryRecalculated(doc);
}

TEST_F(EntryLinesInsert, AtAPositionOrBehindTheEntriesOfItsDate)
{
    const EntryRecord front = expense(QDate(2024, 3, 1), u"front"_s, u"3"_s);
    EXPECT_EQ(EntryLines::insert(doc, front, 0, title, false), 0);
    const EntryRecord third = expense(QDate(2024, 3, 1), u"third"_s, u"4"_s);
    // With "front" in place three entries carry 1 March, at 0 to 2, so the place behind them is 3
    // and "ninth" moves to 4. The insert itself takes the position it is given; finding the one
    // that fits the date is left to LocateDate.
    const qsizetype place =
        DateLookups::LocateDate(third.date, doc.ArrExpenses, QDate::currentDate());
    EXPECT_EQ(place, 3);
    EXPECT_EQ(EntryLines::insert(doc, third, place, title, false), 3);
    EXPECT_EQ(items(), (QStringList {u"front"_s, u"first"_s, u"second"_s, u"third"_s, u"ninth"_s}));
    expectSummaryRecalculated(doc);
}

TEST_F(EntryLinesInsert, ExtendsTheFinancialYearsEitherWay)
{
    const QString years = doc.FinYearList;
    // The years are separated by commas, so no comma means a single year.
    ASSERT_EQ(years.count(u','), 0);
    // Before the first year every year moves: the summary is recalculated,
    // the new entry counted once.
    EntryLines::insert(doc, expense(QDate(2022, 7, 4), u"early"_s, u"5"_s), 0, title, false);
    // Two commas are three years: the entry of 2022 also brings in 2023, although nothing is dated
    // there, so that the list has no gap.
    EXPECT_EQ(doc.FinYearList.count(u','), 2);
    EXPECT_TRUE(doc.FinYearList.startsWith(u"2022"_s));
    EXPECT_TRUE(doc.FinYearList.endsWith(years));
    expectSummaryRecalculated(doc);
    const QString three = doc.FinYearList;
    EntryLines::insert(doc, expense(QDate(2025, 2, 4), u"late"_s, u"6"_s), -1, title, false);
    // A later year is added at the end and leaves the existing ones where they were.
    EXPECT_EQ(doc.FinYearList.count(u','), 3);
    EXPECT_TRUE(doc.FinYearList.startsWith(three));
    expectSummaryRecalculated(doc);
}

// The last argument decides whether the insert is recorded. Only the recorded entry disappears on
// undo; "quiet" stays.
TEST_F(EntryLinesInsert, RecordsOneItemWhenAsked)
{
    doc.openUndoGroup(title);
    EntryLines::insert(doc, expense(QDate(2024, 3, 2), u"quiet"_s, u"1"_s), -1, title, false);
    EXPECT_TRUE(doc.undoHistory().UndoItems().back()->UndoItem_Array.empty());
    const EntryRecord kept = expense(QDate(2024, 3, 2), u"kept"_s, u"1"_s);
    // Position 3 is in front of "quiet", which the first insert put behind the three original
    // entries.
    EntryLines::insert(doc, kept, 3, title, true);
    const auto &recorded = doc.undoHistory().UndoItems().back()->UndoItem_Array;
    ASSERT_EQ(recorded.size(), 1u);
    const auto *item = dynamic_cast<const Undo_Entry *>(recorded.front().get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->NewEntryCSV, kept);
    // An empty old record marks the item as an addition, with nothing to put back on undo.
    EXPECT_EQ(item->OldEntryCSV, EntryRecord());
    EXPECT_EQ(item->Task, title);

    ASSERT_TRUE(UndoReplay::undo(doc));
    EXPECT_EQ(items(), (QStringList {u"first"_s, u"second"_s, u"ninth"_s, u"quiet"_s}));
}

// The group opened for the item takes its name from the task text passed in.
TEST_F(EntryLinesInsert, WithoutAnOpenGroupOpensOneForItsItem)
{
    ASSERT_TRUE(doc.undoHistory().UndoItems().empty());
    const QString fillIn = UndoNames::fillInTask();
    EntryLines::insert(doc, expense(QDate(2024, 3, 5), u"filled"_s, u"1"_s), -1, fillIn, true);
    ASSERT_EQ(doc.undoHistory().UndoItems().size(), 1u);
    EXPECT_EQ(doc.undoHistory().UndoItems().back()->Name, fillIn);
    ASSERT_TRUE(UndoReplay::undo(doc));
    EXPECT_EQ(items(), (QStringList {u"first"_s, u"second"_s, u"ninth"_s}));
    expectSummaryRecalculated(doc);
}

// Two ways to fail: a tag for which there is no list to insert into, and position 7 in a list of
// three. Each returns -1 and makes one report.
TEST_F(EntryLinesInsert, AFailureIsReportedWithoutQuittingAndChangesNothing)
{
    ReportLog reports;
    const QStringList before = texts(doc.ArrExpenses);
    EntryRecord wish = expense(QDate(2024, 3, 2), u"wish"_s, u"1"_s);
    wish.tag = u"WISH"_s;
    EXPECT_EQ(EntryLines::insert(doc, wish, -1, title, true), -1);
    EXPECT_EQ(EntryLines::insert(doc, expense(QDate(2024, 3, 2), u"far"_s, u"1"_s), 7, title, true),
              -1);
    const QList<ReportLog::Report> taken = reports.take();
    ASSERT_EQ(taken.size(), 2);
    for (const ReportLog::Report &report : taken) {
        EXPECT_EQ(report.where, u"InsertEntry Method"_s);
        EXPECT_EQ(report.severity, 1);
    }
    EXPECT_EQ(texts(doc.ArrExpenses), before);
    // Recording was asked for in both calls, yet not even an empty group may be left behind, or
    // undo would offer a step that does nothing.
    EXPECT_TRUE(doc.undoHistory().UndoItems().empty());
    expectSummaryRecalculated(doc);
}

} // namespace
