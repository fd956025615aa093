/*
 * Checks what the register grid shows for one month of a document's expenses, income or bank
 * entries, and that it stays right as the document changes. The fixture fills a document with
 * known entries. Its helpers choose a list's columns, fill a month of 2024 and read back texts,
 * headers and tags by rows and columns counted from 1. The later tests alter a copied document
 * under a filled grid and compare that grid with expected items or with a second model filled
 * afresh from the same document. Model testers watch the grids throughout and abort the run when a
 * model breaks Qt's rules for item models.
 */
#include "../controls/FixedGridMeasure.h"

#include "core/controls/GridSortKeys.h"
#include "core/document/Document.h"
#include "core/register/RegisterModel.h"
#include "core/register/RegisterRowWriter.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// Amount and tax go through Money::fromText, so a test can give more decimals than a cell shows,
// such as "7.004". The four trailing texts default to empty, which lets most entries leave out
// source, status and custom fields.
EntryRecord entry(const char *tag, QDate date, const char *category, const char *item,
                  const char *amount, const char *tax, const char *group, const char *payment,
                  const char *source = "", const char *status = "", const char *custom1 = "",
                  const char *custom2 = "")
{
    EntryRecord e;
    e.tag = QString::fromUtf8(tag);
    e.date = date;
    e.category = QString::fromUtf8(category);
    e.item = QString::fromUtf8(item);
    e.amount = Money::fromText(QString::fromUtf8(amount));
    e.tax = Money::fromText(QString::fromUtf8(tax));
    e.group = QString::fromUtf8(group);
    e.payment = QString::fromUtf8(payment);
    e.sourceCode = QString::fromUtf8(source);
    e.status = QString::fromUtf8(status);
    e.custom1 = QString::fromUtf8(custom1);
    e.custom2 = QString::fromUtf8(custom2);
    return e;
}

// The year is fixed at 2024, the year show() and showMarch() fill. It is a leap year, so d(2, 29)
// is a valid date.
QDate d(int month, int day)
{
    return QDate(2024, month, day);
}

// Twenty-one entries over January to March 2024 in the three lists. March's
// expenses are indexes 5 to 9 of their list.
class Register : public testing::Test
{
protected:
    Register()
    {
        // The entries go straight into the lists, which by itself does not refill a grid. Tests
        // that append this way later either emit doc.changed themselves or fill again.
        doc.InitDocument({});
        for (const EntryRecord &e : {
                 entry("EXP", d(1, 5), "Food", "Bakery", "3.2", "0", "Home", "Cash"),
                 entry("EXP", d(1, 20), "Car", "Fuel", "40", "3.64", "Car", "Visa"),
                 entry("EXP", d(2, 3), "Food", "Bread", "7", "0", "Home", "Cash", "4"),
                 entry("EXP", d(2, 3), "Home", "Lamp", "19.99", "1.82", "Home", "Visa"),
                 entry("EXP", d(2, 10), "Fun", "Zoo", "22", "0", "Home", "Cash"),
                 entry("EXP", d(3, 1), "Food", "Groceries", "12.5", "1.14", "Home", "Visa", "",
                       "Cleared", "Week 9", "Shop"),
                 entry("EXP", d(3, 1), "Fun", "Cinema", "7", "0", "Home", "Cash", "3"),
                 entry("EXP", d(3, 9), "Car", "Oil, filter", "-2.25", "0", "Car", "Visa", "9"),
                 entry("EXP", d(3, 15), "Food", "Market", "0", "0", "Home", "Cash", "2"),
                 entry("EXP", d(3, 28), "Home", "Rent", "100", "10", "Home", "Bank", "1"),
             })
            doc.ArrExpenses.append(e);
        for (const EntryRecord &e : {
                 entry("INC", d(1, 25), "Salary", "January", "2000", "0", "Home", "Bank"),
                 entry("INC", d(1, 28), "Gifts", "Birthday", "50", "0", "Home", "Cash"),
                 entry("INC", d(2, 25), "Salary", "February", "2000", "0", "Home", "Bank"),
                 entry("INC", d(2, 26), "Interest", "Savings", "1.5", "0", "Home", "Bank"),
                 entry("INC", d(3, 2), "Bonus", "Spring", "300", "0", "Home", "Bank", "", "Cleared",
                       "Q1", "Paid"),
                 entry("INC", d(3, 25), "Salary", "March", "2000", "0", "Home", "Bank"),
                 entry("INC", d(3, 26), "Gifts", "Easter", "20", "0", "Home", "Cash"),
             })
            doc.ArrIncome.append(e);
        for (const EntryRecord &e : {
                 entry("BANK", d(1, 31), "Savings", "Transfer", "100", "0", "Home", ""),
                 entry("BANK", d(2, 29), "Savings", "Transfer", "100", "0", "Home", ""),
                 entry("BANK", d(3, 1), "Savings", "Transfer", "100", "0", "Home", ""),
                 entry("BANK", d(3, 31), "Loan", "Repayment", "-50", "0", "Home", ""),
             })
            doc.ArrBank.append(e);
        model.setTextMeasure(std::make_unique<FixedGridMeasure>());
    }

