#include "../undo/UndoTestSupport.h"
#include "AutoItemTestSupport.h"
#include "SettledDay.h"

#include "ReportLog.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/autoitems/DateRangeDialogState.h"
#include "core/autoitems/ScheduledFillIn.h"
#include "core/document/UndoHistory.h"
#include "core/entryeditor/EntryEditorState.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

#include "core/undo/UndoNames.h"
#include "core/undo/UndoReplay.h"
#include "core/yearsummary/SummaryCommands.h"

#include <QSqlQuery>

#include <utility>

namespace {

// A scheduled item: type, category, item, amount, tax and frequency code with
// the given schedule fields (position, text); group Home, payment Cash.
ScheduledRecord item(const QString &type, const QString &category, const QString &name,
                     const QString &amount, const QString &tax, const QString &code,
                     const QList<std::pair<int, QString>> &schedule = {})
{
    return scheduledItem(QList<std::pair<int, QString>> {{1, type},
                                                         {3, category},
                                                         {4, name},
                                                         {5, amount},
                                                         {6, tax},
                                                         {7, u"Home"_s},
                                                         {8, u"Cash"_s},
                                                         {9, code}}
                         + schedule);
}

ScheduledRecord monthly(const QString &type, const QString &category, const QString &name,
                        const QString &amount, const QString &day)
{
    return item(type, category, name, amount, QString(), u"2"_s, {{17, day}});
}

ScheduledRecord daily(const QString &type, const QString &category, const QString &name)
{
    ScheduledRecord record = item(type, category, name, u"1.50"_s, u"0.15"_s, u"0"_s);
    for (int position = 10; position <= 16; ++position)
        record.fields[position - 1] = u"true"_s;
    return record;
}

// A filled-in entry as its record text.
QString filled(const QString &tag, const QDate &day, const QString &category, const QString &name,
               const QString &amount, const QString &tax)
{
    EntryRecord e = entry(tag, day, category, amount, tax, u"Home"_s, u"Cash"_s);
    e.item = name;
    e.sourceCode = u"1"_s;
    return e.toRecordText();
}

// A budget with an expense and an income in 2023, saved.
void setUpSaved(Document &doc)
{
    setUpBudget(doc, 1);
    doc.TaxRate = 0.1;
    store(doc,
          {{0, entry(u"EXP"_s, QDate(2023, 3, 15), u"Fuel"_s, u"40"_s)},
           {1, entry(u"INC"_s, QDate(2023, 2, 1), u"Salary"_s, u"900"_s)}});
    SummaryCommands::recalculate(doc, false);
    doc.setUnsaved(false);
}

// The summary rows of one year index.
QStringList rowsOfYear(const QStringList &rows, int year)
{
    QStringList ofYear;
    for (const QString &row : rows) {
        if (row.split(u'|').at(3).toInt() == year)
            ofYear.append(row);
    }
    return ofYear;
}

class FillIn : public ::testing::Test
{
protected:
    void SetUp() override { setUpSaved(doc); }

    void expectNothingRecorded()
    {
        EXPECT_TRUE(doc.undoHistory().UndoItems().empty());
        EXPECT_FALSE(doc.unsaved());
        EXPECT_EQ(doc.ArrExpenses.size(), 1);
        EXPECT_EQ(doc.ArrIncome.size(), 1);
        EXPECT_TRUE(doc.ArrBank.isEmpty());
    }

