/*
 * Drives ImportSetup, the state behind the import options dialog, through its choose and press
 * methods and reads back the popups, the OK state and the answer. The heading and the preview
 * lines given at the start decide the kind of file and its columns; choosing a group then fills
 * the category popups. Choosing an add row asks for a name at once, so a ScriptedPrompter must
 * hold its answer before that call. OK turns the choices into the 22 settings texts, and any other
 * way out gives the empty array.
 */
#include "NamesDocument.h"
#include "ScriptedPrompter.h"

#include "core/document/NameChange.h"
#include "core/groups/NameChanges.h"
#include "core/groups/NameDialogState.h"
#include "core/importexport/ImportSetup.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Home (expense Food, income Salary) and Work (expense Travel); payments as
// each test adds them.
class ImportOptions : public ::testing::Test
{
protected:
    // ASSERT_TRUE leaves this helper only. A failed add is reported, but the calling test runs on
    // without the payment.
    void addPayment(const QString &name)
    {
        ASSERT_TRUE(
            NameChanges::apply(doc, NameChange::add(NameChange::Kind::Payment, name), false));
    }

    // The heading is the one place the kind of file is passed in: "CSV" becomes "CSV Import
    // Options", and the dialog works out its family from that.
    ImportSetup dialog(const QString &kind, const QStringList &preview = {})
    {
        return ImportSetup(kind + u" Import Options"_s, preview, doc);
    }

    NamesDocument doc;
};

// Finds a row by its text, so that a test does not depend on where sorting or an added name puts
// it.
int row(const ImportSetup::Popup &popup, const char *text)
{
    return ImportSetup::rowOf(popup, QString::fromUtf8(text));
}

// The add row comes last in rows(): with "Home", "Work" and "Add Group..." this gives 2. It gives
// -1 once the popup has dropped its add row, so a test must ask while the row is still offered.
int addRow(const ImportSetup::Popup &popup)
{
    return popup.addRow.isEmpty() ? -1 : int(popup.rows().size()) - 1;
}

TEST_F(ImportOptions, TheHeadingNamesTheKindOfFile)
{
    // The last member is the number of destination rows; QIF is the one kind here that has a
    // fourth.
    const struct
    {
        const char *kind;
        ImportSetup::Family family;
        int destinations;
    } cases[] = {
        {"QIF", ImportSetup::Family::Statement, 4}, {"OFX", ImportSetup::Family::Statement, 3},
        {"QFX", ImportSetup::Family::Statement, 3}, {"OFC", ImportSetup::Family::Statement, 3},
        {"CSV", ImportSetup::Family::Delimited, 3}, {"Tab", ImportSetup::Family::Delimited, 3},
        {"Xyz", ImportSetup::Family::Other, 3}};
    for (const auto &c : cases) {
        // Every kind gets the same preview line, so a difference in preview rows can come from the
        // family alone.
        const ImportSetup d = dialog(QString::fromLatin1(c.kind), {u"a,b"_s});
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(d.family(), c.family);
        EXPECT_EQ(d.destinationRows().size(), c.destinations);
        EXPECT_EQ(d.destination(), ImportSetup::BankAccounts);
        // An unknown kind is treated half and half: "Xyz" shows the column popups like CSV, but
        // has no preview rows, like the statements.
        EXPECT_EQ(d.columnsShown(), c.family != ImportSetup::Family::Statement);
        EXPECT_EQ(d.previewRows().isEmpty(), c.family != ImportSetup::Family::Delimited);
        EXPECT_FALSE(d.okEnabled());
    }
}

