/*
 * Checks the in-memory side of a document and the working database it opens: what a bare object
 * holds, what InitDocument sets up, and how the summary table is kept. The Document tests build
 * their own objects, while those on the fixture start from a freshly initialised one and change
 * its tables by SQL before calling WorkingQueries. Much rests on one storage rule: a year exists
 * in the summary when the group Totals has January cells for it, even zero ones, while other zero
 * months need no row. Totals are whole ten-thousandths, so sums can be compared exactly.
 */
#include "DocumentTestSupport.h"
#include "SettledDay.h"

#include "core/document/Document.h"
#include "core/document/WorkingQueries.h"

#include <QSqlQuery>

namespace {

// The index is the line's SortPriority. The balance test also picks lines by index: 0 is expenses,
// 1 income and 4 the balance, so reordering these changes what it computes.
const QString kTotalsLabels[] = {u"Total Expenses"_qs, u"Total Income"_qs,
                                 u"Total Bank Accounts"_qs, u"Total Taxes"_qs, u"Total Balance"_qs};

class WorkingDatabase_ : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so rows added by one test never reach the
    // next.
    void SetUp() override { doc.InitDocument({}); }
    QSqlDatabase db() const { return doc.db->database(); }
    qint64 count(const QString &sql, std::initializer_list<QVariant> values = {}) const
    {
        return scalar(db(), sql, values).toLongLong();
    }
    // Returns void because the ASSERT macros need it. A failed assertion leaves only this helper:
    // the failure is recorded, but the calling test goes on.
    void exec(const QString &sql, std::initializer_list<QVariant> values = {}) const
    {
        QSqlQuery query(db());
        ASSERT_TRUE(query.prepare(sql));
        // Values bind by position from 0, in the order of the question marks.
        int i = 0;
        for (const QVariant &value : values)
            query.bindValue(i++, value);
        ASSERT_TRUE(query.exec()) << sql.toStdString();
    }
    // Two groups besides 'Totals' (one with an apostrophe), four categories,
    // two payments, as the group commands would add them.
    void addNames() const
    {
        // The apostrophe is there to catch names pasted into SQL. Here the name is bound; in the
        // literals below it has to be doubled.
        for (const QString &group : {u"Home"_qs, u"Bob's Car"_qs}) {
            exec(u"INSERT INTO Group_List VALUES (?, 1)"_qs, {group});
            WorkingQueries::InsertGroupTotalLabels(db(), group);
        }
        // Columns go group, type, category, priority. YrSum has the category before the type, so
        // the two kinds of INSERT can't be copied from each other.
        exec(u"INSERT INTO Category_List VALUES ('Home', 'Expenses', 'Food', 10)"_qs);
        exec(u"INSERT INTO Category_List VALUES ('Home', 'Income', 'Salary', 11)"_qs);
        exec(u"INSERT INTO Category_List VALUES ('Bob''s Car', 'Expenses', 'Fuel', 10)"_qs);
        exec(u"INSERT INTO Category_List VALUES ('Bob''s Car', 'Accounts', 'Loan', 12)"_qs);
        exec(u"INSERT INTO Payment_List VALUES ('Cash')"_qs);
        exec(u"INSERT INTO Payment_List VALUES ('Card')"_qs);
    }
    // Counts the keys stored more than once, not the surplus rows: a key held three times adds 1.
    // Zero means each group, category, type, year and month has a single cell.
    qint64 duplicateKeys() const
    {
        return count(u"SELECT count(*) FROM (SELECT 1 FROM YrSum GROUP BY Grp, Cat, Type, Year, "
                     u"Month HAVING count(*) > 1)"_qs);
    }

    Document doc;
};

TEST(Document, AFreshObjectHoldsNothingYet)
{
    Document doc;
    EXPECT_FALSE(doc.db);
    EXPECT_TRUE(doc.ArrExpenses.isEmpty() && doc.ArrIncome.isEmpty() && doc.ArrBank.isEmpty());
    EXPECT_EQ(doc.TaxRate, 0.0);
    // Every grid has its columns, none of them laid out yet.
    const struct
    {
        const GridLayout &grid;
        qsizetype columns;
    } grids[] = {{doc.ExpensesLayout, 10},
                 {doc.IncomeLayout, 9},
                 {doc.BankAccountLayout, 5},
                 {doc.AutoItemsLayout, 8},
                 {doc.YearlySummaryLayout, 13}};
    // The comparison with a newly built GridLayout covers the whole layout; the two checks after
    // it state what such a layout holds.
    for (const auto &[grid, columns] : grids) {
        EXPECT_EQ(grid, GridLayout(columns));
        EXPECT_EQ(grid.fittedRows.size(), columns);
        EXPECT_EQ(grid.sortColumn, 0);
    }
    // Addresses are compared, not contents: layout() must hand out the document's own grid, so
    // that changes made through it are kept.
    EXPECT_EQ(&doc.layout(ListKind::BankAccounts), &doc.BankAccountLayout);
    EXPECT_EQ(&doc.layout(ListKind::ScheduledItems), &doc.AutoItemsLayout);
}