    Document doc;
    const QDate day {2023, 3, 15};
};

TEST_F(FillIn, ItemsDueOnADayBecomeOneUndoGroupThatOneUndoRemoves)
{
    const QStringList expensesBefore = texts(doc.ArrExpenses);
    const QStringList summaryBefore = summaryRows(doc);
    doc.ArrAutoItems = {monthly(u"Expenses"_s, u"Food"_s, u"Market"_s, u"25.5"_s, u"15"_s),
                        monthly(u"Income"_s, u"Salary"_s, u"Pay"_s, u"2000"_s, u"15"_s),
                        monthly(u"Bank Account"_s, u"Savings"_s, u"Deposit"_s, u"100"_s, u"15"_s),
                        monthly(u"Expenses"_s, u"Food"_s, u"Never"_s, u"1"_s, u"16"_s)};

    EXPECT_EQ(ScheduledFillIn::fillIn(doc, day, day), 3);

    // After the entry of its own day that was there.
    EXPECT_EQ(texts(doc.ArrExpenses),
              expensesBefore
                  + QStringList {filled(u"EXP"_s, day, u"Food"_s, u"Market"_s, u"25.5"_s, u""_s)});
    EXPECT_EQ(doc.ArrIncome.last().toRecordText(),
              filled(u"INC"_s, day, u"Salary"_s, u"Pay"_s, u"2000"_s, u""_s));
    EXPECT_EQ(texts(doc.ArrBank),
              QStringList {filled(u"BANK"_s, day, u"Savings"_s, u"Deposit"_s, u"100"_s, u""_s)});
    expectSummaryRecalculated(doc);
    EXPECT_TRUE(doc.unsaved());
    const auto &groups = doc.undoHistory().UndoItems();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.front()->Name, u"Fill In Scheduled Entry"_s);
    EXPECT_EQ(groups.front()->UndoItem_Array.size(), 3u);

    ASSERT_TRUE(UndoReplay::undo(doc));
    EXPECT_EQ(texts(doc.ArrExpenses), expensesBefore);
    EXPECT_EQ(doc.ArrIncome.size(), 1);
    EXPECT_TRUE(doc.ArrBank.isEmpty());
    EXPECT_EQ(summaryRows(doc), summaryBefore);
    ASSERT_TRUE(UndoReplay::redo(doc));
    EXPECT_EQ(doc.ArrExpenses.size(), 2);
    EXPECT_EQ(doc.ArrBank.size(), 1);
}

TEST_F(FillIn, DaysAscendingAndItemsInListOrderWithinADay)
{
    doc.ArrAutoItems = {monthly(u"Expenses"_s, u"Food"_s, u"Second"_s, u"2"_s, u"16"_s),
                        daily(u"Expenses"_s, u"Fuel"_s, u"Daily"_s),
                        monthly(u"Expenses"_s, u"Food"_s, u"First"_s, u"1"_s, u"14"_s)};

    EXPECT_EQ(ScheduledFillIn::fillIn(doc, QDate(2023, 3, 14), QDate(2023, 3, 16)), 5);

    const QDate d14(2023, 3, 14), d16(2023, 3, 16);
    EXPECT_EQ(texts(doc.ArrExpenses),
              (QStringList {filled(u"EXP"_s, d14, u"Fuel"_s, u"Daily"_s, u"1.50"_s, u"0.15"_s),
                            filled(u"EXP"_s, d14, u"Food"_s, u"First"_s, u"1"_s, u""_s),
                            entry(u"EXP"_s, day, u"Fuel"_s, u"40"_s).toRecordText(),
                            filled(u"EXP"_s, day, u"Fuel"_s, u"Daily"_s, u"1.50"_s, u"0.15"_s),
                            filled(u"EXP"_s, d16, u"Food"_s, u"Second"_s, u"2"_s, u""_s),
                            filled(u"EXP"_s, d16, u"Fuel"_s, u"Daily"_s, u"1.50"_s, u"0.15"_s)}));
    EXPECT_EQ(doc.undoHistory().UndoItems().size(), 1u);
    expectSummaryRecalculated(doc);
}

// Codes "2" and "3" carry a total forward: their tax is computed from the
// amount for an expense that asks for it, and empty otherwise.
TEST_F(FillIn, CarriedForwardItemsTakeTheTaxOfTheirAmount)
{
    struct Case
    {
        QString type;
        QString amount;
        QString tax;
        QString code;
        QString calculate;
        QString expectedTax;
    };
    const QList<Case> cases {
        {u"Expenses"_s, u"110"_s, u"3"_s, u"3"_s, u"true"_s, u"10.00"_s},
        {u"Expenses"_s, u"5"_s, u""_s, u"2"_s, u"true"_s, u".45"_s},
        // A refund's tax goes back with it.
        {u"Expenses"_s, u"-110"_s, u""_s, u"3"_s, u"true"_s, u"-10.00"_s},
        {u"Expenses"_s, u""_s, u""_s, u"3"_s, u"true"_s, u".00"_s},
        {u"Expenses"_s, u"0"_s, u""_s, u"3"_s, u"true"_s, u".00"_s},
        {u"Expenses"_s, u"110"_s, u"3"_s, u"3"_s, u"false"_s, u""_s},
        {u"Income"_s, u"110"_s, u"3"_s, u"3"_s, u"true"_s, u""_s},
        // Other codes keep the stored tax.
        {u"Expenses"_s, u"110"_s, u"3"_s, u"1"_s, u"true"_s, u"3"_s},
    };
    const QDate monthEnd(2023, 3, 31); // a Friday
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code.toStdString() + " " + c.type.toStdString() + " "
                     + c.calculate.toStdString() + " " + c.amount.toStdString());
        doc.ArrAutoItems = {item(c.type, u"Food"_s, u"Carried"_s, c.amount, c.tax, c.code,
                                 {{12, c.calculate}, {16, u"0"_s}, {17, u"31"_s}})};
        ASSERT_EQ(ScheduledFillIn::fillIn(doc, monthEnd, monthEnd), 1);
        const EntryList &list = c.type == u"Income" ? doc.ArrIncome : doc.ArrExpenses;
        EXPECT_EQ(list.last().tax.text(), c.expectedTax);
        EXPECT_EQ(list.last().amount.text(), c.amount);
    }
}

