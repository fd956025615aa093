/*
 * Checks how the financial years follow from the entries' dates and the start month, and what has
 * to move with them: month tables, year labels, view states and summary cells. The tests mostly
 * set up a budget, put entries in through store, which leaves the years rebuilt, and read
 * FinYearList, TotalMonths and the Selection lists. View states count months from 1 across all the
 * years, twelve to a year, while cells go by a year index from 0. A year added or dropped in front
 * therefore renumbers both, and one at the end renumbers neither.
 */
#include "YearSummaryTestSupport.h"

#include "ReportLog.h"
#include "TestFiles.h"

#include "core/document/DocumentSettings.h"
#include "core/document/FinYearMenu.h"
#include "core/document/YearSummary.h"
#include "core/yearsummary/SummaryCommands.h"

namespace {

// The earliest and latest entry dates for one start month, with the comma-joined year labels they
// must give.
struct SpanCase
{
    int startMonth;
    QDate first;
    QDate last;
    QString list;
};

// GoogleTest finds this through the argument's type, so it has to stay in the namespace of
// SpanCase. A failing case is then named by its month and dates.
void PrintTo(const SpanCase &c, std::ostream *out)
{
    *out << "start " << c.startMonth << ", " << c.first.toString(Qt::ISODate).toStdString()
         << " to " << c.last.toString(Qt::ISODate).toStdString();
}

class FinancialYearSpan : public testing::TestWithParam<SpanCase>
{
};

TEST_P(FinancialYearSpan, CoversTheEntriesWithoutGaps)
{
    const SpanCase &c = GetParam();
    Document doc;
    setUpBudget(doc, c.startMonth);
    // The entries of three lists, the earliest and latest in different ones.
    store(
        doc,
        {{1, entry(u"INC"_s, c.last, u"Salary"_s, u"5"_s)},
         {0, entry(u"EXP"_s, c.first, u"Food"_s, u"1"_s)},
         {2,
          entry(u"BANK"_s, c.first.addDays((c.first.daysTo(c.last)) / 2), u"Savings"_s, u"2"_s)}});
    EXPECT_EQ(doc.FinYearList, c.list);
    // The labels are joined by commas, so three labels have two commas and make 36 months.
    EXPECT_EQ(doc.TotalMonths, 12 * (c.list.count(u',') + 1));
    // Positions start at 1, so each list is one longer than the number of months.
    for (const QStringList *states :
         {&doc.Selection_Expenses, &doc.Selection_Income, &doc.Selection_BankAccount})
        EXPECT_EQ(states->size(), doc.TotalMonths + 1);
    EXPECT_EQ(doc.popups.YrSum_YearPopupMenu.count(), c.list.count(u',') + 1);
}

// The dates sit on the edges of years. With an April start, 31 March 2024 still belongs to 2023 -
// 2024 and 1 April 2025 already to 2025 - 2026. In the July case the middle entry falls on 9 May
// 2011, so 2011 - 2012 has no entry and must be listed all the same. The stored labels name two
// years even when the year starts in January.
INSTANTIATE_TEST_SUITE_P(
    StartMonths, FinancialYearSpan,
    testing::Values(SpanCase {1, QDate(2009, 1, 1), QDate(2011, 12, 31),
                              u"2009 - 2010,2010 - 2011,2011 - 2012"_s},
                    SpanCase {1, QDate(2010, 6, 5), QDate(2010, 6, 5), u"2010 - 2011"_s},
                    SpanCase {4, QDate(2024, 4, 1), QDate(2025, 3, 31), u"2024 - 2025"_s},
                    SpanCase {4, QDate(2024, 3, 31), QDate(2025, 4, 1),
                              u"2023 - 2024,2024 - 2025,2025 - 2026"_s},
                    SpanCase {7, QDate(2010, 3, 15), QDate(2012, 7, 2),
                              u"2009 - 2010,2010 - 2011,2011 - 2012,2012 - 2013"_s},
                    SpanCase {12, QDate(2010, 11, 30), QDate(2011, 12, 1),
                              u"2009 - 2010,2010 - 2011,2011 - 2012"_s},
                    SpanCase {12, QDate(2010, 12, 1), QDate(2011, 11, 30), u"2010 - 2011"_s}));

TEST(MonthTables, FollowTheStartMonth)
{
    // Index 0 is a filler, so that positions 1 to 12 can be used as indexes directly. From July,
    // position 1 is month 7 and position 7 is month 1.
    EXPECT_EQ(FinancialYears::monthNumbers(1),
              (QList<int> {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(FinancialYears::monthNumbers(7),
              (QList<int> {0, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(FinancialYears::monthNumbers(12),
              (QList<int> {0, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    Document doc;
    doc.GenerateFinYear(7);
    EXPECT_EQ(doc.MonthList.size(), 13);
    EXPECT_EQ(doc.MonthList.at(1), u"July"_s);
    EXPECT_EQ(doc.MonthList.at(12), u"June"_s);
}

TEST(YearLabels, AreOneFormForTheStartMonthAndReadInEither)
{
    // A January start shows the first year alone, any other start shown here the pair, whichever
    // form comes in. Text that is neither a year nor a year with its successor, such as 2026 -
    // 2030, comes back unchanged.
    const struct
    {
        const char *year;
        int startMonth;
        const char *shown;
    } cases[] = {
        {"2026 - 2027", 1, "2026"},
        {"2026", 1, "2026"},
        {"2026 - 2027", 7, "2026 - 2027"},
        {"2026", 7, "2026 - 2027"},
        {"-1", 1, "-1"},
        {"Compare Years", 7, "Compare Years"},
        {"2026 - 2030", 1, "2026 - 2030"},
        {"20x6", 1, "20x6"},
        {"", 1, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FinancialYears::shownLabel(QString::fromLatin1(c.year), c.startMonth),
                  QString::fromLatin1(c.shown))
            << c.year << " from month " << c.startMonth;

    const QString list = u"2024 - 2025,2025 - 2026,2026 - 2027"_s;
    EXPECT_EQ(FinancialYears::shownLabels(list, 1),
              (QStringList {u"2024"_s, u"2025"_s, u"2026"_s}));
    EXPECT_EQ(FinancialYears::shownLabels(list, 4), FinancialYears::labels(list));
    // A label is found by its first year in either form. So 2026 is at 2, although it also ends
    // the label at 1, and 2027 begins no label and gives -1.
    EXPECT_EQ(FinancialYears::yearIndexOf(list, u"2026"_s), 2);
    EXPECT_EQ(FinancialYears::yearIndexOf(list, u"2026 - 2027"_s), 2);
    EXPECT_EQ(FinancialYears::yearIndexOf(list, u"2024"_s), 0);
    EXPECT_EQ(FinancialYears::yearIndexOf(list, u"2027"_s), -1);
    EXPECT_EQ(FinancialYears::yearIndexOf(list, u"-1"_s), -1);
}

TEST(MonthTables, MonthLookupCountsFromTheYearsFirstMonth)
{
    struct Case
    {
        int start, month, position;
    };
    // The position is the distance from the start month, wrapped at twelve, plus one: March in a
    // year from July is (3 - 7 + 12) + 1 = 9.
    for (const Case &c : {Case {1, 1, 1}, Case {1, 12, 12}, Case {7, 7, 1}, Case {7, 3, 9},
                          Case {7, 6, 12}, Case {12, 12, 1}, Case {12, 11, 12}, Case {4, 3, 12}}) {
        EXPECT_EQ(FinancialYears::monthPosition(c.month, c.start), c.position)
            << "start " << c.start << " month " << c.month;
    }
}

// The stored label and the text the year menu shows differ for a January start, so a case holds
// both.
struct TodayCase
{
    int startMonth;
    QDate today;
    QString list;
    QString yearRow;
};

TEST(NewDocumentYears, AreTheYearOfToday)
{
    // Without entries the day passed in picks the year. From July, 16 March 2027 is still in 2026
    // - 2027, and 1 July 2027 opens the next one.
    for (const TodayCase &c :
         {TodayCase {1, QDate(2026, 12, 16), u"2026 - 2027"_s, u"2026"_s},
          TodayCase {7, QDate(2026, 12, 16), u"2026 - 2027"_s, u"2026 - 2027"_s},
          TodayCase {7, QDate(2027, 3, 16), u"2026 - 2027"_s, u"2026 - 2027"_s},
          TodayCase {7, QDate(2027, 7, 1), u"2027 - 2028"_s, u"2027 - 2028"_s}}) {
        Document doc;
        setUpBudget(doc, c.startMonth);
        FinYearMenu::BuildFinYearMenu(doc, &doc.popups, c.today);
        EXPECT_EQ(doc.FinYearList, c.list) << c.today.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(doc.TotalMonths, 12);
        EXPECT_EQ(doc.popups.Fundbook_YearPopupMenu.text(), c.yearRow);
        EXPECT_EQ(doc.popups.Fundbook_MonthPopupMenu.text(), QLocale().monthName(c.today.month()));
        EXPECT_TRUE(doc.popups.YearChangeAllowed);
        // The cell must exist and hold zero. A missing cell would come back as no value, which is
        // not equal to 0.
        EXPECT_EQ(cell(doc, u"Totals"_s, u"Total Balance"_s, u"Totals"_s, 0, 1), 0);
        EXPECT_EQ(doc.Selection_Expenses.size(), 13);
    }
}

// A budget with July years 2010 - 2011 and 2011 - 2012, one expense in each. The view states are
// marked at the first month of each year and at the last month of all, so that a shift, a lost end
// or a list cut too short shows up in the tests.
class YearsAdded : public testing::Test
{
protected:
    void SetUp() override
    {
        setUpBudget(doc, 7);
        store(doc,
              {{0, entry(u"EXP"_s, QDate(2010, 8, 1), u"Food"_s, u"1"_s)},
               {0, entry(u"EXP"_s, QDate(2011, 8, 1), u"Food"_s, u"1"_s)}});
        doc.Selection_Expenses[1] = u"first month"_s;
        doc.Selection_Expenses[13] = u"second year"_s;
        doc.Selection_Income[24] = u"last month"_s;
    }

    // Counts the years with at least one row in the table, whatever the row's value, so it also
    // serves after a recalculation.
    int zeroCellYears() const
    {
        QSqlQuery query(doc.db->database());
        query.exec(u"SELECT count(DISTINCT Year) FROM YrSum"_s);
        query.next();
        return query.value(0).toInt();
    }

    Document doc;
};

TEST_F(YearsAdded, OneYearInFrontMovesEveryViewStateByTwelve)
{
    ASSERT_EQ(doc.FinYearList, u"2010 - 2011,2011 - 2012"_s);
    store(doc, {{0, entry(u"EXP"_s, QDate(2010, 1, 5), u"Food"_s, u"1"_s)}});
    EXPECT_EQ(doc.FinYearList, u"2009 - 2010,2010 - 2011,2011 - 2012"_s);
    EXPECT_EQ(doc.TotalMonths, 36);
    EXPECT_EQ(doc.Selection_Expenses.size(), 37);
    // The state moves with its month: August 2010's year is now second, so 1 becomes 13, 13
    // becomes 25 and 24 becomes 36. The new year's own positions start out empty.
    EXPECT_EQ(doc.Selection_Expenses.at(13), u"first month"_s);
    EXPECT_EQ(doc.Selection_Expenses.at(25), u"second year"_s);
    EXPECT_EQ(doc.Selection_Income.at(36), u"last month"_s);
    EXPECT_TRUE(doc.Selection_Expenses.at(1).isEmpty());
    // No zero cells for the year in front: the caller recalculates.
    EXPECT_EQ(zeroCellYears(), 2);
}

TEST_F(YearsAdded, SeveralYearsInFrontKeepTheListsLongEnough)
{
    store(doc, {{1, entry(u"INC"_s, QDate(2007, 9, 5), u"Salary"_s, u"1"_s)}});
    EXPECT_EQ(doc.FinYearList, u"2007 - 2008,2008 - 2009,2009 - 2010,2010 - 2011,2011 - 2012"_s);
    for (const QStringList *states :
         {&doc.Selection_Expenses, &doc.Selection_Income, &doc.Selection_BankAccount})
        EXPECT_EQ(states->size(), doc.TotalMonths + 1);
    // 5 September 2007 lies three years before the old first year, so the shift is 36: 1 becomes
    // 37, 13 becomes 49 and 24 becomes 60, the last position of a list of 61.
    EXPECT_EQ(doc.Selection_Expenses.at(37), u"first month"_s);
    EXPECT_EQ(doc.Selection_Expenses.at(49), u"second year"_s);
    EXPECT_EQ(doc.Selection_Income.at(60), u"last month"_s);
}

TEST_F(YearsAdded, YearsAfterTheLastGetZeroCellsOnce)
{
    // This is the first day of 2013 - 2014. The year between has no entry, yet it is added too and
    // gets its cells.
    store(doc, {{2, entry(u"BANK"_s, QDate(2013, 7, 1), u"Savings"_s, u"1"_s)}});
    EXPECT_EQ(doc.FinYearList, u"2010 - 2011,2011 - 2012,2012 - 2013,2013 - 2014"_s);
    EXPECT_EQ(doc.TotalMonths, 48);
    EXPECT_EQ(doc.Selection_Expenses.size(), 49);
    // Years added at the end leave the earlier positions alone.
    EXPECT_EQ(doc.Selection_Expenses.at(13), u"second year"_s);
    EXPECT_EQ(zeroCellYears(), 4);
    EXPECT_EQ(cell(doc, u"Payment"_s, u"Cash"_s, u"Payment"_s, 3, 12), 0);
    // A second build over the same entries must not insert the zero cells again. The rows stay
    // equal and no key is held twice.
    const QStringList before = summaryRows(doc);
    doc.BuildFinYearMenu();
    EXPECT_EQ(summaryRows(doc), before);
    EXPECT_TRUE(doubledKeys(doc).isEmpty());
}

// An entry inside the years leaves them as they are; deleting the entries of
// the last year takes it away, as a rebuild does.
TEST_F(YearsAdded, AnEntryInsideTheYearsKeepsThemAndDeletesBringBackTheSpan)
{
    const QString years = doc.FinYearList;
    SummaryCommands::recalculate(doc, false);
    doc.insertEntryByDate(0, entry(u"EXP"_s, QDate(2011, 2, 1), u"Food"_s, u"2"_s));
    EXPECT_EQ(doc.FinYearList, years);
    EXPECT_EQ(doc.TotalMonths, 24);
    // Removed from the back, so that index 1 still means the 1 February entry on the next line.
    // The first removal empties 2011 - 2012, the second leaves one expense in 2010 - 2011.
    doc.removeEntry(0, 2);
    doc.removeEntry(0, 1);
    EXPECT_EQ(doc.FinYearList, u"2010 - 2011"_s);
    EXPECT_EQ(doc.TotalMonths, 12);
    EXPECT_EQ(zeroCellYears(), 1);
    doc.insertEntryByDate(0, entry(u"EXP"_s, QDate(2010, 9, 1), u"Food"_s, u"3"_s));
    EXPECT_EQ(doc.FinYearList, u"2010 - 2011"_s);
    EXPECT_EQ(doc.TotalMonths, 12);
}

// Financial years from July, 2010-2011 to 2012-2013: an expense of 1 on
// 1 August 2010 and 2012, an income of 20 on 5 March 2012; view states in
// the first month and the second year.
void setUpThreeYears(Document &d)
{
    setUpBudget(d, 7);
    store(d,
          {{0, entry(u"EXP"_s, QDate(2010, 8, 1), u"Food"_s, u"1"_s)},
           {0, entry(u"EXP"_s, QDate(2012, 8, 1), u"Food"_s, u"1"_s)},
           {1, entry(u"INC"_s, QDate(2012, 3, 5), u"Salary"_s, u"20"_s)}});
    SummaryCommands::recalculate(d, false);
    // Set after store, because position 13 exists only once there is more than one year.
    d.Selection_Expenses[1] = u"first month"_s;
    d.Selection_Expenses[13] = u"second year"_s;
}

// The last entry of the first or the last financial year leaves: the year
// goes with its cells and view states, the others keep theirs under their
// years, and the document is what saving and reopening it gives.
TEST_F(YearsAdded, TheLastEntryOfAnEndYearTakesTheYearAwayAsReopeningDoes)
{
    struct Case
    {
        QDate date;
        QString years;
        QString firstMonthState; // Selection_Expenses at 1 afterwards
        int incomeYear; // the year index the income's cells stand under afterwards
    };
    // Without August 2010 the year 2011 - 2012 becomes index 0: its state moves from 13 to 1 and
    // the income's cells from year 1 to year 0. Without August 2012 the indexes in front stay as
    // they were.
    const Case cases[] = {
        {QDate(2010, 8, 1), u"2011 - 2012,2012 - 2013"_s, u"second year"_s, 0},
        {QDate(2012, 8, 1), u"2010 - 2011,2011 - 2012"_s, u"first month"_s, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        Document d;
        setUpThreeYears(d);
        d.removeEntry(0, d.findEntry(0, entry(u"EXP"_s, c.date, u"Food"_s, u"1"_s)));
        EXPECT_EQ(d.FinYearList, c.years);
        EXPECT_EQ(d.Selection_Expenses.size(), 25);
        EXPECT_EQ(d.Selection_Expenses.at(1), c.firstMonthState);
        // The month is the position within the financial year, so March is 9. Amounts are held in
        // ten-thousandths: 20 is 200000.
        EXPECT_EQ(cell(d, u"Home"_s, u"Salary"_s, u"Income"_s, c.incomeYear, 9), 200000);
        // Two years are left, with indexes 0 and 1, so index 2 must have no cell at all, not even
        // a zero one.
        EXPECT_EQ(cell(d, u"Home"_s, u"Salary"_s, u"Income"_s, 2, 9), std::nullopt);

        TempFolder folder;
        const QString path = folder.filePath(u"budget.fdl"_s);
        ASSERT_TRUE(d.SaveDocument(path));
        Document reopened;
        DocumentSettings settings;
        settings.FinYearStarts = 7;
        ASSERT_TRUE(reopened.LoadFile(path, settings));
        // The month tables come before the menu here, since the start month decides which years
        // the entries span.
        reopened.GenerateFinYear(7);
        reopened.BuildFinYearMenu();
        EXPECT_EQ(reopened.FinYearList, d.FinYearList);
        EXPECT_EQ(summaryRows(reopened), summaryRows(d));
        // The rows were compared once as they came from the file. Comparing them again after a
        // recalculation shows that the saved cells were also the right ones for the entries.
        SummaryCommands::recalculate(reopened, false);
        EXPECT_EQ(summaryRows(reopened), summaryRows(d));
    }
}

// The last entry of the first year leaves, so the years shrink at both ends
// and the kept ones are renumbered; when that recalculation fails, nothing of
// the shrinking is done: the years, their view states and every total stay.
TEST_F(YearsAdded, AFailedRecalculationOfShrinkingYearsLosesNoTotal)
{
    Document d;
    setUpThreeYears(d);
    const QString years = d.FinYearList;
    const QStringList states = d.Selection_Expenses;
    // Only the recalculation empties the first year's January cells.
    QSqlQuery refuse(d.db->database());
    // The trigger aborts the statement that deletes such a cell. Being temporary, it belongs to
    // this one connection, so it has to be made on the document's own database.
    ASSERT_TRUE(refuse.exec(u"CREATE TEMP TRIGGER refuse BEFORE DELETE ON YrSum "
                            "WHEN OLD.Year = 0 AND OLD.Month = 1 "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END"_s));
    ReportLog log;

    d.removeEntry(0, 0);
    const QList<ReportLog::Report> reports = log.take();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.constFirst().where, u"CalcSummary Method"_s);
    EXPECT_EQ(d.FinYearList, years);
    EXPECT_EQ(d.TotalMonths, 36);
    EXPECT_EQ(d.Selection_Expenses, states);
    // August 2012 is still under year index 2. Had the years been renumbered, it would stand under
    // 1.
    EXPECT_EQ(cell(d, u"Home"_s, u"Food"_s, u"Expenses"_s, 2, 2), 10000);
    EXPECT_EQ(cell(d, u"Home"_s, u"Salary"_s, u"Income"_s, 1, 9), 200000);
    // What the summary holds is the entries' own, over the years kept.
    const QStringList kept = summaryRows(d);
    ASSERT_TRUE(refuse.exec(u"DROP TRIGGER refuse"_s));
    // The kept rows equal a fresh calculation over the same three years, so the removed expense
    // has left the summary although the shrinking did not happen.
    YearSummary::CalcSummary(d, false);
    EXPECT_EQ(summaryRows(d), kept);

    // The next change shrinks them.
    d.insertEntryByDate(1, entry(u"INC"_s, QDate(2012, 3, 6), u"Salary"_s, u"1"_s));
    // An entry inside a kept year is enough to start the shrinking again. The income now stands
    // under year 0 with 20 + 1 = 210000, and the August 2012 expense under year 1.
    EXPECT_EQ(d.FinYearList, u"2011 - 2012,2012 - 2013"_s);
    EXPECT_EQ(cell(d, u"Home"_s, u"Food"_s, u"Expenses"_s, 1, 2), 10000);
    EXPECT_EQ(cell(d, u"Home"_s, u"Salary"_s, u"Income"_s, 0, 9), 210000);
    EXPECT_TRUE(log.take().isEmpty());
}

TEST_F(YearsAdded, EntriesOnlyInAnEarlierYearResizeWithoutShifting)
{
    Document single;
    setUpBudget(single, 7);
    FinYearMenu::BuildFinYearMenu(single, &single.popups, QDate(2026, 12, 16));
    single.Selection_Expenses[3] = u"kept"_s;
    // Appended straight to the list, so the years stay at 2026 - 2027 until the menu is built
    // below.
    single.ArrExpenses.append(entry(u"EXP"_s, QDate(2020, 8, 1), u"Food"_s, u"1"_s));
    single.BuildFinYearMenu();
    EXPECT_EQ(single.FinYearList, u"2020 - 2021"_s);
    EXPECT_EQ(single.Selection_Expenses.size(), 13);
    // The new year starts six years earlier, but one year has replaced one year. A shift by 72
    // positions would have pushed the state out of the list.
    EXPECT_EQ(single.Selection_Expenses.at(3), u"kept"_s);
}

TEST_F(YearsAdded, StatesReadFromAFileStayAtTheirPositions)
{
    // As a load finds it: the set-up's one year, the file's states and rows.
    Document loaded;
    setUpBudget(loaded, 7);
    FinYearMenu::BuildFinYearMenu(loaded, &loaded.popups, QDate(2026, 12, 16));
    // These states already cover two years, 25 positions, while the document still has the single
    // year of its set-up.
    loaded.Selection_Expenses = QStringList {QString(), u"first month"_s};
    loaded.Selection_Expenses.resize(25);
    loaded.Selection_Expenses[24] = u"last month"_s;
    loaded.ArrExpenses.append(entry(u"EXP"_s, QDate(2010, 8, 1), u"Food"_s, u"1"_s));
    loaded.ArrExpenses.append(entry(u"EXP"_s, QDate(2011, 8, 1), u"Food"_s, u"1"_s));
    // AsLoaded marks the states as already standing where the file's years need them. The first
    // year moves back from 2026 to 2010 here, and the states must not be shifted for it; lists
    // that are too short are still filled up, as the income's 25 shows.
    FinYearMenu::BuildFinYearMenu(loaded, &loaded.popups, QDate(2026, 12, 16),
                                  FinYearMenu::ViewStates::AsLoaded);
    EXPECT_EQ(loaded.FinYearList, u"2010 - 2011,2011 - 2012"_s);
    EXPECT_EQ(loaded.Selection_Expenses.at(1), u"first month"_s);
    EXPECT_EQ(loaded.Selection_Expenses.at(24), u"last month"_s);
    EXPECT_EQ(loaded.Selection_Income.size(), 25);
    EXPECT_EQ(cell(loaded, u"Home"_s, u"Food"_s, u"Expenses"_s, 1, 12), 0);
}

} // namespace
