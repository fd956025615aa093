/*
 * Checks that the yearly summary comes out the same by whichever route it is reached: a full
 * recalculation, one move per entry, or changes made in place. The larger tests generate the same
 * budget twice from a fixed seed, take one route on each, and compare all summary rows as text.
 * Others refuse a write in the database, follow the progress display, or add entries to selected
 * parts of the summary only. Entries put straight into a list do not reach the summary until a
 * recalculation or a single move brings them in.
 */
#include "YearSummaryTestSupport.h"

#include "RecordingDisplay.h"
#include "ReportLog.h"

#include "core/document/YearSummary.h"
#include "core/yearsummary/SummaryCommands.h"

#include <algorithm>
#include <functional>
#include <random>

namespace {

// A deterministic budget of n entries over about three financial years from
// July 2008, with names that have summary rows and a few that do not.
void generate(Document &doc, int n, const QStringList &groups = {u"Home"_s, u"Car"_s})
{
    setUpBudget(doc, 7, groups);
    // The seed is fixed because tests compare documents from separate calls. The same count and
    // groups must give the same entries, so adding or reordering a draw changes all the data after
    // it.
    std::mt19937 random(20240615);
    const QStringList expenses = {u"Food"_s, u"Fuel"_s, u"Unfiled"_s};
    const QStringList payments = {u"Card"_s, u"Cash"_s, u"Cheque"_s};
    const QDate first(2008, 7, 3);
    for (int i = 0; i < n; ++i) {
        const int list = int(random() % 3);
        // The latest possible day is 1089 days after 3 July 2008, which is 27 June 2011. That is
        // still inside the third July year, so there are never more than three.
        const QDate date = first.addDays(qint64(random() % 1090));
        const QString amount = QStringLiteral("%1.%2").arg(random() % 900).arg(random() % 100);
        const QString tax = QStringLiteral("0.%1").arg(random() % 100, 2, 10, QLatin1Char('0'));
        const QString group = groups.at(qsizetype(random() % groups.size()));
        const QString payment = payments.at(random() % 3);
        const EntryRecord e = list == 0
            ? entry(u"EXP"_s, date, expenses.at(random() % 3), amount, tax, group, payment)
            : list == 1 ? entry(u"INC"_s, date, u"Salary"_s, amount, tax, group, payment)
                        : entry(u"BANK"_s, date, u"Savings"_s, amount, tax, group, payment);
        listOf(doc, list).insertByDate(e);
    }
    // The entries went into the lists directly, so the years are built once here, after the last
    // of them.
    doc.BuildFinYearMenu();
}

TEST(FullRecalculation, EqualsTheSingleMovesAndRepeatsTheSame)
{
    Document full;
    generate(full, 600);
    ASSERT_EQ(full.FinYearList, u"2008 - 2009,2009 - 2010,2010 - 2011"_s);
    // Cleared first, so that the check below shows the recalculation itself marking the document.
    full.setUnsaved(false);
    SummaryCommands::recalculate(full, false);
    EXPECT_TRUE(full.unsaved());
    const QStringList once = summaryRows(full);

    Document single;
    generate(single, 600);
    // The single moves add to what a cell holds, so this side has to start from the bare zero
    // cells of its three years.
    WorkingQueries::resetSummaryYears(single.db->database(), 3);
    for (int list = 0; list < 3; ++list) {
        for (const EntryRecord &e : listOf(single, list))
            YearSummary::CalcItemYrSummary(single, e, list, true);
    }
    EXPECT_EQ(summaryRows(single), once);
    // The three years held by the January cells of the group Totals' five
    // total lines.
    const auto januaries = std::count_if(once.cbegin(), once.cend(), [](const QString &row) {
        return row.startsWith(u"Totals|"_s) && row.section(u'|', 4, 4) == u"1"_s;
    });
    EXPECT_EQ(januaries, 5 * 3);
    EXPECT_TRUE(doubledKeys(full).isEmpty());

    SummaryCommands::recalculate(full, true);
    EXPECT_EQ(summaryRows(full), once);

    // Taking every entry away again leaves nothing but zero cells.
    for (int list = 0; list < 3; ++list) {
        for (const EntryRecord &e : listOf(single, list))
            YearSummary::CalcItemYrSummary(single, e, list, false);
    }
    // The emptied full summary is the reference for what the single document must have left after
    // every add was taken back.
    WorkingQueries::resetSummaryYears(full.db->database(), 3);
    EXPECT_EQ(summaryRows(single), summaryRows(full));
}

// A summary of hundreds of rows (the grid holds its rows in blocks) is the
// one the entries' single moves make.
TEST(FullRecalculation, EqualsTheSingleMovesOverHundredsOfRows)
{
    QStringList groups;
    for (int i = 0; i < 150; ++i)
        groups.append(u"Group %1"_s.arg(i));
    Document full;
    generate(full, 4000, groups);
    SummaryCommands::recalculate(full, false);
    const QStringList once = summaryRows(full);
    // Past a thousand rows: 150 groups of five total lines and their categories.
    QSet<QString> rows;
    // The first three fields of a row's text name its group, category and type. Months and years
    // of one line therefore count as one row of the grid.
    for (const QString &row : once)
        rows.insert(row.section(u'|', 0, 2));
    // Makes sure the data is large enough for what the test is about. With fewer rows the
    // comparison would pass without covering it.
    ASSERT_GT(rows.size(), 1000);

    Document single;
    generate(single, 4000, groups);
    WorkingQueries::resetSummaryYears(single.db->database(), 3);
    for (int list = 0; list < 3; ++list) {
        for (const EntryRecord &e : listOf(single, list))
            YearSummary::CalcItemYrSummary(single, e, list, true);
    }
    EXPECT_EQ(summaryRows(single), once);
}

// Entries read from a file share their texts; entries made one by one each
// have their own. Both give the same summary, also past thousands of distinct
// copies and with the tags in any letter case.
TEST(FullRecalculation, GivesTheSameCellsWhetherEntriesShareTheirTextsOrNot)
{
    // Built from the characters, so the result has storage of its own. Copying a QString normally
    // would share the storage instead.
    const auto own = [](const QString &text) {
        return QString(text.constData(), text.size());
    };
    Document shared;
    Document separate;
    generate(shared, 600);
    generate(separate, 600);
    for (int list = 0; list < 3; ++list) {
        QList<EntryRecord> same;
        QList<EntryRecord> copies;
        // Eight rounds of 600 entries on top of the 600 generated make 5400 in each document.
        // Every second round also puts the tag in lower case on the separate side.
        for (int round = 0; round < 8; ++round) {
            for (const EntryRecord &e : listOf(shared, list)) {
                same.append(e);
                EntryRecord copy = e;
                copy.tag = round % 2 == 0 ? own(e.tag) : e.tag.toLower();
                copy.group = own(e.group);
                copy.category = own(e.category);
                copy.payment = own(e.payment);
                copies.append(copy);
            }
        }
        // Inserted after the loops, because the rounds above read this same list.
        listOf(shared, list).insertAllByDate(same);
        listOf(separate, list).insertAllByDate(copies);
    }
    ASSERT_GT(separate.ArrExpenses.size() + separate.ArrIncome.size() + separate.ArrBank.size(),
              5000);
    SummaryCommands::recalculate(shared, false);
    SummaryCommands::recalculate(separate, false);
    EXPECT_EQ(summaryRows(separate), summaryRows(shared));
    // Two empty summaries would be equal as well, so one cell is checked to hold something.
    EXPECT_NE(cell(shared, u"Payment"_s, u"Card"_s, u"Payment"_s, 1, 1), 0);
}

// A recalculation whose cells the database refuses part-way is reported once
// and leaves the summary as it was, not emptied.
TEST(FullRecalculation, ARefusedWriteLeavesTheSummaryAsItWas)
{
    Document doc;
    generate(doc, 300);
    SummaryCommands::recalculate(doc, false);
    const QStringList before = summaryRows(doc);
    ASSERT_FALSE(before.isEmpty());
    // This goes into the list alone. A recalculation that went through would change the Food
    // cells, so unchanged rows mean that it was undone.
    listOf(doc, 0).insertByDate(entry(u"EXP"_s, QDate(2009, 3, 4), u"Food"_s, u"7"_s));
    QSqlQuery refuse(doc.db->database());
    // Cells of the second year alone are refused, so cells of another year can be written before
    // the failure. The abort takes back just its own statement, and the recalculation has to take
    // back the rest.
    ASSERT_TRUE(refuse.exec(u"CREATE TRIGGER refuse BEFORE INSERT ON YrSum WHEN NEW.Year = 1 "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END"_s));
    ReportLog log;

    SummaryCommands::recalculate(doc, false);
    const QList<ReportLog::Report> reports = log.take();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.constFirst().where, u"CalcSummary Method"_s);
    EXPECT_EQ(summaryRows(doc), before);
}

TEST(FullRecalculation, WithoutEntriesLeavesTheZeroCellsOfEveryYear)
{
    Document doc;
    setUpBudget(doc, 4);
    store(doc,
          {{0, entry(u"EXP"_s, QDate(2020, 4, 1), u"Food"_s, u"5"_s)},
           {0, entry(u"EXP"_s, QDate(2021, 4, 1), u"Food"_s, u"5"_s)}});
    // Clearing the list directly leaves the two years in place, and the recalculation keeps both.
    doc.ArrExpenses.clear();
    SummaryCommands::recalculate(doc, false);
    const QStringList rows = summaryRows(doc);
    // Both years held by the group Totals' zero January cells, and no other
    // cell.
    EXPECT_EQ(rows.size(), 5 * 2);
    for (const QString &row : rows)
        EXPECT_TRUE(row.startsWith(u"Totals|"_s) && row.endsWith(u"|1|0"_s)) << row.toStdString();
    // Counted in the table as well, so that the result does not rest on summaryRows alone.
    QSqlQuery stored(doc.db->database());
    ASSERT_TRUE(stored.exec(u"SELECT count(*) FROM YrSum"_s) && stored.next());
    EXPECT_EQ(stored.value(0).toLongLong(), rows.size());
}

TEST(FullRecalculation, ReportsItsStepsThroughTheProgressDisplay)
{
    Document doc;
    setUpBudget(doc, 1);
    QList<std::pair<int, EntryRecord>> entries;
    for (int i = 0; i < 25; ++i)
        entries.append({1, entry(u"INC"_s, QDate(2020, 1, 1).addDays(i), u"Salary"_s, u"1"_s)});
    store(doc, entries);

    // Made after store, so it records the recalculation's calls and not the set-up's.
    RecordingDisplay display;
    SummaryCommands::recalculate(doc, true);
    QStringList details;
    int ticks = 0;
    for (const RecordingDisplay::Call &call : display.calls) {
        // A refresh brings the text of a new step. Updates that stand at the maximum are left out
        // of the tick count.
        if (call.kind == u"refresh")
            details.append(call.state.detail);
        else if (call.kind == u"update" && call.state.value != call.state.maximum)
            ++ticks;
    }
    // The document has income entries only, yet the steps for expenses and bank accounts are
    // announced too.
    EXPECT_EQ(details,
              (QStringList {u"Removing old summary data..."_s, u"Updating with Expenses..."_s,
                            u"Updating with Income..."_s, u"Updating with Bank Accounts..."_s}));
    EXPECT_EQ(display.calls.first().state.message, u"Recalculating the Yearly Summary..."_s);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(display.kinds().last(), u"close"_s);
    // The last call closes the display, so the one before it holds the final value shown.
    EXPECT_EQ(display.calls.at(display.calls.size() - 2).state.value, 22);

    // Without progress nothing shows, and the result is the same.
    const QStringList shown = summaryRows(doc);
    display.calls.clear();
    SummaryCommands::recalculate(doc, false);
    EXPECT_TRUE(display.calls.isEmpty());
    EXPECT_EQ(summaryRows(doc), shown);
}

// One expense of 0 gives the document its year 2020 without moving a total. The rows are then
// recorded, and each test hands the merged entries to addEntries without putting them into a list,
// so a differing row comes from that call.
class PartialRecalculation : public testing::Test
{
protected:
    void SetUp() override
    {
        setUpBudget(doc, 1);
        store(doc, {{0, entry(u"EXP"_s, QDate(2020, 1, 1), u"Food"_s, u"0"_s)}});
        SummaryCommands::recalculate(doc, false);
        before = summaryRows(doc);
    }

    // The types of the rows that changed.
    QSet<QString> changedTypes() const
    {
        // Rows are compared as whole texts, so a cell with a new value counts as a new row. A row
        // that disappeared would not be noticed here.
        QSet<QString> types;
        for (const QString &row : summaryRows(doc)) {
            if (!before.contains(row))
                types.insert(row.section(u'|', 2, 2));
        }
        return types;
    }

    // Each entry has a month of its own, February to May, so the month of a changed cell tells
    // which entry moved it. WISH belongs to none of the three lists.
    const QList<EntryRecord> merged = {
        entry(u"EXP"_s, QDate(2020, 2, 1), u"Fuel"_s, u"10"_s, u"1"_s, u"Car"_s, u"Cash"_s),
        entry(u"INC"_s, QDate(2020, 3, 1), u"Salary"_s, u"20"_s, u"2"_s, u"Car"_s, u"Cash"_s),
        entry(u"BANK"_s, QDate(2020, 4, 1), u"Savings"_s, u"30"_s, u"3"_s, u"Car"_s, u"Cash"_s),
        entry(u"WISH"_s, QDate(2020, 5, 1), u"Fuel"_s, u"40"_s, u"4"_s, u"Car"_s, u"Cash"_s)};
    Document doc;
    QStringList before;
};

TEST_F(PartialRecalculation, ACategoryMergeTouchesCategoryRowsOnly)
{
    RecordingDisplay display;
    doc.setUnsaved(false);
    // Only the category part is switched on, so the Payment and Totals rows must stay as recorded.
    SummaryCommands::addEntries(
        doc, true, merged,
        {.categoryRow = true, .paymentRow = false, .grandTotals = false, .groupTotals = false});
    EXPECT_EQ(changedTypes(), (QSet<QString> {u"Expenses"_s, u"Income"_s, u"Accounts"_s}));
    // The cell takes the amount 10 as 100000; the tax of 1 does not enter it.
    EXPECT_EQ(cell(doc, u"Car"_s, u"Fuel"_s, u"Expenses"_s, 0, 2), 100000);
    EXPECT_EQ(cell(doc, u"Car"_s, u"Savings"_s, u"Accounts"_s, 0, 4), 300000);
    // The entry of no known list is skipped.
    EXPECT_EQ(cell(doc, u"Car"_s, u"Fuel"_s, u"Expenses"_s, 0, 5), 0);
    EXPECT_EQ(display.calls.first().state.detail, u"Updating Categories..."_s);
    EXPECT_TRUE(doc.unsaved());
}

TEST_F(PartialRecalculation, APaymentMergeIgnoresBankEntries)
{
    RecordingDisplay display;
    SummaryCommands::addEntries(
        doc, true, merged,
        {.categoryRow = false, .paymentRow = true, .grandTotals = false, .groupTotals = false});
    EXPECT_EQ(changedTypes(), QSet<QString> {u"Payment"_s});
    // The expense of 10 in February and the income of 20 in March both count for Cash. The bank
    // entry of April names Cash too, but its cell stays at 0.
    EXPECT_EQ(cell(doc, u"Payment"_s, u"Cash"_s, u"Payment"_s, 0, 2), 100000);
    EXPECT_EQ(cell(doc, u"Payment"_s, u"Cash"_s, u"Payment"_s, 0, 3), 200000);
    EXPECT_EQ(cell(doc, u"Payment"_s, u"Cash"_s, u"Payment"_s, 0, 4), 0);
    EXPECT_EQ(display.calls.first().state.detail, u"Updating Payments..."_s);
}

TEST_F(PartialRecalculation, AGroupMergeMovesCategoriesAndGroupTotals)
{
    SummaryCommands::addEntries(
        doc, false, merged,
        {.categoryRow = true, .paymentRow = false, .grandTotals = false, .groupTotals = true});
    EXPECT_EQ(changedTypes(),
              (QSet<QString> {u"Expenses"_s, u"Income"_s, u"Accounts"_s, u"Totals"_s}));
    // Type Totals covers both the grand totals and a group's own. The grand total of February
    // stays 0, while Car's balance in March takes the income of 20.
    EXPECT_EQ(cell(doc, u"Totals"_s, u"Total Expenses"_s, u"Totals"_s, 0, 2), 0);
    EXPECT_EQ(cell(doc, u"Car"_s, u"Total Balance"_s, u"Totals"_s, 0, 3), 200000);
}

TEST_F(PartialRecalculation, NoEntriesChangeNothingButMarkTheDocument)
{
    doc.setUnsaved(false);
    // The document is marked as changed by the call itself, not by a cell that moved.
    SummaryCommands::addEntries(doc, false, {}, SummaryParts());
    EXPECT_EQ(summaryRows(doc), before);
    EXPECT_TRUE(doc.unsaved());
}

} // namespace

// Entries changed in place at once (a rename, a merge, their undo) move only
// the cells that differ, and leave the summary a full recalculation gives,
// whatever changed: a payment, a category (also to one without a row), a
// group, the amount, the tax, the tag's letter case, or nothing.
TEST(ChangesInPlace, LeaveTheSummaryAFullRecalculationGives)
{
    Document doc;
    generate(doc, 600);
    SummaryCommands::recalculate(doc, false);
    const std::function<void(EntryRecord &)> edits[] = {
        [](EntryRecord &e) { e.payment = e.payment == u"Cash"_s ? u"Card"_s : u"Cash"_s; },
        [](EntryRecord &e) { e.category = e.category == u"Food"_s ? u"Unfiled"_s : u"Food"_s; },
        [](EntryRecord &e) { e.group = e.group == u"Home"_s ? u"Car"_s : u"Home"_s; },
        [](EntryRecord &e) { e.amount = Money::fromText(u"12.34"_s); },
        [](EntryRecord &e) { e.tax = Money::fromText(u"0.99"_s); },
        [](EntryRecord &e) { e.tag = e.tag.toLower(); },
        [](EntryRecord &) {},
        [](EntryRecord &e) {
            e.payment = u"Cheque"_s;
            e.group = u"Car"_s;
        },
    };
    for (int list = 0; list < 3; ++list) {
        QList<std::pair<qsizetype, EntryRecord>> changes;
        for (qsizetype i = 0; i < listOf(doc, list).size(); i += 2) {
            EntryRecord changed = listOf(doc, list).at(i);
            // Every second entry is changed and the eight edits take turns: entry 0 gets the
            // first, entry 2 the second, and entry 16 the first again. No edit touches the date,
            // so the indexes and the date order stay valid.
            edits[size_t(i / 2) % std::size(edits)](changed);
            changes.append({i, changed});
        }
        // All changes of one list go in together, each with the index of the entry it replaces.
        doc.replaceEntries(list, changes);
    }
    // Taken before the recalculation, which would otherwise hide a cell that the changes had moved
    // wrongly.
    const QStringList moved = summaryRows(doc);
    SummaryCommands::recalculate(doc, false);
    EXPECT_EQ(moved, summaryRows(doc));
}