TEST_F(ImportOptions, APreviewCutsQuotedFieldsAndOffersEveryColumn)
{
    const ImportSetup csv =
        dialog(u"CSV"_s, {u"a,b,c"_s, u"\"Smith, J\",12.50"_s, QString(), QString()});
    // The widest line sets the number of columns: "a,b,c" gives 3 although the second line cuts
    // into two fields. The null lines stay as rows of one empty field.
    EXPECT_EQ(csv.previewColumns(), 3);
    EXPECT_EQ(
        csv.previewRows(),
        (QList<QStringList> {
            {u"a"_s, u"b"_s, u"c"_s}, {u"Smith, J"_s, u"12.50"_s}, {QString()}, {QString()}}));
    const QStringList columns {u"Column 1"_s, u"Column 2"_s, u"Column 3"_s};
    EXPECT_EQ(csv.datePopup().rows(), columns);
    EXPECT_EQ(csv.amountPopup().rows(), columns);
    // "Calculate Tax" comes before the columns, so in this popup row 0 is no column and "Column 1"
    // is row 1, one further down than in the date and amount popups.
    EXPECT_EQ(csv.taxPopup().rows(), QStringList {u"Calculate Tax"_s} + columns);
    EXPECT_EQ(csv.datePopup().chosen, -1);

    // With a "Tab" heading the tab is the separator, and the comma stays inside its field.
    const ImportSetup tab = dialog(u"Tab"_s, {u"a,b\tc"_s});
    EXPECT_EQ(tab.previewRows(), (QList<QStringList> {{u"a,b"_s, u"c"_s}}));
}

// The preview cuts a line where the import does: a quoted field after a
// blank, a quote inside a field, a memo of two lines.
TEST_F(ImportOptions, APreviewReadsQuotesAsTheImportDoes)
{
    // In the first line the blank before the opening quote goes and the line break inside the
    // quotes stays, while the unquoted " -20.00" keeps its blank. In the second, the quote after
    // 12 stands inside a field and opens nothing, so the next comma still cuts.
    const ImportSetup csv = dialog(
        u"CSV"_s, {u"2024-03-05, \"Order 1234\nshipped\", -20.00"_s, u"12\" tyre, \"Smith, J\""_s});
    EXPECT_EQ(csv.previewColumns(), 3);
    EXPECT_EQ(csv.previewRows(),
              (QList<QStringList> {{u"2024-03-05"_s, u"Order 1234\nshipped"_s, u" -20.00"_s},
                                   {u"12\" tyre"_s, u"Smith, J"_s}}));
}

TEST_F(ImportOptions, NamePopupsOfferTheDocumentsNamesAndTheirAddRows)
{
    addPayment(u"Cash"_s);
    ImportSetup d = dialog(u"OFX"_s);
    EXPECT_EQ(d.groupPopup().rows(), (QStringList {u"Home"_s, u"Work"_s, u"Add Group..."_s}));
    // With two groups in the document none is chosen for the user.
    EXPECT_EQ(d.groupPopup().chosen, -1);
    // The one payment is chosen in both popups.
    EXPECT_EQ(d.expensePaymentPopup().text(), u"Cash"_s);
    EXPECT_EQ(d.incomePaymentPopup().rows(), (QStringList {u"Cash"_s, u"Add Payment..."_s}));
    // Categories belong to a group, so their popup stays disabled until one is chosen.
    EXPECT_FALSE(d.expenseCategoryPopup().enabled);

    d.chooseGroup(row(d.groupPopup(), "Home"));
    EXPECT_TRUE(d.expenseCategoryPopup().enabled);
    // One category of a kind is chosen; none offers its add row then too.
    EXPECT_EQ(d.expenseCategoryPopup().text(), u"Food"_s);
    EXPECT_EQ(d.incomeCategoryPopup().rows(), (QStringList {u"Salary"_s, u"Add Category..."_s}));
    // Home has no bank category, which leaves the add row as the single row.
    EXPECT_EQ(d.bankCategoryPopup().rows(), QStringList {u"Add Category..."_s});
}

