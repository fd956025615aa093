/*
 * Checks the table of scheduled items and the default widths of the lists' columns. The table
 * tests read cells back from a model over three items, after an explicit load, a new sort or a
 * change signal. The width tests reset stored layouts and look at both the layouts and the grids
 * that receive the widths. The last test takes the texts that widths are measured from and adds
 * names to the database step by step, so its later checks build on earlier inserts. Lists go by
 * number: 0 expenses, 1 income, 2 bank accounts, 4 yearly summary, 5 scheduled items.
 */
#include "core/controls/ColumnWidths.h"
#include "core/controls/GridModel.h"
#include "core/document/CurrencyFormatter.h"
#include "core/document/Document.h"
#include "core/document/ScheduledRecord.h"
#include "core/document/TotalLabels.h"
#include "core/document/WorkingDatabase.h"
#include "core/document/WorkingQueries.h"
#include "core/register/ColumnTexts.h"
#include "core/register/ScheduledItemsModel.h"

#include <QAbstractItemModelTester>
#include <QSqlQuery>

#include <utility>

#include <gtest/gtest.h>

namespace {

// Fills all 17 fields of a record and leaves four to the caller. The list counts from 0 but
// ScheduledRecord::field() from 1, so the name at index 3 is field 4 and the frequency at index 8
// is field 9.
ScheduledRecord item(const QString &name, const QString &amount, const QString &tax,
                     const QString &frequency)
{
    QStringList fields {u"Expenses"_qs, QString(),  u"Food"_qs, name,      amount,    tax,
                        u"Home"_qs,     u"Visa"_qs, frequency,  QString(), QString(), QString(),
                        QString(),      QString(),  u"0"_qs,    u"0"_qs,   u"15"_qs};
    return ScheduledRecord::fromFields(fields);
}

class ScheduledGrid : public testing::Test
{
protected:
    // The model is built before this body runs, and assigning ArrAutoItems emits no signal, so a
    // test has to load the rows itself with AddDataToTable.
    ScheduledGrid()
    {
        doc.InitDocument({});
        // The items differ in what the money cells depend on: a zero tax, a frequency of 2 and a
        // zero amount.
        doc.ArrAutoItems = {item(u"Rent"_qs, u"500"_qs, u"0"_qs, u"1"_qs),
                            item(u"Carried"_qs, u"12"_qs, u"3"_qs, u"2"_qs),
                            item(u"Gym"_qs, u"0"_qs, u"1.5"_qs, u"1"_qs)};
    }
    // Rows and columns count from 1, so the loop includes Rows(); a table without rows gives an
    // empty list.
    QStringList column(int c) const
    {
        QStringList texts;
        for (int r = 1; r <= model.Rows(); ++r)
            texts << model.CellText(c, r);
        return texts;
    }

