/*
 * Checks how QIF text becomes raw rows, category lists and refusals. A record of a bank, cash or
 * card section gives one row, or one per split, and its kind comes from the file's account list or
 * category lists if they name its category, otherwise from the sign of the amount. Most tests call
 * the QIF parser directly on a short text and compare the rows flattened to strings; one goes on
 * through the general import with settings, where rows become import lines. A bad record is
 * refused by its number and its neighbours are still read.
 */
#include "ImportDump.h"
#include "TestFiles.h"

#include "core/importexport/ImportExportData.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Columns 0 to 5 of each row, joined with "|".
QStringList rows(const ImportData &data)
{
    // The columns are category, date, payee, amount, memo and kind (EXP, INC or BANK), as in
    // "Salary|1/15/98|Employer|1500||INC". Dates are still text as the file gave them, apart from
    // small repairs, and amounts are already plain numbers.
    QStringList out;
    for (const RawRows::Row row : data.RawData) {
        QStringList cells;
        for (int c = 0; c < 6; ++c)
            cells << row.at(c).toString();
        out << cells.join(u'|');
    }
    return out;
}

std::optional<ImportData> read(const QString &text, bool titleCase = false)
{
    return ImportExportData::ImportParser_QIF(text, titleCase);
}

TEST(QifReader, TheWorkedExampleGivesExactlyItsRows)
{
    const auto data = read(QString::fromUtf8(
        TestFiles::readAll(TestFiles::dataPath(u"importexport/qif_example/input.qif"_s))));
    ASSERT_TRUE(data);
    EXPECT_EQ(rows(*data),
              (QStringList {
                  u"Food|1/02/98|Corner Shop|-12.5|\"Milk, bread\"|EXP"_s,
                  u"Salary|1/15/98|Employer|1500||INC"_s,
                  u"Uncategorized|1/20/98|Groceries|-50||EXP"_s,
                  u"Uncategorized|1/20/98||-30||EXP"_s,
              }));
    ASSERT_EQ(data->ExpenseCategory.size(), 1);
    ASSERT_EQ(data->IncomeCategory.size(), 1);
    // The QIF parser puts its categories in one group without a name; the general import fills the
    // name in from the settings.
    EXPECT_TRUE(data->ExpenseCategory.first().Group.isEmpty());
    EXPECT_EQ(data->ExpenseCategory.first().Categories,
              (QStringList {u"Food"_s, u"Uncategorized"_s}));
    EXPECT_EQ(data->IncomeCategory.first().Categories, QStringList {u"Salary"_s});
}

struct FieldCase
{
    const char *label;
    const char *record; // one record of a bank section, lines joined by "\n"
    int column;
    const char *expected;
};

class QifField : public ::testing::TestWithParam<FieldCase>
{
};

// The record is wrapped in a bank section and closed with "^", so a case lists only its own lines.
// Only the first letter of a line says what it holds: "PDodd and Daughters" is a payee, although a
// D follows.
TEST_P(QifField, IsReadFromItsLine)
{
    const auto data = read(u"!Type:Bank\n"_s + QString::fromUtf8(GetParam().record) + u"\n^\n"_s);
    ASSERT_TRUE(data);
    ASSERT_EQ(data->RawData.size(), 1);
    EXPECT_EQ(data->RawData.first().at(GetParam().column), QString::fromUtf8(GetParam().expected));
}