TEST_F(ImportOptions, OkFollowsWhatEachDestinationNeeds)
{
    addPayment(u"Cash"_s);
    ImportSetup csv = dialog(u"CSV"_s, {u"1/2/08,Tea,-1"_s});
    // Cash and, with Home, Food are filled in as the only names of their kind. What still holds OK
    // back is the bank category and the columns.
    csv.chooseGroup(row(csv.groupPopup(), "Home"));
    EXPECT_FALSE(csv.okEnabled());
    ScriptedPrompter prompter;
    // The answer is queued first because choosing the add row below asks for the name during the
    // call.
    prompter.answerNameDialog([](NameDialogState &d) {
        d.setName(u"Checking"_s);
        d.pressOk();
    });
    csv.chooseBankCategory(addRow(csv.bankCategoryPopup()));
    EXPECT_EQ(csv.bankCategoryPopup().text(), u"Checking"_s);
    csv.chooseDateColumn(0);
    csv.chooseItemColumn(1);
    EXPECT_FALSE(csv.okEnabled());
    csv.chooseAmountColumn(2);
    EXPECT_TRUE(csv.okEnabled()) << "bank accounts need no tax column";
    csv.chooseDestination(ImportSetup::ExpensesIncome);
    EXPECT_FALSE(csv.okEnabled());
    // Salary and Cash are chosen outright, so that the tax column is the one thing left that can
    // hold OK back.
    csv.chooseIncomeCategory(row(csv.incomeCategoryPopup(), "Salary"));
    csv.chooseIncomePayment(row(csv.incomePaymentPopup(), "Cash"));
    EXPECT_FALSE(csv.okEnabled()) << "expenses and income need a tax column";
    // Row 0 is "Calculate Tax": having the tax worked out satisfies the need for a tax column.
    csv.chooseTaxColumn(0);
    EXPECT_TRUE(csv.okEnabled());
    // A file with columns settles tax in the popup, so the separate box is hidden. The QIF dialog
    // below has no column popups and shows the box.
    EXPECT_FALSE(csv.taxBoxShown());

    ImportSetup qif = dialog(u"QIF"_s);
    qif.chooseDestination(ImportSetup::FileCategories);
    EXPECT_FALSE(qif.okEnabled());
    // The payment was filled in as the only one, so the group was the last thing missing.
    qif.chooseGroup(row(qif.groupPopup(), "Work"));
    EXPECT_TRUE(qif.okEnabled()) << "a group and an expense payment are enough";
    EXPECT_TRUE(qif.expensePaymentShown());
    EXPECT_FALSE(qif.expenseCategoryShown());
    EXPECT_TRUE(qif.taxBoxShown());
}

TEST_F(ImportOptions, OkAnswersTheTwentyTwoSettings)
{
    addPayment(u"Cash"_s);
    ImportSetup ofx = dialog(u"OFX"_s);
    ofx.chooseGroup(row(ofx.groupPopup(), "Home"));
    ofx.chooseDestination(ImportSetup::ExpensesIncome);
    ofx.chooseIncomeCategory(row(ofx.incomeCategoryPopup(), "Salary"));
    ofx.setCalculateTax(false);
    ofx.setTitleCase(true);
    ofx.pressOk();
    ASSERT_TRUE(ofx.isClosed());
    // The list is compared by position, which fixes the order of the entries: destination, group,
    // expense category and payment, tax flag, income category and payment, and title case at the
    // very end. Entries 7 to 20 stay empty, as an OFX import has no columns and nothing new was
    // named. The two flags get opposite values, so a swap would show.
    QStringList expected(22);
    expected[0] = u"1"_s;
    expected[1] = u"Home"_s;
    expected[2] = u"Food"_s;
    expected[3] = u"Cash"_s;
    expected[4] = u"false"_s;
    expected[5] = u"Salary"_s;
    expected[6] = u"Cash"_s;
    expected[21] = u"true"_s;
    EXPECT_EQ(ofx.ReturnArray().texts(), expected);

    ImportSetup csv = dialog(u"CSV"_s, {u"a,b,c"_s});
    csv.chooseGroup(row(csv.groupPopup(), "Home"));
    ScriptedPrompter prompter;
    prompter.answerNameDialog([](NameDialogState &d) {
        d.setName(u"Savings"_s);
        d.pressOk();
    });
    csv.chooseBankCategory(addRow(csv.bankCategoryPopup()));
    csv.chooseDateColumn(0);
    csv.chooseItemColumn(1);
    csv.chooseAmountColumn(2);
    csv.pressOk();
    const ImportSettings &answer = csv.ReturnArray();
    // For bank accounts the tax flag and the tax column are left empty, not "false"; title case is
    // written as "false" although nobody touched it.
    EXPECT_EQ(answer.text(ImportSettings::CalculateTax), QString());
    // The popup's row 0 is answered as the text "Column 1", the form that
    // ImportSettings::columnIndex turns back into 0.
    EXPECT_EQ(answer.text(ImportSettings::DateColumn), u"Column 1"_s);
    EXPECT_EQ(answer.text(ImportSettings::AmountColumn), u"Column 3"_s);
    EXPECT_EQ(answer.text(ImportSettings::TaxColumn), QString());
    EXPECT_EQ(answer.text(ImportSettings::NewBankCategory), u"Savings"_s);
    // The new category is answered together with the group it was filed under, here the one chosen
    // when it was added.
    EXPECT_EQ(answer.text(ImportSettings::NewBankCategoryGroup), u"Home"_s);
    EXPECT_EQ(answer.text(ImportSettings::TitleCase), u"false"_s);
}