    // Fills the fixture's own model. A second call refills the same model, so tests can also check
    // what is left over from the list or month shown before.
    void show(ListKind list, int month, const QString &viewState = QString())
    {
        // The columns come first because AddDataToTable is given no list: it fills for the list
        // chosen here.
        model.UpdateColsAndHeaders_FundbookGrid(list);
        model.AddDataToTable(month, 2024, viewState);
    }
    // A document holding this one's expenses, its years from January.
    static void copyExpenses(const Document &from, Document &into)
    {
        // Income and bank lists are not copied, so a copy serves only tests of expenses. Indexes
        // stay those of the source, with March at 5 to 9.
        into.InitDocument({});
        into.ArrExpenses = from.ArrExpenses;
        into.GenerateFinYear(1);
    }
    // The expenses of March 2024 filled in as the register fills them.
    static void showMarch(RegisterModel &grid)
    {
        // This static twin of show() serves models other than the fixture's, so each needs a
        // measure of its own. The unique_ptr passes ownership to the grid.
        grid.setTextMeasure(std::make_unique<FixedGridMeasure>());
        grid.UpdateColsAndHeaders_FundbookGrid(ListKind::Expenses);
        grid.AddDataToTable(3, 2024);
    }

    // A document holding this one's expenses, March of them shown in its
    // own register grid.
    struct CopiedExpenses
    {
        // The document sits in a base class because bases are constructed before members: it
        // already holds its entries when MarchShown builds a model on it, and it is destroyed
        // after that model.
        explicit CopiedExpenses(const Document &from) { copyExpenses(from, changed); }
        Document changed;
    };
    struct MarchShown : CopiedExpenses
    {
        MarchShown(const Document &from, const RegisterLook &look,
                   const CurrencyFormatter &currency)
            : CopiedExpenses(from), shown(changed, look, currency)
        {
            showMarch(shown);
        }
        // Refers to the document in the base, so it must not be moved to a place where it would
        // outlive that document.
        RegisterModel shown;
        // Declared after the model so that it is attached before the constructor's body fills
        // March, and is gone before the model is destroyed. Fatal mode stops the run at the first
        // broken rule.
        QAbstractItemModelTester tester {&shown,
                                         QAbstractItemModelTester::FailureReportingMode::Fatal};
    };

    // Gives the texts in the order of the rows on screen, so after a sort they come in sorted
    // order. Reading them also makes the model write rows it had not written yet.
    QStringList column(int c) const
    {
        QStringList texts;
        for (int r = 1; r <= model.Rows(); ++r)
            texts << model.CellText(c, r);
        return texts;
    }
    QStringList headers() const
    {
        QStringList texts;
        for (int c = 1; c <= model.Cols(); ++c)
            texts << model.column(c).header;
        return texts;
    }
    // A tag is the index of the row's entry in its document list, counted from 0, while rows count
    // from 1: March's first expense is row 1 with tag 5.
    QList<qint64> tags() const
    {
        QList<qint64> result;
        for (int r = 1; r <= model.Rows(); ++r)
            result << model.row(r).tag;
        return result;
    }