TEST_F(FillIn, NothingFilledInRecordsNothing)
{
    doc.ArrAutoItems = {monthly(u"Expenses"_s, u"Food"_s, u"Market"_s, u"25"_s, u"15"_s)};
    EXPECT_EQ(ScheduledFillIn::fillIn(doc, QDate(2023, 3, 16), QDate(2023, 3, 15)), 0);
    EXPECT_EQ(ScheduledFillIn::fillIn(doc, QDate(2023, 3, 16), QDate(2023, 4, 14)), 0);
    expectNothingRecorded();
}

// A range reaching past the dates a budget holds fills in the days it holds
// and says that the others were left out; a range within them says nothing.
TEST_F(FillIn, KeepsToTheDatesABudgetHoldsAndSaysWhenTheRangeLeftThem)
{
    const struct
    {
        QDate from;
        QDate to;
        QList<QDate> filled;
        bool told;
    } cases[] = {
        {QDate(2199, 12, 30), QDate(2200, 1, 2), {QDate(2199, 12, 30), QDate(2199, 12, 31)}, true},
        {QDate(1899, 12, 30), QDate(1900, 1, 2), {QDate(1900, 1, 1), QDate(1900, 1, 2)}, true},
        {QDate(2200, 1, 1), QDate(2200, 1, 3), {}, true},
        {QDate(2199, 12, 31), QDate(2199, 12, 31), {QDate(2199, 12, 31)}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.from.toString(Qt::ISODate).toStdString());
        Document d;
        setUpSaved(d);
        // Due on 1 and 2 January and 30 and 31 December only.
        d.ArrAutoItems = {monthly(u"Expenses"_s, u"Food"_s, u"Turn"_s, u"1"_s, u"1"_s),
                          monthly(u"Expenses"_s, u"Food"_s, u"Turn"_s, u"1"_s, u"2"_s),
                          monthly(u"Expenses"_s, u"Food"_s, u"Turn"_s, u"1"_s, u"30"_s),
                          monthly(u"Expenses"_s, u"Food"_s, u"Turn"_s, u"1"_s, u"31"_s)};
        ScriptedPrompter prompter;
        if (c.told)
            prompter.answerAlert(1);
        EXPECT_EQ(ScheduledFillIn::fillIn(d, c.from, c.to), int(c.filled.size()));
        QList<QDate> dates;
        for (const EntryRecord &e : d.ArrExpenses) {
            if (e.item == u"Turn")
                dates << e.date;
        }
        EXPECT_EQ(dates, c.filled);
        ASSERT_EQ(prompter.alerts().size(), c.told ? 1 : 0);
        if (c.told) {
            EXPECT_EQ(prompter.alerts().constFirst().message,
                      App_Locales::kAlertFillInBudgetDates());
        }
        EXPECT_TRUE(prompter.finished());
        expectSummaryRecalculated(d);
    }
}