TEST_F(ImportOptions, CancelAndTheCloseBoxAnswerNothing)
{
    ImportSetup d = dialog(u"QIF"_s);
    // A choice is made before the cancel to show that it is thrown away with the rest.
    d.chooseGroup(row(d.groupPopup(), "Home"));
    d.pressCancel();
    EXPECT_TRUE(d.isClosed());
    EXPECT_TRUE(d.ReturnArray().isCancelled());

    ScriptedPrompter prompter;
    prompter.answerImportOptions([](ImportSetup &shown) { shown.closeBox(); });
    // Setup goes the whole way, from showing the dialog through the prompter to returning its
    // answer. The close box has to count as Cancel here too.
    EXPECT_TRUE(ImportSetup::Setup(u"QIF Import Options"_s, {}, nullptr, doc).isCancelled());
    EXPECT_EQ(prompter.importOptionsHeadings(), QStringList {u"QIF Import Options"_s});
}

TEST_F(ImportOptions, ANewGroupIsTheOnlyOneAndItsCategoriesArePendingOnesOnly)
{
    ScriptedPrompter prompter;
    // The answers are used up in the order they were added: Holiday for the group, then Gifts for
    // the category.
    prompter
        .answerNameDialog([](NameDialogState &d) {
            d.setName(u"Holiday"_s);
            d.pressOk();
        })
        .answerNameDialog([](NameDialogState &d) {
            d.setName(u"Gifts"_s);
            d.setAllGroupsTicked(true);
            d.pressOk();
        });
    ImportSetup d = dialog(u"OFX"_s);
    d.chooseGroup(addRow(d.groupPopup()));
    // The new group is listed with the document's own and the add row is gone, so one dialog can
    // add one group at most.
    EXPECT_EQ(d.groupPopup().rows(), (QStringList {u"Holiday"_s, u"Home"_s, u"Work"_s}));
    EXPECT_EQ(d.groupPopup().text(), u"Holiday"_s);
    EXPECT_EQ(d.NewGroup(), u"Holiday"_s);
    // Holiday is not in the document yet, so it has no categories there; its popup can list
    // pending ones only, and none exists so far.
    EXPECT_EQ(d.expenseCategoryPopup().rows(), QStringList {u"Add Category..."_s});

    d.chooseExpenseCategory(addRow(d.expenseCategoryPopup()));
    EXPECT_EQ(d.expenseCategoryPopup().rows(), QStringList {u"Gifts"_s});
    EXPECT_EQ(d.expenseCategoryPopup().text(), u"Gifts"_s);
    // Filed under every group: listed whichever group is chosen.
    d.chooseGroup(row(d.groupPopup(), "Home"));
    // Under Home the pending Gifts joins the document's Food, and the add row stays away because
    // this popup has had its new name.
    EXPECT_EQ(d.expenseCategoryPopup().rows(), (QStringList {u"Food"_s, u"Gifts"_s}));
    // An empty group stands for every group, the result of ticking them all in the name dialog.
    EXPECT_EQ(d.NewExpCategory().group, QString());
}