TEST(Document, SetUpGivesTheDefaults)
{
    const QDate today = settledToday();
    Document doc;
    doc.InitDocument({.DefaultTaxRate = 0.175});
    EXPECT_EQ(doc.TaxRate, 0.175);
    EXPECT_EQ(doc.ArrStatus,
              (QStringList {u"Bounced"_qs, u"Cleared"_qs, u"Confirmed"_qs, u"Rejected"_qs}));
    EXPECT_EQ(doc.ExpensesLayout.sortColumn, 1);
    EXPECT_EQ(doc.IncomeLayout.sortColumn, 1);
    EXPECT_EQ(doc.BankAccountLayout.sortColumn, 1);
    EXPECT_EQ(doc.AutoItemsLayout.sortColumn, 0);
    EXPECT_EQ(doc.ExpensesLayout.widths, QList<int>(10, 80));
    // One wide column for the labels and twelve for the months, 13 in all, as the bare object has.
    EXPECT_EQ(doc.YearlySummaryLayout.widths, QList<int> {110} + QList<int>(12, 65));
    EXPECT_EQ(doc.CurrentRec.month, today.month());
    EXPECT_EQ(doc.CurrentRec.list, ListKind::Expenses);
    EXPECT_FALSE(doc.unsaved());
    EXPECT_TRUE(doc.file().isEmpty());
    ASSERT_TRUE(doc.db && doc.db->isOpen());
}

TEST(Document, EachDocumentHasItsOwnDatabaseClosedWithIt)
{
    // Declared outside the block so that the connection can still be looked up by name once its
    // document is gone.
    QString name;
    {
        Document first;
        Document second;
        first.InitDocument({});
        second.InitDocument({});
        name = first.db->connectionName();
        EXPECT_NE(name, second.db->connectionName());
        QSqlQuery(first.db->database()).exec(u"INSERT INTO Payment_List VALUES ('Cash')"_qs);
        EXPECT_EQ(scalar(second.db->database(), u"SELECT count(*) FROM Payment_List"_qs).toInt(),
                  0);
        EXPECT_TRUE(QSqlDatabase::contains(name));
        // All start from the same schema, which what one holds never reaches.
        Document third;
        // Set up after the first document gained a payment, so a schema shared with its rows would
        // show here. The one group expected is Totals.
        third.InitDocument({});
        EXPECT_EQ(scalar(third.db->database(), u"SELECT count(*) FROM Payment_List"_qs).toInt(), 0);
        EXPECT_EQ(scalar(third.db->database(), u"SELECT count(*) FROM Group_List"_qs).toInt(), 1);
    }
    EXPECT_FALSE(QSqlDatabase::contains(name));
}

TEST(Document, ANewDocumentsTotalLinesAreInTheLanguageOfTheMoment)
{
    Document before;
    before.InitDocument({});
    // Installed between the two set-ups. The first document is queried while it is active and
    // still has its English label, so labels are fixed at InitDocument and not looked up again.
    const ScopedTranslation french({{"App_Locales.kLabelTotalIncome", u"Revenus totaux"_qs}});
    Document after;
    after.InitDocument({});
    const QString income = u"SELECT count(*) FROM Category_List WHERE Grp = 'Totals' "
                           u"AND Type = 'Totals' AND Cat = ? AND SortPriority = 1"_qs;
    EXPECT_EQ(scalar(before.db->database(), income, {u"Total Income"_qs}).toInt(), 1);
    EXPECT_EQ(scalar(after.db->database(), income, {u"Revenus totaux"_qs}).toInt(), 1);
    EXPECT_EQ(scalar(after.db->database(),
                     u"SELECT count(*) FROM YrSum WHERE Year = 0 "
                     u"AND Month = 1 AND Cat = 'Revenus totaux'"_qs)
                  .toInt(),
              1);
}