// Items from files and imports may hold anything: one whose schedule cannot
// be read, or whose type names no list, is reported once and never filled in.
TEST_F(FillIn, UnreadableItemsAreReportedOnceAndSkipped)
{
    ReportLog reports;
    ScheduledRecord cutShort = daily(u"Expenses"_s, u"Food"_s, u"Cut"_s);
    cutShort.fields.resize(12);
    doc.ArrAutoItems = {daily(u"Wishes"_s, u"Food"_s, u"Wish"_s),
                        item(u"Expenses"_s, u"Food"_s, u"Odd start"_s, u"1"_s, QString(), u"4"_s,
                             {{15, u"31,4,2023"_s}, {16, u"2"_s}}),
                        cutShort};

    EXPECT_EQ(ScheduledFillIn::fillIn(doc, QDate(2023, 3, 1), QDate(2023, 5, 31)), 0);

    expectNothingRecorded();
    const QList<ReportLog::Report> taken = reports.take();
    ASSERT_EQ(taken.size(), 3);
    // In the order the first day meets them: the first item falls due and
    // names no list, the other two cannot be read.
    EXPECT_EQ(taken.at(0).where, u"InsertAutoItems Method"_s);
    EXPECT_TRUE(taken.at(0).error.contains(u"Wishes"_s));
    EXPECT_EQ(taken.at(1).where, u"InsertItems_Decipher Method"_s);
    EXPECT_TRUE(taken.at(1).error.contains(u"Odd start"_s));
    EXPECT_EQ(taken.at(2).where, u"InsertItems_Decipher Method"_s);
    EXPECT_TRUE(taken.at(2).error.contains(u"Cut"_s));

    // A readable item among them is filled in all the same, and the ones
    // reported are not reported again while the document is open.
    doc.ArrAutoItems.append(monthly(u"Expenses"_s, u"Food"_s, u"Market"_s, u"25"_s, u"15"_s));
    EXPECT_EQ(ScheduledFillIn::fillIn(doc, QDate(2023, 3, 1), QDate(2023, 5, 31)), 3);
    EXPECT_TRUE(reports.take().isEmpty());
    EXPECT_EQ(ScheduledFillIn::fillIn(doc, QDate(2023, 6, 1), QDate(2023, 6, 30)), 1);
    EXPECT_TRUE(reports.take().isEmpty());

    // Opened again, the document tells of them once more.
    TempFolder folder;
    const QString path = folder.filePath(u"budget.fdl"_s);
    ASSERT_TRUE(doc.SaveDocument(path));
    ASSERT_TRUE(doc.LoadFile(path, {}));
    ScheduledFillIn::fillIn(doc, QDate(2023, 7, 1), QDate(2023, 7, 31));
    EXPECT_FALSE(reports.take().isEmpty());
    ScheduledFillIn::fillIn(doc, QDate(2023, 8, 1), QDate(2023, 8, 31));
    EXPECT_TRUE(reports.take().isEmpty());
}

TEST_F(FillIn, EntriesBeforeTheFirstFinancialYearRebuildTheSummary)
{
    ASSERT_TRUE(doc.FinYearList.startsWith(u"2023"_s));
    doc.ArrAutoItems = {monthly(u"Expenses"_s, u"Food"_s, u"Market"_s, u"25"_s, u"15"_s)};
    EXPECT_EQ(ScheduledFillIn::fillIn(doc, QDate(2021, 11, 1), QDate(2022, 1, 31)), 3);
    EXPECT_TRUE(doc.FinYearList.startsWith(u"2021"_s)) << doc.FinYearList.toStdString();
    expectSummaryRecalculated(doc);
    ASSERT_TRUE(UndoReplay::undo(doc));
    EXPECT_EQ(doc.ArrExpenses.size(), 1);
    expectSummaryRecalculated(doc);
}