// An apostrophe before the year becomes a slash and the blank in "1/ 2'98" becomes a zero, giving
// 1/02/98; without an apostrophe the inner blank stays. Amounts lose grouping, currency sign and
// trailing zeros, and parentheses mean minus: "(12.50)" gives -12.5. Without a payee the memo
// moves into the payee column and leaves its own empty. Texts with commas or double quotes are
// quoted, while category names are cleaned instead, so "#Food;Drink" becomes "Food Drink".
INSTANTIATE_TEST_SUITE_P(
    Qif, QifField,
    ::testing::Values(
        FieldCase {"apostrophe_year", "D1/ 2'98\nPShop\nT-1", 1, "1/02/98"},
        FieldCase {"apostrophe_two_digits", "D12/25'03\nPShop\nT-1", 1, "12/25/03"},
        FieldCase {"four_digit_year", "D01/02/2003\nPShop\nT-1", 1, "01/02/2003"},
        FieldCase {"inner_blank_kept", "D 1/ 2/98\nPShop\nT-1", 1, "1/ 2/98"},
        FieldCase {"payee_with_d_before_date", "PDodd and Daughters\nD3/4/05\nT-1", 1, "3/4/05"},
        FieldCase {"payee_with_d", "PDodd and Daughters\nD3/4/05\nT-1", 2, "Dodd and Daughters"},
        FieldCase {"transfer", "D1/2/98\nPShop\nT-1\nL[Savings]", 0, "Savings"},
        FieldCase {"class_kept", "D1/2/98\nPShop\nT-1\nLFood/Work", 0, "Food/Work"},
        FieldCase {"no_category", "D1/2/98\nPShop\nT-1", 0, "Uncategorized"},
        FieldCase {"quoted_payee", "D1/2/98\nPSmith, John\nT-1", 2, "\"Smith, John\""},
        FieldCase {"memo_when_no_payee", "D1/2/98\nMRent\nT-1", 2, "Rent"},
        FieldCase {"no_memo_column", "D1/2/98\nMRent\nT-1", 4, ""},
        FieldCase {"grouped_amount", "D1/2/98\nPShop\nT-1,234.56", 3, "-1234.56"},
        FieldCase {"no_amount_is_zero", "D1/2/98\nPShop", 3, "0"},
        FieldCase {"currency_amount", "D1/2/98\nPShop\nT$12.50", 3, "12.5"},
        FieldCase {"parenthesised_amount", "D1/2/98\nPShop\nT(12.50)", 3, "-12.5"},
        FieldCase {"quote_in_payee", "D1/2/98\nPThe \"Best\" Shop\nT-1", 2,
                   "\"The \"\"Best\"\" Shop\""},
        FieldCase {"name_rules", "D1/2/98\nPShop\nT-1\nL#Food;Drink", 0, "Food Drink"},
        FieldCase {"unlisted_income", "D1/2/98\nPShop\nT5\nLGift", 5, "INC"},
        FieldCase {"unlisted_expense", "D1/2/98\nPShop\nT-5\nLGift", 5, "EXP"},
        FieldCase {"uncategorized_income", "D1/2/98\nPShop\nT5", 5, "INC"}),
    [](const auto &testCase) { return std::string(testCase.param.label); });

// The payee is already quoted when its case is changed, so the S after the opening quote must
// still count as the start of a word. An apostrophe starts no new word: "o'BRIEN's" becomes
// "O'brien's".
TEST(QifReader, TitleCaseComesAfterQuoting)
{
    const auto data = read(u"!Type:Bank\nD1/2/98\nPSMITH, JOHN\nMo'BRIEN's MEMO\nT-1\n^\n"_s, true);
    ASSERT_TRUE(data);
    ASSERT_EQ(data->RawData.size(), 1);
    EXPECT_EQ(data->RawData.first().at(2), u"\"Smith, John\""_s);
    EXPECT_EQ(data->RawData.first().at(4), u"O'brien's Memo"_s);
}

// The first record follows the section header directly, so a header that swallowed it would leave
// one row instead of two. The lower-case "bank" shows that the type's case doesn't matter.
TEST(QifReader, ACreditCardSectionKeepsItsFirstRecord)
{
    for (const QString &type : {u"CCard"_s, u"Cash"_s, u"Oth A"_s, u"Oth L"_s, u"bank"_s}) {
        const auto data =
            read(u"!Type:"_s + type + u"\nD1/2/98\nPDeli\nT-5\n^\nD1/3/98\nPShop\nT-6\n^\n"_s);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->RawData.size(), 2) << type.toStdString();
    }
}

// Account, memorized and class lists use the same D, P, T and N letters as transactions, so the
// section must decide, not the letters.
TEST(QifReader, OtherSectionsAndLeadingTextGiveNothing)
{
    const auto data =
        read(u"!Option:AutoSwitch\n!Account\nNChecking\nDMain account\n^\n!Clear:AutoSwitch\n"
             "!Type:Memorized\nD1/1/98\nPRent\nT-500\n^\n!Type:Class\nNWork\n^\n"_s);
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->RawData.isEmpty());
    // first() needs an element: the nameless group is there even when nothing was read.
    EXPECT_TRUE(data->ExpenseCategory.first().Categories.isEmpty());
}