TEST_F(WorkingDatabase_, ANewDocumentHoldsTheTotalsGroupAndTheJanuaryOfEachTotalLine)
{
    EXPECT_EQ(rows(db(), u"SELECT Grp, SortPriority FROM Group_List"_qs),
              QStringList {u"Totals|0"_qs});
    QStringList labels;
    for (int i = 0; i < 5; ++i)
        labels.append(u"Totals|Totals|"_qs + kTotalsLabels[i] + u'|' + QString::number(i));
    EXPECT_EQ(rows(db(), u"SELECT * FROM Category_List ORDER BY SortPriority"_qs), labels);
    EXPECT_EQ(count(u"SELECT count(*) FROM Payment_List"_qs), 0);
    // Zero months are not stored: each total line has year 0 by its January.
    QStringList januaries;
    for (int i = 0; i < 5; ++i)
        januaries.append(u"Totals|"_qs + kTotalsLabels[i] + u"|Totals|0|1|0"_qs);
    // The rows share their prefix, so sorting them whole gives the same order as ORDER BY Cat.
    januaries.sort();
    EXPECT_EQ(rows(db(), u"SELECT * FROM YrSum ORDER BY Cat"_qs), januaries);
    EXPECT_EQ(count(u"SELECT count(*) FROM Entries"_qs), 0);
    EXPECT_EQ(count(u"SELECT count(*) FROM AutoItems"_qs), 0);
    // Looks into the text that created the index, because the order of its columns matters and not
    // just its name.
    EXPECT_EQ(count(u"SELECT count(*) FROM sqlite_master WHERE type = 'index' "
                    u"AND name = 'YrSum_idx' AND sql LIKE '%(Grp, Cat, Year)%'"_qs),
              1);
}

TEST_F(WorkingDatabase_, AYearsJanuaryCellsAreAddedOnceWhateverTheCalls)
{
    addNames();
    WorkingQueries::holdSummaryYear(db(), 3);
    // One January cell for each of the group Totals' 5 labels, which say the
    // year is held; the other groups' rows and the payments have it without
    // a cell.
    EXPECT_EQ(count(u"SELECT count(*) FROM YrSum WHERE Year = 3"_qs), 5);
    EXPECT_EQ(count(u"SELECT count(*) FROM YrSum WHERE Year = 3 AND Month = 1 AND Tot = 0 "
                    u"AND Grp = 'Totals'"_qs),
              5);
    EXPECT_EQ(count(u"SELECT count(*) FROM YrSum WHERE Year = 3 AND Grp = 'Bob''s Car'"_qs), 0);

    // The year menu calls this after set-up and after every load: nothing
    // doubles, and totals already there stay.
    exec(u"INSERT INTO YrSum VALUES ('Home', 'Food', 'Expenses', 3, 1, 125000)"_qs);
    exec(u"INSERT INTO YrSum VALUES ('Home', 'Food', 'Expenses', 3, 2, 75000)"_qs);
    for (int again = 0; again < 3; ++again) {
        WorkingQueries::holdSummaryYear(db(), 3);
        WorkingQueries::holdSummaryYear(db(), 0);
    }
    // Five January cells that hold the year and the two Food cells make 7.
    EXPECT_EQ(count(u"SELECT count(*) FROM YrSum WHERE Year = 3"_qs), 7);
    EXPECT_EQ(count(u"SELECT count(*) FROM YrSum WHERE Year = 0"_qs), 5);
    EXPECT_EQ(duplicateKeys(), 0);
    EXPECT_EQ(rows(db(),
                   u"SELECT Month, Tot FROM YrSum WHERE Year = 3 AND Cat = 'Food' "
                   u"ORDER BY Month"_qs),
              (QStringList {u"1|125000"_qs, u"2|75000"_qs}));
    // A negative year is ignored: no cell is added for it.
    WorkingQueries::holdSummaryYear(db(), -1);
    EXPECT_EQ(count(u"SELECT count(*) FROM YrSum WHERE Year < 0"_qs), 0);
}

TEST_F(WorkingDatabase_, AGroupsLabelsAreAddedOnceAndKeepItsName)
{
    // The second call must find the labels there, or the count would be 10.
    WorkingQueries::InsertGroupTotalLabels(db(), u"Bob's"_qs);
    WorkingQueries::InsertGroupTotalLabels(db(), u"Bob's"_qs);
    EXPECT_EQ(count(u"SELECT count(*) FROM Category_List WHERE Grp = ?"_qs, {u"Bob's"_qs}), 5);
}