    // The model is built from the three members before it, so they must stay declared ahead of it.
    // Tests that change look afterwards pass it on again with setLook.
    Document doc;
    CurrencyFormatter currency {QLocale(QLocale::English, QLocale::UnitedStates)};
    RegisterLook look;
    RegisterModel model {doc, look, currency};
    QAbstractItemModelTester tester {&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(Register, MonthOfExpensesGivesItsRowsTagsAndTexts)
{
    show(ListKind::Expenses, 3);
    EXPECT_EQ(tags(), (QList<qint64> {5, 6, 7, 8, 9}));
    // With the look left as it is by default, both entries of March 1 show their date. The
    // blanking of repeated dates is tested separately.
    EXPECT_EQ(column(1),
              (QStringList {u"Fri, Mar 1, 2024"_qs, u"Fri, Mar 1, 2024"_qs, u"Sat, Mar 9, 2024"_qs,
                            u"Fri, Mar 15, 2024"_qs, u"Thu, Mar 28, 2024"_qs}));
    EXPECT_EQ(column(2), (QStringList {u"Home"_qs, u"Home"_qs, u"Car"_qs, u"Home"_qs, u"Home"_qs}));
    EXPECT_EQ(column(3), (QStringList {u"Food"_qs, u"Fun"_qs, u"Car"_qs, u"Food"_qs, u"Home"_qs}));
    EXPECT_EQ(
        column(4),
        (QStringList {u"Groceries"_qs, u"Cinema"_qs, u"Oil, filter"_qs, u"Market"_qs, u"Rent"_qs}));
    // A negative amount stands in parentheses and a zero amount gives an empty cell, as in row 4.
    // The same holds for the zero taxes of column 6.
    EXPECT_EQ(column(5),
              (QStringList {u"$12.50"_qs, u"$7.00"_qs, u"($2.25)"_qs, QString(), u"$100.00"_qs}));
    EXPECT_EQ(column(6),
              (QStringList {u"$1.14"_qs, QString(), QString(), QString(), u"$10.00"_qs}));
    EXPECT_EQ(column(7),
              (QStringList {u"Visa"_qs, u"Cash"_qs, u"Visa"_qs, u"Cash"_qs, u"Bank"_qs}));
    // Qt's index counts from 0, so index(0, 4) is the cell the model's own calls name column 5,
    // row 1: the first amount.
    EXPECT_EQ(model.index(0, 4).data(Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));
}

TEST_F(Register, ColumnsPerList)
{
    show(ListKind::Expenses, 3);
    EXPECT_EQ(headers(),
              (QStringList {u"Date"_qs, u"Group"_qs, u"Category"_qs, u"Name"_qs, u"Amount"_qs,
                            u"Tax"_qs, u"Payment"_qs}));
    // Column 6 is Tax for expenses but Payment for income. The same three properties are checked
    // again after the switch below, since values left from the money column would sort and align
    // the payment texts wrongly.
    EXPECT_EQ(model.column(6).sortType, 2);
    EXPECT_EQ(model.column(6).alignment, -1);
    EXPECT_EQ(model.column(6).sortPrefixToRemove, u"$"_qs);

    show(ListKind::Income, 3);
    EXPECT_EQ(headers(),
              (QStringList {u"Date"_qs, u"Group"_qs, u"Category"_qs, u"Name"_qs, u"Amount"_qs,
                            u"Payment"_qs}));
    EXPECT_EQ(model.column(6).sortType, 0);
    EXPECT_EQ(model.column(6).alignment, 10);
    EXPECT_EQ(column(6), (QStringList {u"Bank"_qs, u"Bank"_qs, u"Cash"_qs}));

    show(ListKind::BankAccounts, 3);
    // Bank entries have neither tax nor payment, which leaves the first five columns. March holds
    // two of them, dated the 1st and the 31st.
    EXPECT_EQ(model.Cols(), 5);
    EXPECT_EQ(model.Rows(), 2);

    // The optional columns appear at the next show(), because that is when the columns are built
    // again from the document.
    doc.OptionalItems_Expenses = true;
    doc.OptionalItems_Income = true;
    show(ListKind::Expenses, 3);
    EXPECT_EQ(
        headers().mid(5),
        (QStringList {u"Tax"_qs, u"Payment"_qs, u"Status"_qs, u"Custom 1"_qs, u"Custom 2"_qs}));
    // Only the first March expense was given a status and custom texts, so row 1 shows them and
    // row 2 has an empty status cell.
    EXPECT_EQ(model.CellText(8, 1), u"Cleared"_qs);
    EXPECT_EQ(model.CellText(10, 1), u"Shop"_qs);
    EXPECT_EQ(model.CellText(8, 2), QString());
    show(ListKind::Income, 3);
    EXPECT_EQ(headers().mid(5),
              (QStringList {u"Payment"_qs, u"Status"_qs, u"Custom 1"_qs, u"Custom 2"_qs}));
    // Without a tax column the optional ones sit one place further left than for expenses: column
    // 8 is Custom 1 here, where it was Status before.
    EXPECT_EQ(model.CellText(8, 1), u"Q1"_qs);
}

TEST_F(Register, WidthsAndFittedRowsComeFromTheDocumentPerList)
{
    // The layout's arrays count from 0 and the model's columns from 1, so widths[2] is the width
    // of column 3 and fittedRows[3] belongs to column 4. The two lists get different values to
    // show that neither takes the other's.
    doc.ExpensesLayout.widths[2] = 123;
    doc.IncomeLayout.widths[2] = 45;
    doc.IncomeLayout.fittedRows[3] = true;
    show(ListKind::Expenses, 3);
    EXPECT_EQ(model.column(3).width, 123);
    EXPECT_FALSE(model.column(4).rowResized);
    show(ListKind::Income, 3);
    EXPECT_EQ(model.column(3).width, 45);
    EXPECT_TRUE(model.column(4).rowResized);
}

TEST_F(Register, RepeatedDatesAreBlankedUnlessEveryRowShowsItsDate)
{
    look.DateAllEntries = false;
    model.setLook(look);
    show(ListKind::Expenses, 3);
    EXPECT_EQ(model.CellText(1, 1), u"Fri, Mar 1, 2024"_qs);
    // Cinema has the same date as Groceries above it, so its cell is blank. Row 3 starts another
    // day and shows its date again.
    EXPECT_EQ(model.CellText(1, 2), QString());
    EXPECT_EQ(model.CellText(1, 3), u"Sat, Mar 9, 2024"_qs);
}

// Dates and amounts written once are written again the same, until another
// date form is chosen: the next fill shows that form.
TEST_F(Register, AnotherDateFormShowsAtTheNextFill)
{
    show(ListKind::Expenses, 3);
    const QStringList amounts = column(5);
    // The second fill has the same look and month, so it must give the same texts even where the
    // model reuses what it wrote before.
    show(ListKind::Expenses, 3);
    EXPECT_EQ(column(1).first(), u"Fri, Mar 1, 2024"_qs);
    EXPECT_EQ(column(5), amounts);
    // Only the form of the dates changes. The amounts are compared once more to show that they
    // come through the change unaltered.
    look.DateType = 1;
    model.setLook(look);
    show(ListKind::Expenses, 3);
    EXPECT_EQ(column(1).first(), u"Friday, March 1, 2024"_qs);
    EXPECT_EQ(column(5), amounts);
}

TEST(RegisterDates, PreferredForms)
{
    // The locale is named outright, so the expected texts do not depend on the settings of the
    // machine running the tests.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QDate date(2024, 3, 1);
    const std::pair<int, QString> forms[] = {
        {0, u"Fri, Mar 1, 2024"_qs},
        {1, u"Friday, March 1, 2024"_qs},
        {2, u"3/1/24"_qs},
        {3, u"Friday, 3/1/24"_qs},
        {7, QString()},
    };
    // Type 7 is not one of the known forms and gives an empty text. The type is added to the
    // message because one loop checks them all.
    for (const auto &[type, text] : forms)
        EXPECT_EQ(RegisterRowWriter::dateText(date, type, english), text) << type;
    // The short forms show the century where two digits would name another.
    EXPECT_EQ(RegisterRowWriter::dateText(QDate(1900, 1, 1), 2, english), u"1/1/1900"_qs);
    EXPECT_EQ(RegisterRowWriter::dateText(QDate(2199, 12, 31), 3, english),
              u"Tuesday, 12/31/2199"_qs);
}

TEST_F(Register, SourceMarksArePicturesInFrontOfTheItem)
{
    show(ListKind::Expenses, 3);
    // The five March rows carry different source codes: none, "3", "9", "2" and "1". Each row
    // therefore stands for one case, and reordering the fixture's entries would break this test.
    const GridCell &typed = model.cell(4, 1);
    EXPECT_TRUE(typed.image.isNull());
    EXPECT_FALSE(typed.extended);
    const GridCell &imported = model.cell(4, 2);
    // An assertion that ends the test, because the checks after it read the width and pixels of
    // this picture.
    ASSERT_FALSE(imported.image.isNull());
    // The item's text starts 5 pixels behind the picture. Cells without a picture keep the plain
    // indent of 2.
    EXPECT_EQ(imported.leftIndent, imported.image.width() + 5);
    // Samples one pixel in the middle of the second line from the bottom, enough to tell this mark
    // from the green one of row 5.
    EXPECT_EQ(imported.image.pixelColor(imported.image.width() / 2, imported.image.height() - 2),
              QColor(0, 0, 255));
    // Code "9" has no picture. The cell is flagged as extended instead, which sets it apart from
    // row 1, where the code is empty and the flag stays off.
    const GridCell &unknown = model.cell(4, 3);
    EXPECT_TRUE(unknown.image.isNull());
    EXPECT_TRUE(unknown.extended);
    EXPECT_EQ(unknown.leftIndent, 2);
    EXPECT_EQ(model.cell(4, 4).image.width(), 16); // the program's own mark
    EXPECT_EQ(model.cell(4, 5).image.pixelColor(model.cell(4, 5).image.width() / 2,
                                                model.cell(4, 5).image.height() - 2),
              QColor(0, 126, 0));
}

TEST_F(Register, ARefillRewritesReusedRowsAndDropsTheRest)
{
    show(ListKind::Expenses, 3);
    // January has two entries against March's five, so rows 1 and 2 are written over and the other
    // three must go.
    show(ListKind::Expenses, 1);
    EXPECT_EQ(tags(), (QList<qint64> {0, 1}));
    EXPECT_TRUE(model.cell(4, 2).image.isNull()); // the mark of March's row 2 is gone
    EXPECT_EQ(model.cell(4, 2).leftIndent, 2);
    // April has no expenses, so the grid ends up with no rows at all.
    show(ListKind::Expenses, 4);
    EXPECT_EQ(model.Rows(), 0);
}

TEST_F(Register, ViewStateSelectsItsRowsBeforeTheStoredSort)
{
    // March has five rows, so no row 9 exists to be selected. The selection comes out as rows 2
    // and 4.
    show(ListKind::Expenses, 3, u"1;1;2;4;9;"_qs);
    EXPECT_EQ(model.selectedRows(), (QList<int> {2, 4}));
}

TEST_F(Register, StoredSortMinusThreeSortsCategoryDescending)
{
    // The sign gives the direction and the number gives the column, counted from 1: -3 is
    // Category, descending. The model reports the two apart, as column 3 and a backwards flag.
    doc.IncomeLayout.sortColumn = -3;
    show(ListKind::Income, 3);
    EXPECT_EQ(column(3), (QStringList {u"Salary"_qs, u"Gifts"_qs, u"Bonus"_qs}));
    EXPECT_EQ(model.SortIndicatorColumn(), 3);
    EXPECT_TRUE(model.SortedBackwardsFlag);
}

// Where an entry added now lands, foretold before it is added: the row the
// grid shows it in once the document adds it; none in another order.
TEST_F(Register, TheRowOfAnEntryAddedIsForetoldWhileRowsKeepTheListsOrder)
{
    // A new entry lands behind those of its own day. Rows 1 and 2 are of March 1, so another of
    // that day gets row 3; March 9 and March 10 both give row 4, behind the one entry of March 9;
    // March 28 and 31 give row 6, after the last.
    const struct
    {
        QDate date;
        int row;
    } cases[] = {{d(3, 1), 3}, {d(3, 9), 4}, {d(3, 10), 4}, {d(3, 28), 6}, {d(3, 31), 6}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        // A new copy for each case, so that entries added in one do not shift the rows expected in
        // the next.
        MarchShown march(doc, look, currency);
        ASSERT_EQ(march.shown.rowOfEntryDated(c.date), c.row);
        EntryRecord added = entry("EXP", c.date, "Food", "Added", "1", "0", "Home", "Cash");
        // The grid is not filled again here: it must follow the document's insertion by itself.
        // For March 1 the entry goes to index 7, which the grid then shows in row 3.
        const qsizetype index = march.changed.insertEntryByDate(0, added);
        EXPECT_EQ(march.shown.ArrayIndexToRowOnScreen(index), c.row);
    }
    show(ListKind::Expenses, 3);
    // Sorted by amount, the rows no longer follow the list, so a date alone cannot tell the row
    // and no value is returned.
    doc.ExpensesLayout.sortColumn = 5;
    model.UpdateGridSort();
    EXPECT_EQ(model.rowOfEntryDated(d(3, 1)), std::nullopt);
}

TEST_F(Register, SelectionFollowsSortedRows)
{
    show(ListKind::Expenses, 3);
    // Amounts of 12.50 and -2.25. Ascending by amount they move to rows 4 and 1, so the selected
    // items are read back in the opposite order.
    model.setSelectedRows({1, 3}); // Groceries and "Oil, filter"
    doc.ExpensesLayout.sortColumn = 5;
    model.UpdateGridSort();
    EXPECT_EQ(column(5),
              (QStringList {u"($2.25)"_qs, QString(), u"$7.00"_qs, u"$12.50"_qs, u"$100.00"_qs}));
    QStringList selected;
    for (const int row : model.selectedRows())
        selected << model.entryOfRow(row)->item;
    EXPECT_EQ(selected, (QStringList {u"Oil, filter"_qs, u"Groceries"_qs}));
}

// The money columns sort by their entries' amounts, not by texts read back:
// the order must be the one the texts shown give, either way round, with
// negative, zero (an empty cell) and unrounded amounts, and after the rows'
// entries moved in the list; amounts that show the same text ("$7.00") are
// still in the order of their fixed-point values, the amount column by the
// amounts and the tax column by the taxes.
TEST_F(Register, MoneyColumnsSortAsTheirTextsRead)
{
    // Together with Cinema's 7, four of these amounts show as "$7.00". Ascending they must still
    // come as 6.996, 7, 7.001, 7.003, 7.004, which the shown texts alone could not decide. The
    // last entry has a large negative amount with a tiny positive tax, so the two columns give
    // different orders.
    doc.ArrExpenses.append(entry("EXP", d(3, 29), "Food", "Cut", "7.004", "-0.5", "Home", "Cash"));
    doc.ArrExpenses.append(entry("EXP", d(3, 29), "Food", "Low", "6.996", "0.004", "Home", "Cash"));
    doc.ArrExpenses.append(entry("EXP", d(3, 29), "Food", "Mid", "7.003", "0.001", "Home", "Cash"));
    doc.ArrExpenses.append(
        entry("EXP", d(3, 29), "Food", "Odd", "7.001", "-0.004", "Home", "Cash"));
    doc.ArrExpenses.append(entry("EXP", d(3, 30), "Food", "Even", "-100", "0.003", "Home", "Cash"));
    const struct
    {
        // The value put in the layout, negative for descending. The column read back is the same
        // number without its sign.
        int stored;
        int column;
    } cases[] = {{5, 5}, {-5, 5}, {6, 6}, {-6, 6}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        doc.ExpensesLayout.sortColumn = c.stored;
        show(ListKind::Expenses, 3);
        // Moves each March entry one index further after the grid was filled. The sort that
        // follows must read amounts at the new indexes, or it would order the rows by their
        // neighbours' values.
        doc.ArrExpenses.insert(0, entry("EXP", d(1, 2), "Food", "Early", "1", "0", "Home", "Cash"));
        emit doc.changed({DocumentChange::Entries, ListKind::Expenses, {{2024, 1}}, {}});
        model.UpdateGridSort();
        // Five March entries from the fixture and the five added above. The January entry must not
        // appear among them.
        ASSERT_EQ(model.Rows(), 10);
        QList<qint64> read;
        QList<qint64> held;
        for (int r = 1; r <= model.Rows(); ++r) {
            // Turns the shown text back into a number, so the order is judged once by what a
            // reader sees and once, in held, by the exact values.
            read << qint64(GridSortKeys::amountOf(model.CellText(c.column, r),
                                                  QLocale(QLocale::English, QLocale::UnitedStates),
                                                  u"$"_qs));
            const std::optional<EntryRecord> e = model.entryOfRow(r);
            ASSERT_TRUE(e);
            held << (c.column == 5 ? e->amount.value() : e->tax.value());
        }
        for (QList<qint64> *values : {&read, &held}) {
            // Compares values rather than entries, so rows with equal values may stand in either
            // order without failing, also after the reversal for a descending sort.
            QList<qint64> ordered = *values;
            std::sort(ordered.begin(), ordered.end());
            if (c.stored < 0)
                std::reverse(ordered.begin(), ordered.end());
            EXPECT_EQ(*values, ordered) << column(c.column).join(u" | "_qs).toStdString();
        }
        // The order could be right while a row's tag points elsewhere, so each row's name is
        // compared with the entry found through its tag.
        for (int r = 1; r <= model.Rows(); ++r)
            EXPECT_EQ(model.entryOfRow(r)->item, model.CellText(4, r)) << r;
        // Takes the January entry out again so that each case starts from the same list. The next
        // case fills the grid afresh, so no change needs announcing.
        doc.ArrExpenses.removeAt(0);
    }
}

TEST_F(Register, StatusLine)
{
    show(ListKind::Expenses, 3);
    EXPECT_EQ(model.SelectedItems(), u"5 Items"_qs);
    // The total adds the amounts of the selected rows: 12.50 + 7.00 - 2.25 = 17.25. A negative
    // total is written in parentheses, as in the cells.
    model.setSelectedRows({1, 2, 3});
    EXPECT_EQ(model.SelectedItems(), u"3 of 5 selected items, Total = $17.25"_qs);
    model.setSelectedRows({3});
    EXPECT_EQ(model.SelectedItems(), u"1 of 5 selected items, Total = ($2.25)"_qs);
    // While drawing is locked there is no text at all, which differs from an empty one. The lock
    // is lifted before the fills below.
    model.setLockDrawing(true);
    EXPECT_EQ(model.SelectedItems(), std::nullopt);
    model.setLockDrawing(false);
    // January holds one bank entry and April none, which covers the singular and the zero count.
    show(ListKind::BankAccounts, 1);
    EXPECT_EQ(model.SelectedItems(), u"1 Item"_qs);
    show(ListKind::BankAccounts, 4);
    EXPECT_EQ(model.SelectedItems(), u"0 Items"_qs);
}

TEST_F(Register, SelectEntryShowsTheMonthAndAsksForTheRow)
{
    show(ListKind::Expenses, 3);
    // The spy has to be connected before the call, because it records only signals emitted after
    // it was made.
    QSignalSpy reveal(&model, &RegisterModel::revealRow);
    // Month 2, year 2024, row 3. February's expenses are indexes 2 to 4, so row 3 is the entry at
    // index 4.
    model.SelectEntry(2, 2024, 3);
    EXPECT_EQ(model.month(), 2);
    EXPECT_EQ(model.selectedRows(), (QList<int> {3}));
    ASSERT_EQ(reveal.size(), 1);
    EXPECT_EQ(reveal.first().at(0).toInt(), 3);
    EXPECT_EQ(model.ArrayIndexToRowOnScreen(4), 3);
    // Index 9 is a March entry, not on screen while February is shown. The answer is then 0, which
    // is no valid row as rows count from 1.
    EXPECT_EQ(model.ArrayIndexToRowOnScreen(9), 0);
}

TEST_F(Register, ChangedEntriesOfTheMonthShownRefillIt)
{
    show(ListKind::Expenses, 3);
    model.setSelectedRows({2});
    doc.ArrExpenses.append(entry("EXP", d(3, 30), "Food", "Late", "1", "0", "Home", "Cash"));
    // The new expense is already in the list, but the change names income, so the grid must keep
    // its five rows. Only the change naming expenses and March brings in the sixth.
    DocumentChange otherList {DocumentChange::Entries, ListKind::Income, {}, {}};
    emit doc.changed(otherList);
    EXPECT_EQ(model.Rows(), 5);
    DocumentChange thisMonth {DocumentChange::Entries, ListKind::Expenses, {{2024, 3}}, {}};
    emit doc.changed(thisMonth);
    EXPECT_EQ(model.Rows(), 6);
    EXPECT_EQ(model.CellText(4, 6), u"Late"_qs);
    EXPECT_EQ(model.selectedRows(), (QList<int> {2})); // rows kept keep their selection
}

// A change said to be elsewhere in the list leaves the month's rows as they
// are, unless the month no longer holds as many entries: then the change
// touched it after all, and the rows show what the month now holds.
TEST_F(Register, AChangeElsewhereThatTouchedTheMonthShownRefillsIt)
{
    // The same change is announced in each case, so a refill can come only from the model noticing
    // that March's number of entries differs, not from the month named.
    const DocumentChange february {DocumentChange::Entries, ListKind::Expenses, {{2024, 2}}, {}};
    struct Case
    {
        const char *name;
        std::function<void(Document &)> change;
        QStringList items;
    };
    const QList<Case> cases {
        {"nothing in March",
         [](Document &) {},
         {u"Groceries"_qs, u"Cinema"_qs, u"Oil, filter"_qs, u"Market"_qs, u"Rent"_qs}},
        {"an entry added to March",
         [](Document &target) {
             target.ArrExpenses.append(
                 entry("EXP", d(3, 30), "Food", "Late", "1", "0", "Home", "Cash"));
         },
         {u"Groceries"_qs, u"Cinema"_qs, u"Oil, filter"_qs, u"Market"_qs, u"Rent"_qs, u"Late"_qs}},
        {"an entry of March taken out",
         [](Document &target) { target.ArrExpenses.removeAt(9); },
         {u"Groceries"_qs, u"Cinema"_qs, u"Oil, filter"_qs, u"Market"_qs}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MarchShown march(doc, look, currency);
        Document &changed = march.changed;
        RegisterModel &shown = march.shown;
        c.change(changed);
        emit changed.changed(february);
        QStringList items;
        for (int r = 1; r <= shown.Rows(); ++r)
            items << shown.CellText(4, r);
        EXPECT_EQ(items, c.items);
        // Checks the tags too: rows with the right texts must also lead to the right entries.
        for (int r = 1; r <= shown.Rows(); ++r)
            EXPECT_EQ(shown.entryOfRow(r)->item, items.at(r - 1)) << r;
    }
}

// A month's rows are written when first read: rows not read before an entry
// came into an earlier month of the list show the month's own entries, where
// they now stand in the list, with the dates as a fill writes them.
TEST_F(Register, RowsReadAfterAChangeElsewhereShowTheMonthsEntries)
{
    look.DateAllEntries = false;
    model.setLook(look);
    show(ListKind::Expenses, 3);
    const QStringList items {u"Groceries"_qs, u"Cinema"_qs, u"Oil, filter"_qs, u"Market"_qs,
                             u"Rent"_qs};
    // Comes before the test asks for any text. March's entries move from indexes 5 to 9 to 6 to
    // 10, so a row written by its old index would show the entry before its own.
    doc.ArrExpenses.insert(0, entry("EXP", d(1, 2), "Food", "Early", "1", "0", "Home", "Cash"));
    emit doc.changed({DocumentChange::Entries, ListKind::Expenses, {{2024, 1}}, {}});
    EXPECT_EQ(column(4), items);
    // Blanking depends on the row above, so a row written late must still be compared with the
    // entry of the same month in front of it.
    EXPECT_EQ(column(1).at(1), QString()) << "the second entry of 1 March shows no date";
    EXPECT_FALSE(column(1).at(0).isEmpty());
}

// A refill after one entry changed takes over the rows of the entries around
// it: what it shows must be what a fresh fill of the month shows, the row
// after the change showing or hiding its date anew and every tag the
// entry's new index.
TEST_F(Register, ARefillAfterAChangeShowsWhatAFreshFillShows)
{
    // With repeated dates blanked, a change to one entry can alter the date cell of the next row
    // too, which a refill that keeps neighbouring rows could miss.
    look.DateAllEntries = false;
    struct Case
    {
        const char *name;
        std::function<void(Document &)> change;
    };
    const EntryRecord sameDay = entry("EXP", d(3, 1), "Food", "Tea", "2", "0", "Home", "Cash");
    const EntryRecord february = entry("EXP", d(2, 1), "Food", "Tea", "2", "0", "Home", "Cash");
    const QList<Case> cases {
        {"insert first",
         [&](Document &target) {
             // The new entry becomes the first of March 1 and shows the date, so Groceries, now in
             // row 2, must lose its own.
             target.insertEntry(0, 5, sameDay);
         }},
        {"insert behind the same day",
         [&](Document &target) {
             // Goes behind Cinema, also of March 1, so its date stays blank while the next row, of
             // March 9, keeps its date.
             target.insertEntry(0, 7, sameDay);
         }},
        {"insert last",
         [&](Document &target) {
             // Dated March 1 but placed behind March 28. Its date differs from that of the row
             // above, so it is shown.
             target.insertEntry(0, 10, sameDay);
         }},
        {"remove the first of a day",
         [](Document &target) {
             // Without Groceries, Cinema is the first of its day and must now show the date it had
             // hidden.
             target.removeEntry(0, 5);
         }},
        {"remove the last",
         [](Document &target) {
             target.removeEntry(0, 9);
         }},
        {"replace in place",
         [&](Document &target) {
             target.replaceEntry(0, 6, sameDay);
         }},
        {"move within the month",
         [&](Document &target) {
             // Groceries moves from March 1 to March 20, between Market and Rent. Cinema gains its
             // date, and the three entries passed over each move down one index.
             EntryRecord later = target.ArrExpenses.at(5);
             later.date = d(3, 20);
             target.replaceEntryByDate(0, 5, later);
         }},
        {"insert in another month",
         [&](Document &target) {
             target.insertEntry(0, 0, sameDay);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Document changed;
        copyExpenses(doc, changed);
        RegisterModel shown(changed, look, currency);
        const QAbstractItemModelTester shownTester(
            &shown, QAbstractItemModelTester::FailureReportingMode::Fatal);
        showMarch(shown);
        c.change(changed);
        // Fills the grid again over the rows it already has, which is the path under test. The
        // other model starts with no rows and so gives the expected result.
        shown.AddDataToTable(3, 2024);

        RegisterModel fresh(changed, look, currency);
        const QAbstractItemModelTester freshTester(
            &fresh, QAbstractItemModelTester::FailureReportingMode::Fatal);
        showMarch(fresh);
        // Ends the test on a difference, as the loop below reads the same row numbers from both
        // grids.
        ASSERT_EQ(shown.Rows(), fresh.Rows());
        for (int r = 1; r <= fresh.Rows(); ++r) {
            EXPECT_EQ(shown.row(r).tag, fresh.row(r).tag) << r;
            for (int col = 1; col <= fresh.Cols(); ++col)
                EXPECT_EQ(shown.CellText(col, r), fresh.CellText(col, r)) << r << "," << col;
            EXPECT_EQ(shown.cell(4, r).image.isNull(), fresh.cell(4, r).image.isNull()) << r;
        }
    }
}

// A row's tag and its texts name the same entry: after a change elsewhere in
// the list moved the shown month's entries, every row, read before the change
// or only after it, shows the entry its tag names, and the tags are those a
// fresh fill gives (the commands find a row's entry through its tag).
TEST_F(Register, RowsAndTheirTagsFollowTheirEntriesAfterChangesElsewhere)
{
    const EntryRecord january = entry("EXP", d(1, 2), "Food", "Early", "1", "0", "Home", "Cash");
    struct Case
    {
        const char *name;
        std::function<void(Document &)> change;
    };
    const QList<Case> cases {
        {"an entry added to an earlier month",
         [&](Document &target) {
             // January 2 comes before the first entry, so March's tags go from 5 to 9 up to 6 to
             // 10. The next case shifts them by two.
             target.insertEntryByDate(0, january);
         }},
        {"two entries added to an earlier month",
         [&](Document &target) {
             target.insertEntryByDate(0, january);
             target.insertEntryByDate(0, january);
         }},
        {"an entry of an earlier month removed",
         [](Document &target) {
             target.removeEntry(0, 1);
         }},
        {"an entry of an earlier month moved past the month",
         [](Document &target) {
             // The first entry leaves January for April 2, behind March, so March's entries each
             // move down one index while the length of the list stays the same.
             EntryRecord later = target.ArrExpenses.at(0);
             later.date = d(4, 2);
             target.replaceEntryByDate(0, 0, later);
         }},
        {"an entry of an earlier month edited in place",
         [&](Document &target) {
             // Replaces a February entry without moving any other, so the tags must stay 5 to 9.
             target.replaceEntry(0, 2, january);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MarchShown march(doc, look, currency);
        Document &changed = march.changed;
        RegisterModel &shown = march.shown;
        ASSERT_EQ(shown.Rows(), 5);
        // The first two rows written now, the others only after the change.
        const QString readBefore = shown.CellText(4, 1) + shown.CellText(4, 2);
        // Row 2 has been read before the change and row 4 has not, so the selection covers both
        // kinds of row.
        shown.setSelectedRows({2, 4});

        // No fill follows: the grid has to adjust its tags and rows from the document's own notice
        // of the change.
        c.change(changed);

        RegisterModel fresh(changed, look, currency);
        const QAbstractItemModelTester freshTester(
            &fresh, QAbstractItemModelTester::FailureReportingMode::Fatal);
        showMarch(fresh);
        ASSERT_EQ(shown.Rows(), fresh.Rows());
        EXPECT_EQ(shown.CellText(4, 1) + shown.CellText(4, 2), readBefore);
        for (int r = 1; r <= shown.Rows(); ++r) {
            EXPECT_EQ(shown.row(r).tag, fresh.row(r).tag) << r;
            // Looks the entry up through the row's tag. An outdated tag would give another entry's
            // name, or none.
            const std::optional<EntryRecord> named = shown.entryOfRow(r);
            ASSERT_TRUE(named.has_value()) << r;
            EXPECT_EQ(named->item, shown.CellText(4, r)) << r;
            for (int col = 1; col <= fresh.Cols(); ++col)
                EXPECT_EQ(shown.CellText(col, r), fresh.CellText(col, r)) << r << "," << col;
        }
        EXPECT_EQ(shown.selectedRows(), (QList<int> {2, 4}));
        // The selection's total reads the entries the selected rows show.
        fresh.setSelectedRows({2, 4});
        // Rows 2 and 4 are Cinema and Market, 7 and 0. Stale tags would add up the amounts of
        // other entries and give a different total.
        EXPECT_EQ(shown.SelectedItems(), fresh.SelectedItems());
    }
}

} // namespace