// An account list names the accounts of a file: a category that names one
// of the kinds a bank-account list holds is a bank-account category, with
// the file's categories taken too; an investment account is none, nor an
// account of no kind.
TEST(QifReader, AnAccountListNamesBankAccountCategories)
{
    const QString text =
        u"!Option:AutoSwitch\n!Account\nNChecking\nTBank\n^\nNVisa\nTCCard\n^\n"
        "NBroker\nTInvst\n^\nNOld\n^\n!Clear:AutoSwitch\n"
        "!Type:Cat\nNFood\nE\n^\n"
        "!Type:Bank\nD1/2/98\nPShop\nT-5\nLFood\n^\nD1/3/98\nPTransfer\nT-20\nLChecking\n^\n"
        "D1/4/98\nPCard\nT30\nL[Visa]\n^\nD1/5/98\nPBuy\nT-7\nLBroker\n^\n"_s;
    const auto data = read(text);
    ASSERT_TRUE(data);
    // Checking and Visa are in the account list with bank and card types, so their rows are BANK
    // whatever the sign, with or without brackets around the name. Broker is an investment
    // account, so its row falls back to the sign: -7 gives EXP.
    EXPECT_EQ(rows(*data),
              (QStringList {u"Food|1/2/98|Shop|-5||EXP"_s, u"Checking|1/3/98|Transfer|-20||BANK"_s,
                            u"Visa|1/4/98|Card|30||BANK"_s, u"Broker|1/5/98|Buy|-7||EXP"_s}));
    ASSERT_EQ(data->BankCategory.size(), 1);
    EXPECT_EQ(data->BankCategory.first().Categories, (QStringList {u"Checking"_s, u"Visa"_s}));

    ImportSettings settings = ImportSettings::blank();
    settings.setText(ImportSettings::Destination, u"3"_s);
    settings.setText(ImportSettings::Group, u"Home"_s);
    settings.setText(ImportSettings::ExpensePayment, u"Cash"_s);
    const auto taken = ImportExportData::ImportParser(u"a.qif"_s, text.toUtf8(), settings, 0);
    ASSERT_TRUE(taken);
    ASSERT_EQ(taken->DataArray.size(), 4);
    // With destination "3" the row keeps its own kind. The date is read month first and written as
    // 1998-01-03, the group comes from the settings, and the payment stays empty because Cash was
    // set for expenses only.
    EXPECT_EQ(taken->DataArray.at(1), u"BANK,1998-01-03,Checking,Transfer,-20,,Home,,3"_s);
    EXPECT_EQ(taken->BankCategory.first().Group, u"Home"_s);
    // Into a bank account, the accounts are no categories of the file.
    settings.setText(ImportSettings::Destination, u"0"_s);
    const auto banked = ImportExportData::ImportParser(u"a.qif"_s, text.toUtf8(), settings, 0);
    ASSERT_TRUE(banked);
    EXPECT_TRUE(banked->BankCategory.isEmpty());
}

// Every category list is read; a name listed again is listed once.
TEST(QifReader, EveryCategoryListCountsAndEachNameOnce)
{
    const auto data =
        read(u"!Type:Cat\nNSalary\nI\n^\nNFood\nE\n^\nNGifts\n^\nDNo name\n^\nNFood\n^\n"
             "!Type:Cat\nNLater\n^\n"_s);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->ExpenseCategory.first().Categories,
              (QStringList {u"Food"_s, u"Gifts"_s, u"Later"_s}));
    EXPECT_EQ(data->IncomeCategory.first().Categories, QStringList {u"Salary"_s});
    EXPECT_TRUE(data->RawData.isEmpty());
}

TEST(QifReader, ASplitRecordGivesOneRowPerSplit)
{
    // The amounts come from the "$" lines, not from T: 1200 - 150 - 50 is the 1000 of the record.
    // All three rows carry the record's own category, Salary, not the split names Tax and Pension,
    // and since Salary is listed as income even the negative rows are INC. The memo goes to the
    // first row only, so it isn't repeated.
    const auto data = read(
        u"!Type:Cat\nNSalary\nI\n^\n!Type:Bank\nD6/30/08\nPEmployer\nMJune\nT1000.00\nLSalary\n"
        "SSalary\nEGross\n$1200.00\nSTax\nEIncome tax\n$-150.00\nSPension\n$-50.00\n^\n"_s);
    ASSERT_TRUE(data);
    EXPECT_EQ(rows(*data),
              (QStringList {
                  u"Salary|6/30/08|Employer|1200|June|INC"_s,
                  u"Salary|6/30/08|Employer|-150||INC"_s,
                  u"Salary|6/30/08|Employer|-50||INC"_s,
              }));
}