    // The model works on doc and currency, so both are declared before it and outlive it.
    Document doc;
    CurrencyFormatter currency {QLocale(QLocale::English, QLocale::UnitedStates)};
    ScheduledItemsModel model {doc, currency};
    QAbstractItemModelTester tester {&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(ScheduledGrid, EveryItemInItsOwnOrderWithMoneyCells)
{
    model.AddDataToTable();
    EXPECT_EQ(column(1), (QStringList {u"Rent"_qs, u"Carried"_qs, u"Gym"_qs}));
    EXPECT_EQ(column(5), (QStringList {u"$500.00"_qs, QString(), u"$0.00"_qs}));
    EXPECT_EQ(column(6), (QStringList {QString(), QString(), u"$1.50"_qs}));
    EXPECT_EQ(column(8), (QStringList {u"Home"_qs, u"Home"_qs, u"Home"_qs}));
    EXPECT_FALSE(model.CellText(2, 1).isEmpty());
    EXPECT_EQ(model.column(5).header, u"Amount"_qs);
}

// The sort column counts from 1 and a minus sign reverses it, so -1 sorts the names from Z to A.
// With 0 there is no sort, which brings back the order of ArrAutoItems.
TEST_F(ScheduledGrid, StoredSortAndBackToTheItemsOrder)
{
    doc.AutoItemsLayout.sortColumn = -1;
    model.AddDataToTable();
    EXPECT_EQ(column(1), (QStringList {u"Rent"_qs, u"Gym"_qs, u"Carried"_qs}));
    doc.AutoItemsLayout.sortColumn = 0;
    model.UpdateGridSort();
    EXPECT_EQ(column(1), (QStringList {u"Rent"_qs, u"Carried"_qs, u"Gym"_qs}));
    EXPECT_FALSE(model.SortedBackwardsFlag);
}

// A change of entries does not rebuild this table: after the first signal it still shows 3 rows
// while the list holds 2. The signal for scheduled items brings it down to Carried and Gym.
TEST_F(ScheduledGrid, ChangedScheduledItemsRebuildTheRows)
{
    model.AddDataToTable();
    doc.ArrAutoItems.removeFirst();
    emit doc.changed({DocumentChange::Entries, ListKind::Expenses, {}, {}});
    EXPECT_EQ(model.Rows(), 3);
    emit doc.changed({DocumentChange::ScheduledItems, std::nullopt, {}, {}});
    EXPECT_EQ(column(1), (QStringList {u"Carried"_qs, u"Gym"_qs}));
}

TEST(ColumnWidthsReset, ResetAllGivesTheDefaultsAndAppliesTheTwoGrids)
{
    Document doc;
    doc.InitDocument({});
    doc.ExpensesLayout.widths[1] = 200;
    doc.YearlySummaryLayout.widths[0] = 300;
    doc.ExpensesLayout.sortColumn = -2;
    GridModel yearly(13);
    GridModel scheduled(8);
    const QAbstractItemModelTester yearlyTester(
        &yearly, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QAbstractItemModelTester scheduledTester(
        &scheduled, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // List -1 means all lists. Without a reset the stored widths are kept and handed to the grids.
    // Layout indexes count from 0 and grid columns from 1, so widths[0] = 300 arrives at column 1.
    ColumnWidths::SetupColWidths(doc, -1, false, &yearly, &scheduled);
    EXPECT_EQ(doc.ExpensesLayout.widths[1], 200);
    EXPECT_EQ(yearly.column(1).width, 300);

    // With a reset the defaults replace the stored widths: 80 in the lists, 110 for the summary's
    // first column and 65 for its others. The sort column is no width and keeps its -2.
    ColumnWidths::SetupColWidths(doc, -1, true, &yearly, &scheduled);
    EXPECT_EQ(doc.ExpensesLayout.widths, QList<int>(10, 80));
    EXPECT_EQ(doc.ExpensesLayout.sortColumn, -2);
    EXPECT_EQ(doc.IncomeLayout.widths, QList<int>(9, 80));
    EXPECT_EQ(doc.BankAccountLayout.widths, QList<int>(5, 80));
    EXPECT_EQ(yearly.column(1).width, 110);
    EXPECT_EQ(yearly.column(13).width, 65);
    EXPECT_EQ(scheduled.column(8).width, 80);
    EXPECT_FALSE(doc.unsaved());
}

TEST(ColumnWidthsReset, OneListResetLeavesTheOthersAndTheSavedState)
{
    Document doc;
    doc.InitDocument({});
    doc.IncomeLayout.widths[0] = 99;
    doc.AutoItemsLayout.widths[0] = 99;
    // Set beforehand to show that a reset does not clear the flag; the test above shows that it
    // does not set it either.
    doc.setUnsaved(true);
    ColumnWidths::SetupColWidths(doc, 5, true);
    EXPECT_EQ(doc.IncomeLayout.widths[0], 99);
    EXPECT_EQ(doc.AutoItemsLayout.widths[0], 80);
    EXPECT_TRUE(doc.unsaved());
}

// A reset widens each default to what its column needs and never narrows
// one below the default; only the lists reset are asked about.
TEST(ColumnWidthsReset, EachDefaultIsWidenedToWhatItsColumnNeeds)
{
    Document doc;
    doc.InitDocument({});
    doc.IncomeLayout.widths[0] = 61;
    QList<std::pair<int, int>> asked;
    // The callback gets the list number and a column counted from 1. For the summary, two answers
    // exceed the defaults and 30 lies below them.
    const ColumnWidths::ColumnNeed need = [&](int list, int column) {
        asked.append({list, column});
        return list == 4 ? (column == 1 ? 190 : (column == 9 ? 72 : 30)) : column * 20;
    };
    GridModel yearly(13);
    const QAbstractItemModelTester tester(&yearly,
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    ColumnWidths::SetupColWidths(doc, 4, true, &yearly, nullptr, need);
    // Each width is the larger of default and need: max(110, 190) = 190 for column 1, max(65, 72)
    // = 72 for column 9 and max(65, 30) = 65 elsewhere.
    QList<int> summary(13, 65);
    summary[0] = 190;
    summary[8] = 72;
    EXPECT_EQ(doc.YearlySummaryLayout.widths, summary);
    EXPECT_EQ(yearly.column(1).width, 190);
    EXPECT_EQ(yearly.column(9).width, 72);
    // Thirteen questions match the summary's thirteen columns, so no other list was asked about.
    EXPECT_EQ(asked.size(), 13);
    EXPECT_EQ(doc.IncomeLayout.widths[0], 61) << "a list not reset stays as stored";

    // Without grids the widths are only stored. Columns 1 to 3 need 20, 40 and 60 and stay at 80;
    // from column 5 on the need wins, up to 10 * 20 = 200.
    ColumnWidths::SetupColWidths(doc, 0, true, nullptr, nullptr, need);
    EXPECT_EQ(doc.ExpensesLayout.widths,
              (QList<int> {80, 80, 80, 80, 100, 120, 140, 160, 180, 200}));
}

// The texts a column's default width is measured for: every header of the
// list's columns, the dates of the year in the chosen form for the date
// column, the largest amounts a record holds for money columns, the
// document's names for the name columns, and the yearly summary's row labels
// and month names.
TEST(ColumnTextsOfDefaults, HeadersDatesAmountsAndLabels)
{
    Document doc;
    doc.InitDocument({});
    const CurrencyFormatter currency(QLocale(QLocale::English, QLocale::UnitedStates));
    const QList<ColumnTexts> expenses = DefaultColumnTexts::of(0, doc, 0, currency, 2026);
    ASSERT_EQ(expenses.size(), 10);
    EXPECT_EQ(expenses.at(0).headers, QStringList {u"Date"_qs});
    // One text for each day; 2026 is no leap year.
    EXPECT_EQ(expenses.at(0).cells.size(), 365);
    EXPECT_TRUE(expenses.at(0).cells.contains(u"Wed, Sep 30, 2026"_qs))
        << expenses.at(0).cells.join(u'|').toStdString();
    EXPECT_EQ(expenses.at(4).headers, QStringList {u"Amount"_qs});
    // Both signs are needed because a negative amount is written in parentheses and so is longer.
    EXPECT_EQ(expenses.at(4).cells,
              (QStringList {u"$99,999,999,999,999.99"_qs, u"($99,999,999,999,999.99)"_qs}));
    EXPECT_EQ(expenses.at(5).headers, QStringList {u"Tax"_qs});
    EXPECT_EQ(expenses.at(5).cells, expenses.at(4).cells);
    EXPECT_TRUE(expenses.at(3).cells.isEmpty());
    EXPECT_EQ(DefaultColumnTexts::of(1, doc, 0, currency, 2026).size(), 9);
    EXPECT_EQ(DefaultColumnTexts::of(2, doc, 0, currency, 2026).size(), 5);
    const QList<ColumnTexts> scheduled = DefaultColumnTexts::of(5, doc, 0, currency, 2026);
    ASSERT_EQ(scheduled.size(), 8);
    EXPECT_TRUE(scheduled.at(0).cells.isEmpty());

    const QList<ColumnTexts> summary = DefaultColumnTexts::of(4, doc, 0, currency, 2026);
    ASSERT_EQ(summary.size(), 13);
    // The lines of the group Totals are the bold ones, named without their group.
    for (const QString &total : TotalLabels::shownLabels()) {
        EXPECT_TRUE(summary.at(0).boldCells.contains(total)) << total.toStdString();
        EXPECT_FALSE(summary.at(0).cells.contains(TotalLabels::totalsGroup() + u" - "_qs + total))
            << total.toStdString();
    }
    EXPECT_TRUE(summary.at(0).headers.contains(u"Category"_qs));
    EXPECT_TRUE(summary.at(0).headers.contains(u"Payment"_qs));
    // Column index 0 holds the labels, so a month's index is its number.
    EXPECT_TRUE(summary.at(9).headers.contains(u"September"_qs));
    EXPECT_EQ(summary.at(9).cells, expenses.at(4).cells);
    // A group's five total lines and the payments are among the labels.
    WorkingQueries::addGroupTotalLabels(doc.db->database(), u"Household"_qs);
    // This query object runs every insert below, and the rows it adds stay for all later checks.
    QSqlQuery payment(doc.db->database());
    ASSERT_TRUE(payment.exec(u"INSERT INTO Payment_List (Payment) VALUES ('Credit card')"_qs));
    const ColumnTexts names = DefaultColumnTexts::of(4, doc, 0, currency, 2026).at(0);
    // The total lines are held by their parts: each text once, as shown.
    QStringList lines;
    for (qsizetype i = 0; i < names.joinedCells.size(); ++i)
        lines.append(names.joinedCells.text(i));
    QStringList expected;
    for (const QString &total : TotalLabels::shownLabels())
        expected.append(u"Household - "_qs + total);
    // Sorting both sides leaves the order open, while comparing whole lists still catches a
    // missing or doubled line.
    lines.sort();
    expected.sort();
    EXPECT_EQ(lines, expected);
    for (const QString &total : TotalLabels::shownLabels()) {
        EXPECT_FALSE(names.cells.contains(u"Household - "_qs + total)) << total.toStdString();
        EXPECT_FALSE(names.boldCells.contains(u"Household - "_qs + total)) << total.toStdString();
    }
    EXPECT_TRUE(names.cells.contains(u"Credit card"_qs));
    EXPECT_TRUE(DefaultColumnTexts::of(3, doc, 0, currency, 2026).isEmpty());

    // The name columns show the document's names; the scheduled items' their
    // schedules in words and their types.
    ASSERT_TRUE(payment.exec(u"INSERT INTO Group_List VALUES ('Household', 1)"_qs));
    ASSERT_TRUE(payment.exec(
        u"INSERT INTO Category_List VALUES ('Household', 'Expenses', 'Garden tools', 10)"_qs));
    // After the frequency 0 come seven weekday flags, with the first and fifth true for Monday and
    // Friday. The schedule column takes the words of the third part.
    doc.ArrAutoItems.append(ScheduledRecord::fromFileLine(
        u"AUTO;Expenses;Every Monday and Friday;Garden tools;Rake;1;;Household;Credit card;0;"
        "true;false;false;false;true;false;false;;"_qs));
    const QList<ColumnTexts> named = DefaultColumnTexts::of(0, doc, 0, currency, 2026);
    EXPECT_TRUE(named.at(1).cells.contains(u"Household"_qs));
    EXPECT_TRUE(named.at(2).cells.contains(u"Garden tools"_qs));
    EXPECT_TRUE(named.at(6).cells.contains(u"Credit card"_qs));
    const QList<ColumnTexts> items = DefaultColumnTexts::of(5, doc, 0, currency, 2026);
    EXPECT_TRUE(items.at(1).cells.contains(u"Every Monday and Friday"_qs));
    EXPECT_TRUE(items.at(2).cells.contains(u"Expenses"_qs));
    EXPECT_TRUE(items.at(7).cells.contains(u"Household"_qs));

    // A category of two groups, also a payment's name, is one label.
    ASSERT_TRUE(payment.exec(
        u"INSERT INTO Category_List VALUES ('Totals', 'Income', 'Garden tools', 11)"_qs));
    ASSERT_TRUE(payment.exec(
        u"INSERT INTO Category_List VALUES ('Work', 'Income', 'Garden tools', 11)"_qs));
    ASSERT_TRUE(payment.exec(u"INSERT INTO Payment_List (Payment) VALUES ('Garden tools')"_qs));
    // The name now belongs to the groups Household, Totals and Work and to a payment. The one of
    // Totals is bold and the others are plain, so each of the two lists holds it once.
    const ColumnTexts summaryNames = DefaultColumnTexts::of(4, doc, 0, currency, 2026).at(0);
    EXPECT_EQ(summaryNames.cells.count(u"Garden tools"_qs), 1);
    EXPECT_EQ(summaryNames.boldCells.count(u"Garden tools"_qs), 1);
}

} // namespace