// Entries in the last year and in years after it: the new years come with
// every cell and their totals, also when cells of years dropped earlier are
// still there, and Undo and Redo keep the summary equal to a recalculation.
TEST(FillInNewYears, EntriesAfterTheLastFinancialYearGiveTheNewYearsTheirTotals)
{
    const QList<std::pair<const char *, bool>> cases {{"new years", false},
                                                      {"cells of dropped years left", true}};
    for (const auto &[name, dropped] : cases) {
        SCOPED_TRACE(name);
        Document doc;
        setUpSaved(doc);
        if (dropped) {
            // Cells of 2024 and 2025 beyond the list, as a file saved with
            // years its entries no longer reach brings them.
            WorkingQueries::addEmptyYears(doc.db->database(), 1, 2);
            ASSERT_EQ(doc.FinYearList, u"2023 - 2024"_s);
            ASSERT_EQ(WorkingQueries::summaryYearsHeld(doc.db->database()), 3);
        }
        doc.ArrAutoItems = {
            monthly(u"Expenses"_s, u"Food"_s, u"Market"_s, u"25.55"_s, u"3"_s),
            monthly(u"Income"_s, u"Salary"_s, u"Pay"_s, u"2000"_s, u"28"_s),
            monthly(u"Bank Account"_s, u"Savings"_s, u"Deposit"_s, u"100"_s, u"1"_s),
            monthly(u"Expenses"_s, u"Unfiled"_s, u"No rows"_s, u"9"_s, u"9"_s),
            daily(u"Expenses"_s, u"Fuel"_s, u"Daily"_s)};
        const QStringList before = summaryRows(doc);

        EXPECT_EQ(ScheduledFillIn::fillIn(doc, QDate(2023, 12, 1), QDate(2026, 2, 28)),
                  27 * 4 + 821);
        EXPECT_EQ(doc.FinYearList, u"2023 - 2024,2024 - 2025,2025 - 2026,2026 - 2027"_s);
        expectSummaryRecalculated(doc);
        EXPECT_TRUE(doubledKeys(doc).isEmpty());
        EXPECT_EQ(cell(doc, u"Home"_s, u"Food"_s, u"Expenses"_s, 2, 7), 25'5500);
        // Market, the expense without category rows, 28 days of Daily, Pay.
        EXPECT_EQ(cell(doc, u"Payment"_s, u"Cash"_s, u"Payment"_s, 3, 2), 2076'5500);
        const QStringList filledIn = summaryRows(doc);

        ASSERT_TRUE(UndoReplay::undo(doc));
        expectSummaryRecalculated(doc);
        EXPECT_EQ(rowsOfYear(summaryRows(doc), 0), rowsOfYear(before, 0));
        ASSERT_TRUE(UndoReplay::redo(doc));
        EXPECT_EQ(summaryRows(doc), filledIn);
        expectSummaryRecalculated(doc);
    }
}

// A write of the new years' cells that fails is taken back and reported; the
// years then get zero cells that the entries' moves fill, so no total is lost
// or counted twice.
TEST(FillInNewYears, AFailedWriteOfTheNewYearsLosesNoTotal)
{
    Document doc;
    setUpSaved(doc);
    doc.ArrAutoItems = {monthly(u"Expenses"_s, u"Food"_s, u"Market"_s, u"25.55"_s, u"3"_s)};
    QSqlQuery refuse(doc.db->database());
    // The write of the new years is refused where it holds a year whose
    // totals it has written; the zero January cells that hold the years go
    // in before any total, and the moves' months after them.
    ASSERT_TRUE(refuse.exec(u"CREATE TRIGGER refuse AFTER INSERT ON YrSum WHEN NEW.Grp = 'Totals' "
                            "AND NEW.Tot = 0 AND NEW.Month = 1 AND EXISTS (SELECT 1 FROM YrSum "
                            "WHERE Year = NEW.Year AND Tot <> 0) "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END"_s));
    ReportLog log;

    EXPECT_EQ(ScheduledFillIn::fillIn(doc, QDate(2023, 12, 1), QDate(2026, 2, 28)), 27);
    const QList<ReportLog::Report> reports = log.take();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.constFirst().where, u"Temp_addYrSum Method"_s);

    ASSERT_TRUE(refuse.exec(u"DROP TRIGGER refuse"_s));
    expectSummaryRecalculated(doc);
    EXPECT_TRUE(doubledKeys(doc).isEmpty());
    EXPECT_EQ(cell(doc, u"Home"_s, u"Food"_s, u"Expenses"_s, 2, 7), 25'5500);
}

// Tools > Fill In Scheduled Entry... proposes the day after the last entry
// to the end of the last financial year, and fills in the range chosen.
TEST_F(FillIn, TheToolsCommandFillsInTheRangeChosenInTheDialog)
{
    doc.ArrAutoItems = {monthly(u"Expenses"_s, u"Food"_s, u"Market"_s, u"25"_s, u"15"_s)};
    // Financial years from January: "2025 - 2026" is the calendar year 2025.
    const int lastYear = doc.FinYearList.section(u',', -1).left(4).toInt();
    ScriptedPrompter prompter;
    prompter
        .answerDateSelector([lastYear](DateRangeDialogState &dialog) {
            EXPECT_EQ(dialog.start(), QDate(2023, 3, 16));
            EXPECT_EQ(dialog.end(), QDate(lastYear, 12, 31));
            dialog.setEnd(QDate(2023, 6, 15));
            dialog.pressOk();
        })
        .answerDateSelector([](DateRangeDialogState &dialog) { dialog.pressCancel(); });

    EXPECT_TRUE(ScheduledFillIn::chooseRangeAndFillIn(doc));
    ASSERT_EQ(doc.ArrExpenses.size(), 4);
    EXPECT_EQ(doc.ArrExpenses.last().date, QDate(2023, 6, 15));
    EXPECT_EQ(prompter.dateSelectorTitles().value(0), u"Choose start and end dates"_s);

    EXPECT_FALSE(ScheduledFillIn::chooseRangeAndFillIn(doc));
    EXPECT_EQ(doc.ArrExpenses.size(), 4);
    EXPECT_EQ(doc.undoHistory().UndoItems().size(), 1u);
}

// With confirmation each entry is shown in the entry editor first; what is
// confirmed is stored like an added entry, all in the run's one group.
TEST_F(FillIn, ConfirmShowsEachEntryAndMayDeclineOne)
{
    doc.ArrAutoItems = {monthly(u"Expenses"_s, u"Food"_s, u"Market"_s, u"25.5"_s, u"15"_s),
                        monthly(u"Income"_s, u"Salary"_s, u"Pay"_s, u"2000"_s, u"15"_s),
                        monthly(u"Bank Account"_s, u"Savings"_s, u"Deposit"_s, u"100"_s, u"15"_s)};
    ScriptedPrompter prompter;
    prompter
        .answerEntryEditor([this](EntryEditorState &e) {
            EXPECT_TRUE(e.AddEdit_Entry());
            EXPECT_TRUE(e.isConfirm());
            EXPECT_EQ(e.controls().date, day);
            EXPECT_EQ(e.controls().name, u"Market"_s);
            e.setAmount(u"30"_s);
            ASSERT_TRUE(e.pressOk());
        })
        .answerEntryEditor([](EntryEditorState &e) { e.pressCancel(); })
        .answerEntryEditor([](EntryEditorState &e) {
            EXPECT_EQ(e.controls().TypeMenu.chosen, 2);
            ASSERT_TRUE(e.pressOk());
        });

    EXPECT_EQ(ScheduledFillIn::fillIn(doc, day, day, true), 2);

    EXPECT_EQ(prompter.entryEditorTitles(),
              (QStringList {u"Confirm Scheduled Entry (Expenses)"_s,
                            u"Confirm Scheduled Entry (Income)"_s,
                            u"Confirm Scheduled Entry (Bank Account)"_s}));
    ASSERT_EQ(doc.ArrExpenses.size(), 2);
    const EntryRecord &market = doc.ArrExpenses.last();
    EXPECT_EQ(market.item, u"Market"_s);
    EXPECT_EQ(market.amount.value(), Money::fromText(u"30"_s).value());
    EXPECT_EQ(market.sourceCode, QString()); // stored as one the user added
    EXPECT_EQ(doc.ArrIncome.size(), 1);
    ASSERT_EQ(doc.ArrBank.size(), 1);
    EXPECT_EQ(doc.ArrBank.at(0).item, u"Deposit"_s);
    EXPECT_EQ(doc.ArrBank.at(0).date, day);
    expectSummaryRecalculated(doc);
    EXPECT_TRUE(doc.unsaved());

    const auto &groups = doc.undoHistory().UndoItems();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.front()->Name, u"Fill In Scheduled Entry"_s);
    ASSERT_EQ(groups.front()->UndoItem_Array.size(), 2u);
    EXPECT_EQ(groups.front()->UndoItem_Array.front()->Task, u"Add Entry (Expenses)"_s);
    EXPECT_EQ(groups.front()->UndoItem_Array.back()->Task, u"Add Entry (Bank Account)"_s);
    ASSERT_TRUE(UndoReplay::undo(doc));
    EXPECT_EQ(doc.ArrExpenses.size(), 1);
    EXPECT_TRUE(doc.ArrBank.isEmpty());
    expectSummaryRecalculated(doc);
}

// Stopping (Escape or the close box of the confirm window) ends the whole
// run there: no window for the items still due, what was confirmed before
// stays, in the run's one group, and a decline before it changes nothing.
TEST_F(FillIn, StoppingAConfirmEndsTheRunAndKeepsWhatWasConfirmed)
{
    const struct
    {
        const char *name;
        int stopAt; // the window that stops
        qsizetype kept;
    } cases[] = {
        {"at the first window", 0, 0},
        {"after a confirm and a decline", 2, 1},
        {"at the last window", 3, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Document run;
        setUpSaved(run);
        // Due on the 15th of four months.
        run.ArrAutoItems = {monthly(u"Expenses"_s, u"Food"_s, u"Market"_s, u"25"_s, u"15"_s)};
        ScriptedPrompter prompter;
        for (int window = 0; window <= c.stopAt; ++window)
            prompter.answerEntryEditor([window, &c](EntryEditorState &e) {
                if (window == c.stopAt)
                    e.pressStop();
                else if (window == 1)
                    e.pressCancel();
                else
                    ASSERT_TRUE(e.pressOk());
            });

        const int stored =
            ScheduledFillIn::fillIn(run, QDate(2023, 4, 1), QDate(2023, 7, 31), true);

        EXPECT_EQ(prompter.entryEditorTitles().size(), c.stopAt + 1) << "no window after the stop";
        EXPECT_EQ(stored, c.kept);
        EXPECT_EQ(run.ArrExpenses.size(), 1 + c.kept);
        const auto &groups = run.undoHistory().UndoItems();
        EXPECT_EQ(run.unsaved(), c.kept > 0);
        if (c.kept == 0) {
            EXPECT_TRUE(groups.empty());
            continue;
        }
        ASSERT_EQ(groups.size(), 1u);
        EXPECT_EQ(groups.front()->Name, u"Fill In Scheduled Entry"_s);
        // The entries and the stop, which the next fill-in starts from.
        EXPECT_EQ(qsizetype(groups.front()->UndoItem_Array.size()), c.kept + 1);
        expectSummaryRecalculated(run);
        ASSERT_TRUE(UndoReplay::undo(run));
        EXPECT_EQ(run.ArrExpenses.size(), 1);
        expectSummaryRecalculated(run);
    }
}

// Stop is the confirm window's own: elsewhere Escape and the close box cancel.
TEST_F(FillIn, StopIsCancelOutsideTheConfirmWindow)
{
    EntryEditorState confirm(App_Locales::kLabelConfirmAutoItem() + u" (Expenses)"_s, {}, doc,
                             nullptr);
    EXPECT_EQ(confirm.controls().stopNote, App_Locales::kLabelConfirmStops());
    confirm.pressStop();
    EXPECT_TRUE(confirm.isClosed());
    EXPECT_TRUE(confirm.isStopped());

    EntryEditorState add(Locales::RemoveSpecialChars(App_Locales::kMenuEditAddEntryText())
                             + u" (Expenses)"_s,
                         {}, doc, nullptr);
    EXPECT_TRUE(add.controls().stopNote.isEmpty());
    add.pressStop();
    EXPECT_TRUE(add.isClosed());
    EXPECT_FALSE(add.isStopped());
    EXPECT_TRUE(add.ReturnArray().isEmpty());
}

TEST_F(FillIn, DecliningEverythingRecordsNothing)
{
    doc.ArrAutoItems = {monthly(u"Expenses"_s, u"Food"_s, u"Market"_s, u"25"_s, u"15"_s)};
    ScriptedPrompter prompter;
    for (int i = 0; i < 3; ++i)
        prompter.answerEntryEditor([](EntryEditorState &e) { e.pressCancel(); });
    EXPECT_EQ(ScheduledFillIn::fillIn(doc, QDate(2023, 3, 16), QDate(2023, 6, 15), true), 0);
    EXPECT_EQ(prompter.entryEditorTitles().size(), 3);
    expectNothingRecorded();
}

// The date-range dialog's box asks for confirmation.
TEST_F(FillIn, TheToolsCommandConfirmsWhenTheDialogAsks)
{
    doc.ArrAutoItems = {monthly(u"Expenses"_s, u"Food"_s, u"Market"_s, u"25"_s, u"15"_s)};
    ScriptedPrompter prompter;
    prompter
        .answerDateSelector([](DateRangeDialogState &dialog) {
            dialog.setEnd(QDate(2023, 4, 30));
            dialog.setTicked(true);
            dialog.pressOk();
        })
        .answerEntryEditor([](EntryEditorState &e) { ASSERT_TRUE(e.pressOk()); });
    EXPECT_TRUE(ScheduledFillIn::chooseRangeAndFillIn(doc));
    EXPECT_EQ(prompter.entryEditorTitles(), QStringList {u"Confirm Scheduled Entry (Expenses)"_s});
    ASSERT_EQ(doc.ArrExpenses.size(), 2);
    EXPECT_EQ(doc.ArrExpenses.last().date, QDate(2023, 4, 15));
}

// Opening a document fills in what fell due since its last entry, up to today.
class FillInAtOpen : public ::testing::Test
{
protected:
    // Saves a document whose newest entry is on lastEntry, with one item due
    // every day, and loads it again.
    void saveAndLoad(const QDate &lastEntry, bool fillIn, bool confirm = false)
    {
        {
            Document source;
            setUpBudget(source, 1);
            store(source, {{0, entry(u"EXP"_s, lastEntry, u"Fuel"_s, u"40"_s)}});
            SummaryCommands::recalculate(source, false);
            source.ArrAutoItems = {daily(u"Expenses"_s, u"Food"_s, u"Daily"_s)};
            ASSERT_TRUE(source.SaveDocument(path));
        }
        DocumentSettings settings;
        settings.FillInAutoItems = fillIn;
        settings.FillInAutoItemsConfirm = confirm;
        ASSERT_TRUE(doc.LoadFile(path, settings, nullptr, nullptr, ScheduledFillIn::atOpen));
    }

    TempFolder folder;
    const QString path = folder.filePath(u"budget.fdl"_s);
    // The load fills in up to the day it reads from the clock.
    const QDate today = settledToday();
    Document doc;
};

TEST_F(FillInAtOpen, FillsInTheDaysAfterTheNewestEntry)
{
    saveAndLoad(today.addDays(-2), true);
    ASSERT_EQ(doc.ArrExpenses.size(), 3);
    EXPECT_EQ(doc.ArrExpenses.at(1).date, today.addDays(-1));
    EXPECT_EQ(doc.ArrExpenses.at(2).date, today);
    EXPECT_EQ(doc.ArrExpenses.at(2).sourceCode, u"1"_s);
    EXPECT_TRUE(doc.unsaved());
    ASSERT_EQ(doc.undoHistory().UndoItems().size(), 1u);
    EXPECT_EQ(doc.undoHistory().UndoItems().front()->Name, UndoNames::fillInTask());
    expectSummaryRecalculated(doc);
}

TEST_F(FillInAtOpen, ConfirmsEachEntryWhenThePreferenceAsks)
{
    ScriptedPrompter prompter;
    prompter.answerEntryEditor([](EntryEditorState &e) { e.pressCancel(); })
        .answerEntryEditor([](EntryEditorState &e) { ASSERT_TRUE(e.pressOk()); });
    saveAndLoad(today.addDays(-2), true, true);
    EXPECT_EQ(prompter.entryEditorTitles().size(), 2);
    ASSERT_EQ(doc.ArrExpenses.size(), 2);
    EXPECT_EQ(doc.ArrExpenses.at(1).date, today);
    EXPECT_EQ(doc.ArrExpenses.at(1).sourceCode, QString());
    ASSERT_EQ(doc.undoHistory().UndoItems().size(), 1u);
    EXPECT_EQ(doc.undoHistory().UndoItems().front()->Name, UndoNames::fillInTask());
    expectSummaryRecalculated(doc);
}

TEST_F(FillInAtOpen, NewestEntryTodayFillsInNothing)
{
    saveAndLoad(today, true);
    EXPECT_EQ(doc.ArrExpenses.size(), 1);
    EXPECT_FALSE(doc.unsaved());
    EXPECT_TRUE(doc.undoHistory().UndoItems().empty());
}

TEST_F(FillInAtOpen, NothingWhenThePreferenceIsOff)
{
    saveAndLoad(today.addDays(-5), false);
    EXPECT_EQ(doc.ArrExpenses.size(), 1);
    EXPECT_FALSE(doc.unsaved());
    EXPECT_TRUE(doc.undoHistory().UndoItems().empty());
}

} // namespace