// A record's own lines may stand before, between or after its splits; only
// a sign that a second record began (a second amount or payee, or a date of
// the record's own once it has its date and its amount or splits) shows that
// a "^" is missing.
struct SplitRecordCase
{
    const char *label;
    const char *record; // lines of one record of a bank section, joined by "\n"
    const char *amounts; // the rows' amounts joined by "|"; "" when refused as running on
};

class QifSplitRecord : public ::testing::TestWithParam<SplitRecordCase>
{
};

TEST_P(QifSplitRecord, IsReadUnlessASecondRecordBegan)
{
    const SplitRecordCase &c = GetParam();
    const auto data = read(u"!Type:Bank\n"_s + QString::fromUtf8(c.record) + u"\n^\n"_s);
    ASSERT_TRUE(data);
    QStringList amounts;
    for (const RawRows::Row row : data->RawData)
        amounts << row.at(3).toString();
    EXPECT_EQ(amounts.join(u'|'), QString::fromUtf8(c.amounts));
    const QList<ImportRefusal> refused {{1, ImportRefusalReason::UnendedRecord}};
    // An empty amounts text stands for a refused record: no row at all, not even for the splits
    // read before the second record showed, and one refusal.
    EXPECT_EQ(data->refusals, *c.amounts ? QList<ImportRefusal>() : refused);
}

// A date right after an S line belongs to that split, so "split_dates" is one record. In
// "date_after_splits_and_an_own_line" the L line has ended the split, so the next D is the
// record's own second date and the record is refused. T and P may follow the splits if they
// haven't come before, and a second date is accepted while there is neither amount nor split.
INSTANTIATE_TEST_SUITE_P(
    Qif, QifSplitRecord,
    ::testing::Values(
        SplitRecordCase {"memo_after", "D1/2/98\nPShop\nT-3\nSA\n$-1\nSB\n$-2\nMNote", "-1|-2"},
        SplitRecordCase {"cleared_after", "D1/2/98\nPShop\nT-3\nSA\n$-1\nSB\n$-2\nC*", "-1|-2"},
        SplitRecordCase {"cheque_after", "D1/2/98\nPShop\nT-3\nSA\n$-1\nSB\n$-2\nN1042", "-1|-2"},
        SplitRecordCase {"category_after", "D1/2/98\nPShop\nT-3\nSA\n$-1\nSB\n$-2\nLFood", "-1|-2"},
        SplitRecordCase {"address_after", "D1/2/98\nPShop\nT-3\nSA\n$-1\nSB\n$-2\nA1 High St\nA",
                         "-1|-2"},
        SplitRecordCase {"blank_line_after", "D1/2/98\nPShop\nT-3\nSA\n$-1\nSB\n$-2\n\n ", "-1|-2"},
        SplitRecordCase {"payee_and_amount_after", "D1/2/98\nSA\n$-1\nSB\n$-2\nPShop\nT-3",
                         "-1|-2"},
        SplitRecordCase {"own_line_between", "D1/2/98\nPShop\nSA\n$-1\nMNote\nSB\nEB\n$-2\nT-3",
                         "-1|-2"},
        SplitRecordCase {"split_dates", "D1/2/98\nT-3\nSA\nD1/3/98\n$-1\nSB\nD1/4/98\n$-2",
                         "-1|-2"},
        SplitRecordCase {"date_before_the_amount", "D1/2/98\nD1/3/98\nPShop\nT-3", "-3"},
        SplitRecordCase {"second_amount", "D1/2/98\nPShop\nT-3\nSA\n$-3\nT-4", ""},
        SplitRecordCase {"second_payee", "D1/2/98\nPShop\nT-3\nSA\n$-3\nPBakery", ""},
        SplitRecordCase {"second_payee_without_splits", "D1/2/98\nPShop\nT-3\nPBakery", ""},
        SplitRecordCase {"date_after_a_whole_record", "D1/2/98\nPShop\nT-3\nD1/3/98", ""},
        SplitRecordCase {"date_after_splits_and_an_own_line",
                         "D1/2/98\nPShop\nSA\n$-3\nLFood\nD1/3/98", ""}),
    [](const auto &testCase) { return std::string(testCase.param.label); });

