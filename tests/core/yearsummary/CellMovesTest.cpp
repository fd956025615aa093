/*
 * Checks which cells of the yearly summary an entry moves, and by how much. The fixture takes a
 * snapshot of the summary rows, a test adds or removes an entry through CalcItemYrSummary, and
 * changed() is compared with the rows that rowsAt builds. Years count from 0 in the list of
 * financial years, and months from 1 at the budget's start month, here July. Totals are whole
 * ten-thousandths, so 12.50 appears as 125000. The last test goes through the document's own add
 * and remove calls, which may also extend the list of years.
 */
#include "YearSummaryTestSupport.h"

#include "../document/DocumentTestSupport.h"

#include "core/document/YearSummary.h"

namespace {

// One expected cell without its year and month, which rowsAt adds since the cells moved by one
// entry share them.
struct Expected
{
    QString group;
    QString category;
    QString type;
    qint64 total;
};

// A budget over the financial years July 2009 to June 2011.
class CellMoves : public testing::Test
{
protected:
    void SetUp() override
    {
        setUpBudget(doc, 7);
        // Two entries of amount 0 on the first and last day stretch the list over both years
        // without adding to a total.
        store(doc,
              {{0, entry(u"EXP"_s, QDate(2009, 7, 1), u"Food"_s, u"0"_s)},
               {0, entry(u"EXP"_s, QDate(2011, 6, 30), u"Food"_s, u"0"_s)}});
        before = summaryRows(doc);
    }

    // The rows that differ from before, as "group|category|type|year|month|total".
    QStringList changed() const
    {
        // Compares whole row texts, so a new total makes a row count as changed. A row that has
        // disappeared would not show up here; comparing summaryRows with before does catch it.
        QStringList rows;
        for (const QString &row : summaryRows(doc)) {
            if (!before.contains(row))
                rows.append(row);
        }
        return rows;
    }

    static QStringList rowsAt(int year, int month, const QList<Expected> &cells)
    {
        QStringList rows;
        for (const Expected &c : cells)
            rows.append(QStringList {c.group, c.category, c.type, QString::number(year),
                                     QString::number(month), QString::number(c.total)}
                            .join(u'|'));
        // The lists are compared element by element, so the expected rows are sorted and tests may
        // write their cells in a readable order.
        rows.sort();
        return rows;
    }

