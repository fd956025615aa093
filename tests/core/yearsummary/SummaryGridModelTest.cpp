#include "YearSummaryTestSupport.h"

#include "../controls/FixedGridMeasure.h"

#include "core/base/PopupRows.h"
#include "core/yearsummary/SummaryCommands.h"
#include "core/yearsummary/YearSummaryModel.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDeadlineTimer>

#include <functional>
#include <memory>

namespace {

using Kind = YearSummaryModel::RowKind;

// The budget of setUpBudget (years from July) with an expense category
// "apple" in Home, and one financial year 2008 - 2009 of entries: July a
// positive balance, August a negative one, September a zero one (Car), October
// a bank entry; one expense in the next year.
void fillFixture(Document &doc)
{
    setUpBudget(doc, 7);
    QSqlQuery query(doc.db->database());
    query.exec(u"INSERT INTO Category_List VALUES ('Home', 'Expenses', 'apple', 10)"_s);
    // The priorities the program gives income and bank-account categories.
    query.exec(u"UPDATE Category_List SET SortPriority = 11 WHERE Type = 'Income'"_s);
    query.exec(u"UPDATE Category_List SET SortPriority = 12 WHERE Type = 'Accounts'"_s);
    store(doc,
          {{0, entry(u"EXP"_s, QDate(2008, 7, 5), u"Food"_s, u"12.50"_s, u"1.25"_s)},
           {1, entry(u"INC"_s, QDate(2008, 7, 28), u"Salary"_s, u"30"_s)},
           {0, entry(u"EXP"_s, QDate(2008, 8, 10), u"Fuel"_s, u"40"_s, {}, u"Home"_s, u"Cash"_s)},
           {0, entry(u"EXP"_s, QDate(2008, 9, 1), u"Food"_s, u"20"_s, {}, u"Car"_s)},
           {1, entry(u"INC"_s, QDate(2008, 9, 2), u"Salary"_s, u"20"_s, {}, u"Car"_s)},
           {2, entry(u"BANK"_s, QDate(2008, 10, 3), u"Savings"_s, u"100"_s)},
           {0, entry(u"EXP"_s, QDate(2009, 8, 1), u"Food"_s, u"5"_s)}});
    SummaryCommands::recalculate(doc, false);
}

// The event loop's turns once the windows are drawn, the wait for the window
// system's answer included: what a hidden grid's refill waits for.
void afterPaints()
{
    const QDeadlineTimer settled(150);
    while (!settled.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

struct SummaryFixture
{
    SummaryFixture()
    {
        fillFixture(doc);
        model = std::make_unique<YearSummaryModel>(doc, currency);
        model->setTextMeasure(std::make_unique<FixedGridMeasure>());
        tester = std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    QStringList names() const
    {
        QStringList result;
        for (int r = 1; r <= model->Rows(); ++r)
            result << model->CellText(1, r);
        return result;
    }
    QList<Kind> kinds() const
    {
        QList<Kind> result;
        for (int r = 1; r <= model->Rows(); ++r)
            result << model->rowKind(r);
        return result;
    }
    // Every cell's text and colour and every row's kind, row by row.
    QStringList snapshot() const
    {
        QStringList rows;
        for (int r = 1; r <= model->Rows(); ++r) {
            QStringList cells {QString::number(int(model->rowKind(r)))};
            for (int c = 1; c <= model->Cols(); ++c) {
                const GridCell &cell = model->cell(c, r);
                cells << cell.text + u'/' + cell.textColor.value_or(QColor()).name();
            }
            rows << cells.join(u'|');
        }
        return rows;
    }
    bool red(int column, int row) const
    {
        return model->cell(column, row).textColor == QColor(255, 0, 0);
    }

    Document doc;
    CurrencyFormatter currency {QLocale(QLocale::English, QLocale::UnitedStates)};
    std::unique_ptr<YearSummaryModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST(SummaryGridModel, GroupViewRowsLabelsAndKindsInOrder)
{
    SummaryFixture f;
    f.model->UpdateYrSum({0, false, u"Home"_s});
    EXPECT_EQ(f.names(),
              (QStringList {u"Total Expenses"_s, u"Total Income"_s, u"Total Bank Accounts"_s,
                            u"Total Taxes"_s, u"Total Balance"_s, u"Home - Total Expenses"_s,
                            u"Home - Total Income"_s, u"Home - Total Bank Accounts"_s,
                            u"Home - Total Taxes"_s, u"Home - Total Balance"_s, u"apple"_s,
                            u"Food"_s, u"Fuel"_s, u"Salary"_s, u"Savings"_s}));
    const QList<Kind> expected {Kind::None,     Kind::None,   Kind::None,     Kind::None,
                                Kind::None,     Kind::Group,  Kind::Group,    Kind::Group,
                                Kind::Group,    Kind::Group,  Kind::Expenses, Kind::Expenses,
                                Kind::Expenses, Kind::Income, Kind::Accounts};
    EXPECT_EQ(f.kinds(), expected);
    EXPECT_EQ(YearSummaryModel::kindText(f.model->rowKind(6)), u"Group"_s);
    EXPECT_EQ(YearSummaryModel::kindText(f.model->rowKind(1)), QString());
    EXPECT_EQ(f.model->column(1).header, u"Category"_s);
    // Months in financial-year order, from July.
    EXPECT_EQ(f.model->column(2).header, f.doc.MonthList.value(1));
    EXPECT_EQ(f.doc.MonthNumLookup.value(1), 7);
    EXPECT_EQ(f.model->Cols(), 13);

    // Totals lines bold in the totals colour; the group's own lines not bold.
    const YearSummaryLook look;
    EXPECT_TRUE(f.model->cell(1, 1).font.value_or(QFont()).bold());
    EXPECT_EQ(f.model->cell(1, 1).textColor, look.CategoryTotalsColor);
    EXPECT_FALSE(f.model->cell(1, 6).font.has_value());
    EXPECT_EQ(f.model->cell(1, 6).textColor, look.CategoryTotalsColor);
}

TEST(SummaryGridModel, WithoutMonthlyTotalsTheGroupsOwnLinesComeFirst)
{
    SummaryFixture f;
    YearSummaryLook look;
    look.ShowMonthlyTotals = false;
    look.CategoryExpensesColor = QColor(1, 2, 3);
    f.model->setLook(RegisterLook(), look);
    f.model->UpdateYrSum({0, false, u"Car"_s});
    EXPECT_EQ(f.names().first(), u"Car - Total Expenses"_s);
    EXPECT_EQ(f.model->Rows(), 5 + 4);
    EXPECT_EQ(f.model->cell(1, 6).textColor, QColor(1, 2, 3));
}

TEST(SummaryGridModel, ZeroCellsAreEmptyAndTotalsAreMoney)
{
    SummaryFixture f;
    f.model->UpdateYrSum({0, false, u"Home"_s});
    // Row 1 Total Expenses: July 12.50, August 40 (Home) , September 20 (Car).
    EXPECT_EQ(f.model->CellText(2, 1), u"$12.50"_s);
    EXPECT_EQ(f.model->CellText(3, 1), u"$40.00"_s);
    EXPECT_EQ(f.model->CellText(4, 1), u"$20.00"_s);
    for (int c = 5; c <= 13; ++c)
        EXPECT_TRUE(f.model->CellText(c, 1).isEmpty()) << c;
    // Total Balance: August negative, September zero (Car's 20 out, 20 in).
    EXPECT_EQ(f.model->CellText(3, 5), f.currency.Format(Money::fromText(u"-40"_s)));
    EXPECT_TRUE(f.model->CellText(4, 5).isEmpty());
    EXPECT_EQ(f.model->CellText(2, 4), u"$1.25"_s); // Total Taxes
    EXPECT_EQ(f.model->CellText(5, 15), u"$100.00"_s); // Savings, October
    // The next financial year holds only the one expense.
    f.model->UpdateYrSum({1, false, u"Home"_s});
    EXPECT_EQ(f.model->CellText(3, 12), u"$5.00"_s); // Food, August
    EXPECT_TRUE(f.model->CellText(2, 12).isEmpty());
}

TEST(SummaryGridModel, ANegativeBalanceMonthIsRedWithItsTotalExpenses)
{
    SummaryFixture f;
    f.model->UpdateYrSum({0, false, u"Home"_s});
    for (const int balance : {5, 10}) {
        const int expenses = balance - 4;
        for (int c = 2; c <= 13; ++c) {
            const bool august = c == 3;
            EXPECT_EQ(f.red(c, balance), august) << "balance row " << balance << " column " << c;
            EXPECT_EQ(f.red(c, expenses), august) << "expenses row " << expenses << " column " << c;
        }
        // No other line of the group turns red.
        for (int r = expenses + 1; r < balance; ++r)
            EXPECT_FALSE(f.red(3, r)) << r;
    }
    EXPECT_FALSE(f.red(3, 12)); // Food
    EXPECT_FALSE(f.red(4, 5)); // a zero balance is not red

    // Car's balance is zero in September: nothing of Car is red, while the
    // Totals lines are as before.
    f.model->UpdateYrSum({0, false, u"Car"_s});
    for (int r = 6; r <= f.model->Rows(); ++r) {
        for (int c = 2; c <= 13; ++c)
            EXPECT_FALSE(f.red(c, r)) << r << "/" << c;
    }
    EXPECT_TRUE(f.red(3, 5));
    EXPECT_TRUE(f.red(3, 1));
}

TEST(SummaryGridModel, PaymentsViewShowsTheTotalsThenThePayments)
{
    SummaryFixture f;
    f.model->UpdateYrSum({0, true, u"Home"_s});
    EXPECT_EQ(f.names().mid(5), (QStringList {u"Card"_s, u"Cash"_s}));
    EXPECT_EQ(f.model->rowKind(1), Kind::None);
    EXPECT_EQ(f.model->rowKind(6), Kind::Payment);
    EXPECT_EQ(f.model->rowKind(7), Kind::Payment);
    EXPECT_EQ(f.model->column(1).header, u"Payment"_s);
    EXPECT_EQ(f.model->CellText(2, 6), u"$42.50"_s); // Card, July: 12.50 + 30
    EXPECT_EQ(f.model->CellText(4, 6), u"$40.00"_s); // Card, September: 20 + 20
    EXPECT_EQ(f.model->CellText(3, 7), u"$40.00"_s); // Cash, August
    EXPECT_EQ(f.model->cell(1, 6).textColor, YearSummaryLook().PaymentColor);
}

TEST(SummaryGridModel, NoYearOrAGroupWithoutLinesGivesOnlyWhatExists)
{
    SummaryFixture f;
    f.model->UpdateYrSum({-1, false, u"Home"_s});
    EXPECT_EQ(f.model->Rows(), 0);
    f.model->UpdateYrSum({0, false, QString()});
    EXPECT_EQ(f.model->Rows(), 5); // the Totals lines alone

    Document empty;
    empty.InitDocument({});
    CurrencyFormatter currency;
    YearSummaryModel model(empty, currency);
    const QAbstractItemModelTester tester(&model,
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    PopupRows groups;
    YearSummaryModel::UpdateGroupMenu(empty, groups);
    EXPECT_TRUE(groups.rows.isEmpty());
    EXPECT_EQ(groups.chosen, -1);
    model.UpdateYrSum({0, false, groups.text()});
    EXPECT_EQ(model.Rows(), 5);
}

TEST(SummaryGridModel, NamesWithQuotesAndPercentSignsAreValuesNotSql)
{
    SummaryFixture f;
    const QString group = u"O'Brien 100%"_s;
    QSqlQuery query(f.doc.db->database());
    query.prepare(u"INSERT INTO Group_List VALUES (?, 1)"_s);
    query.addBindValue(group);
    ASSERT_TRUE(query.exec());
    WorkingQueries::InsertGroupTotalLabels(f.doc.db->database(), group);
    query.prepare(u"INSERT INTO Category_List VALUES (?, 'Expenses', 'Tea', 10)"_s);
    query.addBindValue(group);
    ASSERT_TRUE(query.exec());
    f.doc.insertEntryByDate(0, entry(u"EXP"_s, QDate(2008, 7, 9), u"Tea"_s, u"3"_s, {}, group));
    SummaryCommands::recalculate(f.doc, false);
    f.model->UpdateYrSum({0, false, group});
    EXPECT_EQ(f.names().at(5), group + u" - Total Expenses"_s);
    EXPECT_EQ(f.names().last(), u"Tea"_s);
    EXPECT_EQ(f.model->CellText(2, f.model->Rows()), u"$3.00"_s);
    // Only its own rows besides the Totals: no other group's match.
    EXPECT_EQ(f.model->Rows(), 5 + 5 + 1);
}

TEST(SummaryGridModel, FollowsEntryChangesAsAFreshRecalculationWould)
{
    SummaryFixture f;
    f.model->UpdateYrSum({0, false, u"Home"_s});
    const QStringList before = f.snapshot();
    f.model->selectRow(12);

    f.doc.insertEntryByDate(0, entry(u"EXP"_s, QDate(2008, 11, 4), u"apple"_s, u"7.10"_s));
    f.doc.insertEntryByDate(1, entry(u"INC"_s, QDate(2008, 8, 15), u"Salary"_s, u"60"_s));
    f.doc.removeEntry(
        0,
        f.doc.findEntry(0, entry(u"EXP"_s, QDate(2008, 7, 5), u"Food"_s, u"12.50"_s, u"1.25"_s)));
    // Refilled once the changes are done, not in between.
    EXPECT_EQ(f.snapshot(), before);
    afterPaints();
    const QStringList followed = f.snapshot();
    EXPECT_NE(followed, before);
    EXPECT_EQ(f.model->CellText(6, 11), u"$7.10"_s); // apple, November
    EXPECT_FALSE(f.red(3, 5)); // August's balance is positive now
    EXPECT_EQ(f.model->FirstSelectedRow(), 12);

    SummaryCommands::recalculate(f.doc, false);
    afterPaints();
    EXPECT_EQ(f.snapshot(), followed);
    SummaryFixture fresh;
    fresh.doc.insertEntryByDate(0, entry(u"EXP"_s, QDate(2008, 11, 4), u"apple"_s, u"7.10"_s));
    fresh.doc.insertEntryByDate(1, entry(u"INC"_s, QDate(2008, 8, 15), u"Salary"_s, u"60"_s));
    fresh.doc.removeEntry(0, 0);
    SummaryCommands::recalculate(fresh.doc, false);
    fresh.model->UpdateYrSum({0, false, u"Home"_s});
    EXPECT_EQ(fresh.snapshot(), followed);
}

TEST(SummaryGridModel, RefillAppliesTheStoredViewStateOfItsView)
{
    SummaryFixture f;
    f.doc.Selection_YrSum = {u"1;1;3;4;40;"_s, u"1;1;6;"_s};
    f.model->UpdateYrSum({0, false, u"Home"_s});
    EXPECT_EQ(f.model->selectedRows(), (QList<int> {3, 4}));
    f.model->UpdateYrSum({0, true, u"Home"_s});
    EXPECT_EQ(f.model->selectedRows(), (QList<int> {6}));
}

// A grid filled ahead of its tab (prepare), or filled before, is kept by a
// refill for the same choice and look when nothing changed the document or
// the grid in between; otherwise the refill makes the rows anew. Either way
// the grid ends as plain refills leave it, with the stored view state given
// back. A grid prepared ahead takes in the document's changes at that
// refill, not before (it is not on show); one on show follows them at once.
TEST(SummaryGridModel, RowsMadeAreKeptOnlyWhileNothingChanged)
{
    const YearSummaryModel::Choice home {0, false, u"Home"_s};
    YearSummaryLook green;
    green.CategoryTotalsColor = QColor(0, 128, 0);
    struct Case
    {
        const char *what;
        std::function<void(SummaryFixture &)> between;
        YearSummaryModel::Choice shown;
        bool kept;
    };
    const Case cases[] = {
        {"nothing", [](SummaryFixture &) {}, home, true},
        {"the same look again", [](SummaryFixture &f) { f.model->setLook({}, {}); }, home, true},
        {"the stored view state",
         [](SummaryFixture &f) {
             f.doc.Selection_YrSum = {u"1;1;7;"_s, QString()};
         },
         home, true},
        {"another view", [](SummaryFixture &) {}, {0, true, u"Home"_s}, false},
        {"another group", [](SummaryFixture &) {}, {0, false, u"Car"_s}, false},
        {"another year", [](SummaryFixture &) {}, {1, false, u"Home"_s}, false},
        {"an entry stored",
         [](SummaryFixture &f) {
             f.doc.insertEntryByDate(0, entry(u"EXP"_s, QDate(2008, 11, 4), u"apple"_s, u"7.10"_s));
         },
         home, false},
        {"an entry stored, events handled",
         [](SummaryFixture &f) {
             f.doc.insertEntryByDate(0, entry(u"EXP"_s, QDate(2008, 11, 4), u"apple"_s, u"7.10"_s));
             afterPaints();
         },
         home, false},
        {"another look", [green](SummaryFixture &f) { f.model->setLook({}, green); }, home, false},
        {"a row's height", [](SummaryFixture &f) { f.model->setRowHeight(3, 40); }, home, false},
        {"a column's width", [](SummaryFixture &f) { f.model->setColumnWidth(1, 30); }, home,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SummaryFixture f;
        f.doc.Selection_YrSum = {u"1;1;3;4;"_s, QString()};
        f.model->prepare(home);
        ASSERT_GT(f.model->Rows(), 0);
        const QStringList prepared = f.snapshot();
        c.between(f);
        afterPaints();
        EXPECT_EQ(f.snapshot(), prepared) << "the grid prepared ahead followed the document";
        int changes = 0;
        const QObject watching;
        QObject::connect(f.model.get(), &QAbstractItemModel::dataChanged, &watching,
                         [&changes] { ++changes; });
        f.model->UpdateYrSum(c.shown);
        EXPECT_EQ(changes == 0, c.kept);

        SummaryFixture plain;
        plain.doc.Selection_YrSum = {u"1;1;3;4;"_s, QString()};
        plain.model->UpdateYrSum(home);
        c.between(plain);
        plain.model->UpdateYrSum(c.shown);
        EXPECT_EQ(f.snapshot(), plain.snapshot());
        EXPECT_EQ(f.model->selectedRows(), plain.model->selectedRows());
        for (int r = 1; r <= plain.model->Rows(); ++r)
            EXPECT_EQ(f.model->RowHeight(r), plain.model->RowHeight(r)) << "row " << r;
        // Shown now: nothing changed, rows kept; a change is followed at
        // once, and the refill after keeps what the grid followed.
        changes = 0;
        f.model->UpdateYrSum(c.shown);
        EXPECT_EQ(changes, 0);
        f.doc.insertEntryByDate(0, entry(u"EXP"_s, QDate(2008, 12, 4), u"apple"_s, u"3.30"_s));
        afterPaints();
        EXPECT_GT(changes, 0);
        const QStringList followed = f.snapshot();
        changes = 0;
        f.model->UpdateYrSum(c.shown);
        EXPECT_EQ(changes, 0);
        plain.doc.insertEntryByDate(0, entry(u"EXP"_s, QDate(2008, 12, 4), u"apple"_s, u"3.30"_s));
        plain.model->UpdateYrSum(c.shown);
        EXPECT_EQ(followed, plain.snapshot());
    }
}

TEST(SummaryGridModel, AbbreviatedMonthHeadersFollowTheFinancialYear)
{
    SummaryFixture f;
    YearSummaryLook look;
    look.YrSum_AbbreviateMonthLabels = true;
    f.model->setLook(RegisterLook(), look);
    f.model->UpdateYrSum({0, false, u"Home"_s});
    EXPECT_EQ(f.model->column(2).header, u"Jul"_s);
    EXPECT_EQ(f.model->column(13).header, u"Jun"_s);
}

TEST(SummaryGroupMenu, KeepsTheGroupShownElseChoosesTheFirst)
{
    SummaryFixture f;
    PopupRows groups;
    YearSummaryModel::UpdateGroupMenu(f.doc, groups);
    EXPECT_EQ(groups.rows, (QStringList {u"Car"_s, u"Home"_s}));
    EXPECT_EQ(groups.text(), u"Car"_s);
    groups.chosen = 1;
    QSqlQuery(f.doc.db->database())
        .exec(u"UPDATE Group_List SET Grp = 'HOME' WHERE Grp = 'Home'"_s);
    YearSummaryModel::UpdateGroupMenu(f.doc, groups);
    EXPECT_EQ(groups.text(), u"HOME"_s);
    QSqlQuery(f.doc.db->database()).exec(u"DELETE FROM Group_List WHERE Grp = 'HOME'"_s);
    YearSummaryModel::UpdateGroupMenu(f.doc, groups);
    EXPECT_EQ(groups.rows, QStringList {u"Car"_s});
    EXPECT_EQ(groups.text(), u"Car"_s);
}

} // namespace