// The refusal number counts records, not lines: "Ttwelve" is in the second record, so the number
// is 2.
TEST(QifReader, ABadAmountRefusesItsTransactionOnly)
{
    const auto data = read(
        u"!Type:Bank\nD1/2/98\nPOne\nT-1\n^\nD1/3/98\nPTwo\nTtwelve\n^\nD1/4/98\nPThree\nT-3\n^\n"_s);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->RawData.size(), 2);
    EXPECT_EQ(data->refusals, (QList<ImportRefusal> {{2, ImportRefusalReason::BadAmount}}));
}

// The third record has no L line, so its positive amount puts Uncategorized in the income list.
TEST(QifReader, UnlistedCategoriesJoinTheListOfTheirKindOnce)
{
    const auto data = read(
        u"!Type:Bank\nD1/2/98\nPA\nT-1\nLGift\n^\nD1/2/98\nPB\nT-2\nLGift\n^\nD1/2/98\nPC\nT3\n^\n"_s);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->ExpenseCategory.first().Categories, QStringList {u"Gift"_s});
    EXPECT_EQ(data->IncomeCategory.first().Categories, QStringList {u"Uncategorized"_s});
}

// A statement names the same payees, categories and dates again and again:
// each record is read and counted as if it came alone.
TEST(QifReader, RepeatedTextsReadTheSameEveryTime)
{
    // This record needs its date, payee and category rewritten, yet adds only 1 to cleanedTexts.
    // Three copies must add 3, so a result reused for a repeated text has to be counted again,
    // while the category is still listed once.
    const QString record = u"D1/ 2'98\nP\"Deli\", Main St\nT-5\nL[#Food;Fresh]\n^\n"_s;
    const auto once = read(u"!Type:Bank\n"_s + record);
    const auto thrice = read(u"!Type:Bank\n"_s + record + record + record);
    ASSERT_TRUE(once && thrice);
    ASSERT_EQ(rows(*once), QStringList {u"Food Fresh|1/02/98|\"\"\"Deli\"\", Main St\"|-5||EXP"_s});
    EXPECT_EQ(rows(*thrice), rows(*once) + rows(*once) + rows(*once));
    EXPECT_EQ(once->cleanedTexts, 1);
    EXPECT_EQ(thrice->cleanedTexts, 3);
    EXPECT_EQ(thrice->ExpenseCategory.first().Categories, QStringList {u"Food Fresh"_s});
}

} // namespace

// The first amount that can be read one way only settles the decimal point for
// the whole file, also when it stands in a split of a later record or in a
// section after an investment section.
TEST(QifReader, TheFirstTellingAmountSettlesTheDecimalPointForTheFile)
{
    // "1.234" could be a decimal or a grouped number, but two digits after the comma in "-1,50"
    // can only be decimals. The comma is then the decimal point everywhere, also for amounts that
    // stand earlier: 1.234 gives 1234 and -7.250 gives -7250. So the decimal point has to be
    // settled before the first amount is converted. The investment record gives a refusal and no
    // row.
    const auto data = read(
        u"!Type:Invst\nD1/1/08\nNBuy\nT1,50\n^\n!Type:Bank\nD1/2/08\nPFirst\nT1.234\n^\n"
        "D1/3/08\nPSecond\nT-3\nSFood\n$-1,50\nSFuel\n$-2.000\n^\nD1/4/08\nPThird\nT-7.250\n^\n"_s);
    ASSERT_TRUE(data);
    QStringList amounts;
    for (const RawRows::Row row : data->RawData)
        amounts << row.at(3).toString();
    EXPECT_EQ(amounts, (QStringList {u"1234"_s, u"-1.5"_s, u"-2000"_s, u"-7250"_s}));
    EXPECT_EQ(data->refusals, (QList<ImportRefusal> {{1, ImportRefusalReason::Investment}}));
}