    Document doc;
    QStringList before;
};

TEST_F(CellMoves, AnExpenseMovesEightCellsAndComesBackOut)
{
    const EntryRecord e =
        entry(u"EXP"_s, QDate(2010, 3, 15), u"Food"_s, u"12.50"_s, u"1.25"_s, u"Car"_s, u"Cash"_s);
    // The result carries the calendar month, 3 for March, while the cells are filed under
    // financial month 9.
    EXPECT_EQ(YearSummary::CalcItemYrSummary(doc, e, 0, true), u"3,"_s);
    // March 2010 lies in 2009 - 2010 (year 0), ninth month from July.
    EXPECT_EQ(changed(),
              rowsAt(0, 9,
                     {{u"Car"_s, u"Food"_s, u"Expenses"_s, 125000},
                      {u"Payment"_s, u"Cash"_s, u"Payment"_s, 125000},
                      {u"Totals"_s, u"Total Expenses"_s, u"Totals"_s, 125000},
                      {u"Totals"_s, u"Total Taxes"_s, u"Totals"_s, 12500},
                      {u"Totals"_s, u"Total Balance"_s, u"Totals"_s, -125000},
                      {u"Car"_s, u"Total Expenses"_s, u"Totals"_s, 125000},
                      {u"Car"_s, u"Total Taxes"_s, u"Totals"_s, 12500},
                      {u"Car"_s, u"Total Balance"_s, u"Totals"_s, -125000}}));
    // With false the same amounts are taken out again, so the call must get the same entry that
    // was added.
    YearSummary::CalcItemYrSummary(doc, e, 0, false);
    EXPECT_EQ(summaryRows(doc), before);
}

TEST_F(CellMoves, IncomeMovesNoTaxAndBankMovesNoPaymentOrBalance)
{
    // The tax of 10 leaves no trace for income, and the balance rises where an expense lowers it.
    // July 2010 opens the second financial year, hence year 1, month 1.
    YearSummary::CalcItemYrSummary(
        doc, entry(u"INC"_s, QDate(2010, 7, 1), u"Salary"_s, u"100"_s, u"10"_s), 1, true);
    EXPECT_EQ(changed(),
              rowsAt(1, 1,
                     {{u"Home"_s, u"Salary"_s, u"Income"_s, 1000000},
                      {u"Payment"_s, u"Card"_s, u"Payment"_s, 1000000},
                      {u"Totals"_s, u"Total Income"_s, u"Totals"_s, 1000000},
                      {u"Totals"_s, u"Total Balance"_s, u"Totals"_s, 1000000},
                      {u"Home"_s, u"Total Income"_s, u"Totals"_s, 1000000},
                      {u"Home"_s, u"Total Balance"_s, u"Totals"_s, 1000000}}));
    // A new snapshot, so that the next comparison shows the bank entry alone.
    before = summaryRows(doc);
    YearSummary::CalcItemYrSummary(
        doc, entry(u"BANK"_s, QDate(2011, 6, 30), u"Savings"_s, u"40"_s, u"4"_s), 2, true);
    EXPECT_EQ(changed(),
              rowsAt(1, 12,
                     {{u"Home"_s, u"Savings"_s, u"Accounts"_s, 400000},
                      {u"Totals"_s, u"Total Bank Accounts"_s, u"Totals"_s, 400000},
                      {u"Home"_s, u"Total Bank Accounts"_s, u"Totals"_s, 400000}}));
}

TEST_F(CellMoves, PartsMoveOnlyWhatTheyAreAskedTo)
{
    const EntryRecord bank = entry(u"BANK"_s, QDate(2010, 1, 1), u"Savings"_s, u"40"_s);
    // The payment row is the one part asked for, and a bank entry has none, so nothing moves.
    YearSummary::CalcItemYrSummary(
        doc, bank, 2, true,
        {.categoryRow = false, .paymentRow = true, .grandTotals = false, .groupTotals = false});
    EXPECT_TRUE(changed().isEmpty());
    const EntryRecord food = entry(u"EXP"_s, QDate(2010, 1, 1), u"Food"_s, u"5"_s, u"1"_s);
    YearSummary::CalcItemYrSummary(
        doc, food, 0, true,
        {.categoryRow = false, .paymentRow = false, .grandTotals = false, .groupTotals = true});
    EXPECT_EQ(changed(),
              rowsAt(0, 7,
                     {{u"Home"_s, u"Total Expenses"_s, u"Totals"_s, 50000},
                      {u"Home"_s, u"Total Taxes"_s, u"Totals"_s, 10000},
                      {u"Home"_s, u"Total Balance"_s, u"Totals"_s, -50000}}));
}

TEST_F(CellMoves, NoDateOrNoCellMovesNothingElse)
{
    // An invalid date yields month 0, and no cell is touched.
    EXPECT_EQ(
        YearSummary::CalcItemYrSummary(doc, entry(u"EXP"_s, QDate(), u"Food"_s, u"5"_s), 0, true),
        u"0,"_s);
    EXPECT_TRUE(changed().isEmpty());
    // Outside the financial years: no cell exists, nothing moves.
    YearSummary::CalcItemYrSummary(doc, entry(u"EXP"_s, QDate(2012, 1, 1), u"Food"_s, u"5"_s), 0,
                                   true);
    EXPECT_TRUE(changed().isEmpty());
    // A category without cells: the entry's other cells still move.
    YearSummary::CalcItemYrSummary(
        doc,
        entry(u"EXP"_s, QDate(2010, 1, 1), u"Nowhere"_s, u"5"_s, QString(), u"Home"_s, u"Card"_s),
        0, true,
        {.categoryRow = true, .paymentRow = true, .grandTotals = false, .groupTotals = false});
    EXPECT_EQ(changed(), rowsAt(0, 7, {{u"Payment"_s, u"Card"_s, u"Payment"_s, 50000}}));
    // The unknown category must not have brought in a second row for an existing key.
    EXPECT_TRUE(doubledKeys(doc).isEmpty());
}

TEST_F(CellMoves, FixedPointLeavesExactlyZero)
{
    const EntryRecord a = entry(u"EXP"_s, QDate(2010, 2, 1), u"Food"_s, u"0.1"_s);
    const EntryRecord b = entry(u"EXP"_s, QDate(2010, 2, 1), u"Food"_s, u"0.2"_s);
    YearSummary::CalcItemYrSummary(doc, a, 0, true);
    YearSummary::CalcItemYrSummary(doc, b, 0, true);
    // Amounts add up as integers, 1000 + 2000 = 3000. In binary floating point, 0.1 + 0.2 - 0.1 -
    // 0.2 leaves a tiny remainder instead of zero.
    EXPECT_EQ(cell(doc, u"Home"_s, u"Food"_s, u"Expenses"_s, 0, 8), 3000);
    YearSummary::CalcItemYrSummary(doc, a, 0, false);
    YearSummary::CalcItemYrSummary(doc, b, 0, false);
    // Reads the stored value directly as a double, so that a remainder too small for the row texts
    // would still show.
    QSqlQuery query(doc.db->database());
    query.exec(u"SELECT Tot FROM YrSum WHERE Grp = 'Totals' AND Cat = 'Total Balance' AND "
               "Year = 0 AND Month = 8"_s);
    ASSERT_TRUE(query.next());
    const double balance = query.value(0).toDouble();
    EXPECT_EQ(balance, 0.0);
    // Needed besides the comparison, because -0.0 == 0.0 is true.
    EXPECT_FALSE(std::signbit(balance));
    EXPECT_EQ(summaryRows(doc), before);
}

TEST_F(CellMoves, TotalLinesAreTheLocalisedLabels)
{
    const ScopedTranslation french({{"App_Locales.kLabelTotalExpenses", u"Dépenses totales"_s}});
    // The translation must already be in force here, so that the French line exists before the
    // move looks for it. The English line from SetUp then stays at 0.
    WorkingQueries::InsertGroupTotalLabels(doc.db->database(), u"Totals"_s);
    WorkingQueries::holdSummaryYear(doc.db->database(), 0);
    YearSummary::CalcItemYrSummary(doc, entry(u"EXP"_s, QDate(2010, 1, 1), u"Food"_s, u"5"_s), 0,
                                   true);
    EXPECT_EQ(cell(doc, u"Totals"_s, u"Dépenses totales"_s, u"Totals"_s, 0, 7), 50000);
    EXPECT_EQ(cell(doc, u"Totals"_s, u"Total Expenses"_s, u"Totals"_s, 0, 7), 0);
}

TEST_F(CellMoves, AnEntryBeforeTheFirstYearRenumbersEveryCell)
{
    const EntryRecord food = entry(u"EXP"_s, QDate(2009, 8, 1), u"Food"_s, u"7"_s);
    // The list gets the entry before the summary is told, and the removal at the end keeps the
    // same order.
    doc.ArrExpenses.insertByDate(food);
    doc.addToYearSummary(food, 0);
    ASSERT_EQ(cell(doc, u"Home"_s, u"Food"_s, u"Expenses"_s, 0, 2), 70000);

    const EntryRecord early = entry(u"INC"_s, QDate(2008, 12, 24), u"Salary"_s, u"3"_s);
    doc.ArrIncome.insertByDate(early);
    // December 2008 lies before July 2009, so a year is put in front and the old year 0 becomes 1.
    // The 70000 of Food moves along to year 1, month 2, and the new income lands in year 0, month
    // 6.
    doc.addToYearSummary(early, 1);
    EXPECT_EQ(doc.FinYearList, u"2008 - 2009,2009 - 2010,2010 - 2011"_s);
    EXPECT_EQ(cell(doc, u"Home"_s, u"Food"_s, u"Expenses"_s, 1, 2), 70000);
    EXPECT_EQ(cell(doc, u"Home"_s, u"Food"_s, u"Expenses"_s, 0, 2), 0);
    EXPECT_EQ(cell(doc, u"Home"_s, u"Salary"_s, u"Income"_s, 0, 6), 30000);
    EXPECT_EQ(cell(doc, u"Totals"_s, u"Total Balance"_s, u"Totals"_s, 1, 2), -70000);
    EXPECT_EQ(cell(doc, u"Payment"_s, u"Cash"_s, u"Payment"_s, 2, 12), 0);
    EXPECT_TRUE(doubledKeys(doc).isEmpty());

    // Index 0 is right because this is the sole income entry.
    doc.ArrIncome.removeAt(0);
    doc.removeFromYearSummary(early, 1);
    EXPECT_EQ(cell(doc, u"Home"_s, u"Salary"_s, u"Income"_s, 0, 6), 0);
    EXPECT_EQ(cell(doc, u"Totals"_s, u"Total Balance"_s, u"Totals"_s, 0, 6), 0);
}

} // namespace