TEST_F(WorkingDatabase_, EmptyingTheSummaryLeavesTheJanuaryCellsOfTheYearsAsked)
{
    addNames();
    // Gives the cells that hold year 0 a total, so the reset has to bring them back to zero and
    // not merely leave them.
    exec(u"UPDATE YrSum SET Tot = 40"_qs);
    exec(u"INSERT INTO YrSum VALUES ('Home', 'Food', 'Expenses', 0, 5, 40)"_qs);
    // A January cell too, but of another group than Totals, so it must go.
    exec(u"INSERT INTO YrSum VALUES ('Home', 'Food', 'Expenses', 0, 1, 40)"_qs);
    // The argument is a number of years counted from 0: 2 leaves years 0 and 1 with five cells
    // each, 10 rows, and 0 leaves none.
    WorkingQueries::resetSummaryYears(db(), 2);
    EXPECT_EQ(count(u"SELECT count(*) FROM YrSum"_qs), 2 * 5);
    EXPECT_EQ(count(u"SELECT count(*) FROM YrSum WHERE Tot <> 0 OR Year > 1 OR Month <> 1"_qs), 0);
    EXPECT_EQ(duplicateKeys(), 0);
    WorkingQueries::resetSummaryYears(db(), 0);
    EXPECT_EQ(count(u"SELECT count(*) FROM YrSum"_qs), 0);
}

TEST_F(WorkingDatabase_, BalancesAreIncomeLessExpensesExactly)
{
    WorkingQueries::resetSummaryYears(db(), 0);
    // Totals in ten-thousandths, as the table holds them.
    const auto put = [this](const QString &group, const QString &label, int month, double total) {
        // Rounding matters: a product such as 0.3 * 10000 need not be exact in a double, and the
        // table takes whole numbers.
        exec(u"INSERT INTO YrSum VALUES (?, ?, 'Totals', 0, ?, ?)"_qs,
             {group, label, month, qRound64(total * 10000)});
    };
    // Home in month 2: 1000000 - 400000 = 600000, shown as 60.
    put(u"Home"_qs, kTotalsLabels[1], 2, 100);
    put(u"Home"_qs, kTotalsLabels[0], 2, 40);
    // Month 3 has no income total line, so its balance is 0 - 40 = -40. Were the category named
    // Total Income counted, it would be 500 - 40 = 460.
    put(u"Home"_qs, kTotalsLabels[0], 3, 40);
    // 3000 - 1000 = 2000, exactly 0.2; in doubles 0.3 - 0.1 falls just beside it.
    put(u"Totals"_qs, kTotalsLabels[1], 1, 0.3);
    put(u"Totals"_qs, kTotalsLabels[0], 1, 0.1);
    put(u"Totals"_qs, kTotalsLabels[0], 4, 0.2);
    // A category that happens to be called like a total is no total line.
    exec(u"INSERT INTO YrSum VALUES ('Home', 'Total Income', 'Income', 0, 3, 5000000)"_qs);
    // A balance row already there (zero rows of a year) is set, not doubled.
    put(u"Home"_qs, kTotalsLabels[4], 3, 0);
    // Months not stored are zero: of a year the group's expenses or income
    // line has (its January), a balance there becomes zero, and no zero
    // balance is stored (but the group Totals' January, which holds a year).
    put(u"Car"_qs, kTotalsLabels[0], 1, 0);
    put(u"Car"_qs, kTotalsLabels[1], 1, 0);
    // Month 5 has neither income nor expenses, so the 7 becomes 0. The row itself stays, which is
    // why Car|5|0 is expected.
    put(u"Car"_qs, kTotalsLabels[4], 5, 7);
    put(u"Car"_qs, kTotalsLabels[0], 6, 10);
    // 10 - 10 = 0 with no balance row there before, so none is added for month 6, nor for month 1.
    put(u"Car"_qs, kTotalsLabels[1], 6, 10);
    // No expenses or income line reaches this one.
    put(u"Shed"_qs, kTotalsLabels[4], 4, 9);

    // Run twice: the second pass must set the same balances again, neither adding to them nor
    // doubling a row.
    WorkingQueries::addTotalBalances(db());
    WorkingQueries::addTotalBalances(db());
    EXPECT_EQ(rows(db(),
                   u"SELECT Grp, Month, Tot / 10000.0 FROM YrSum WHERE Cat = 'Total Balance' "
                   u"ORDER BY Grp, Month"_qs),
              (QStringList {u"Car|5|0"_qs, u"Home|2|60"_qs, u"Home|3|-40"_qs, u"Shed|4|9"_qs,
                            u"Totals|1|0.2"_qs, u"Totals|4|-0.2"_qs}));
    EXPECT_EQ(duplicateKeys(), 0);
}

} // namespace