TEST_F(ImportOptions, ACancelledRequestLeavesThePopupWithoutAChoice)
{
    addPayment(u"Cash"_s);
    ScriptedPrompter prompter;
    prompter.answerNameDialog([](NameDialogState &d) { d.pressCancel(); })
        .answerNameDialog([](NameDialogState &d) {
            d.setName(u"Card"_s);
            d.pressOk();
        });
    ImportSetup d = dialog(u"QIF"_s);
    d.chooseGroup(addRow(d.groupPopup()));
    // The cancel leaves no row chosen and keeps the add row, so the user can ask again.
    EXPECT_EQ(d.groupPopup().chosen, -1);
    EXPECT_EQ(d.groupPopup().addRow, u"Add Group..."_s);
    EXPECT_FALSE(d.okEnabled());

    // A payment added in one popup is listed in both; only that one loses its add row.
    d.chooseGroup(row(d.groupPopup(), "Home"));
    d.chooseIncomePayment(row(d.incomePaymentPopup(), "Cash"));
    d.chooseExpensePayment(addRow(d.expensePaymentPopup()));
    EXPECT_EQ(d.expensePaymentPopup().rows(), (QStringList {u"Card"_s, u"Cash"_s}));
    EXPECT_EQ(d.expensePaymentPopup().text(), u"Card"_s);
    EXPECT_EQ(d.incomePaymentPopup().rows(),
              (QStringList {u"Card"_s, u"Cash"_s, u"Add Payment..."_s}));
    // Card goes in ahead of Cash, which moves Cash from row 0 to row 1. The choice has to follow
    // the name: an index left at 0 would now mean Card.
    EXPECT_EQ(d.incomePaymentPopup().text(), u"Cash"_s);
    EXPECT_EQ(d.NewExpensePayment(), u"Card"_s);
    // Card was added from the expense popup, so the income side reports nothing new although it
    // lists the name.
    EXPECT_EQ(d.NewIncomePayment(), QString());
}

TEST_F(ImportOptions, ANameDialogClosedByItsCloseBoxIsACancel)
{
    addPayment(u"Cash"_s);
    ScriptedPrompter prompter;
    // One answer for each of the three add rows chosen below: group, expense payment, expense
    // category.
    for (int i = 0; i < 3; ++i)
        prompter.answerNameDialog([](NameDialogState &d) { d.closeBox(); });
    ImportSetup d = dialog(u"QIF"_s);
    d.chooseGroup(addRow(d.groupPopup()));
    EXPECT_EQ(d.groupPopup().chosen, -1);
    EXPECT_FALSE(d.okEnabled());

    d.chooseGroup(row(d.groupPopup(), "Home"));
    d.chooseIncomePayment(row(d.incomePaymentPopup(), "Cash"));
    d.chooseExpensePayment(addRow(d.expensePaymentPopup()));
    // Cash had been filled in as the only payment. Choosing the add row gives that choice up, and
    // closing the name dialog does not bring it back.
    EXPECT_EQ(d.expensePaymentPopup().chosen, -1);
    d.chooseExpenseCategory(addRow(d.expenseCategoryPopup()));
    // The same goes for Food, which choosing Home had filled in.
    EXPECT_EQ(d.expenseCategoryPopup().chosen, -1);
    EXPECT_FALSE(d.okEnabled());
    // No pending name may be left behind by a closed name dialog, or an import could create an
    // unnamed entry.
    EXPECT_EQ(d.NewGroup(), QString());
    EXPECT_EQ(d.NewExpCategory().name, QString());
    EXPECT_EQ(d.NewExpensePayment(), QString());
}

} // namespace
