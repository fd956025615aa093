/*
 * Runs whole input files and short inline texts through ImportExportData::ImportParser and checks
 * the batch that comes back. The golden cases read their input, settings and locale from a case
 * folder and compare the ImportDump text with a stored one; a case name may carry a locale after
 * '@', which lets one folder serve several runs. The other tests build their input or settings in
 * code and look at single properties: equal results from two OFX forms, the kind told from a file
 * name, the line written for each destination, and progress reporting. Results are tested for
 * presence before they are dereferenced.
 */
#include "ImportDump.h"
#include "LocaleScope.h"
#include "ReportLog.h"
#include "TestFiles.h"

#include "core/importexport/ImportExportData.h"
#include "core/importexport/ImportKind.h"
#include "core/importexport/ImportRefusals.h"
#include "core/platform/ProgressReport.h"

#include <QDir>

#include <vector>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Golden cases: tests/data/importexport/<case>/input.<kind>, settings.txt (if
// any) and expected.txt (the dump of the front end's result); locale.txt (if
// any) names the user's locale to read in, and refusals.txt (if any) holds
// the words the completion alert gives for what was left out. A case read in
// several locales is named "<case>@<locale>" and takes expected.<locale>.txt
// where the locales' results differ.
class GoldenImport : public ::testing::TestWithParam<QString>
{
};

TEST_P(GoldenImport, GivesTheExpectedBatch)
{
    // "fx_csv_sparse_mortgage@de_DE" gives the folder fx_csv_sparse_mortgage and the locale de_DE.
    // A name without '@' leaves namedLocale empty.
    const QString caseName = GetParam().section(u'@', 0, 0);
    const QString namedLocale = GetParam().section(u'@', 1, 1);
    const QDir folder(TestFiles::dataPath(u"importexport/"_s + caseName));
    // The locale in the case name wins over locale.txt, and en_US is the fallback. trimmed() drops
    // the newline that ends the file, which would otherwise become part of the locale name.
    const QString localeName = !namedLocale.isEmpty() ? namedLocale
        : folder.exists(u"locale.txt"_s)
        ? QString::fromUtf8(TestFiles::readAll(folder.filePath(u"locale.txt"_s))).trimmed()
        : u"en_US"_s;
    // A named variable, so that it lives until the end of the test and spans the parsing and the
    // refusal words alike; a temporary would be gone after this statement.
    const LocaleScope locale {QLocale(localeName)};
    const QStringList inputs = folder.entryList({u"input.*"_s}, QDir::Files);
    // Fatal, because inputs.first() below needs an entry, and with two inputs the case would not
    // say which one it means.
    ASSERT_EQ(inputs.size(), 1);
    // Own documents are imported without settings.
    double taxRate = 0.1;
    // Must come before the parser call: settingsFrom() may replace taxRate, which is then passed
    // on. Without a TaxRate line the 0.1 stays.
    const ImportSettings settings = folder.exists(u"settings.txt"_s)
        ? ImportDump::settingsFrom(
            QString::fromUtf8(TestFiles::readAll(folder.filePath(u"settings.txt"_s))), &taxRate)
        : ImportSettings::blank();
    const auto result = ImportExportData::ImportParser(
        inputs.first(), TestFiles::readAll(folder.filePath(inputs.first())), settings, taxRate);
    ASSERT_TRUE(result);
    // Checked on its own because dump() does not print RawData, so text left there would not show
    // in the comparison below.
    EXPECT_TRUE(result->RawData.isEmpty());
    const QString ownExpected = u"expected."_s + namedLocale + u".txt"_s;
    // The locale's own file is looked for only when the case name carries a locale; a locale taken
    // from locale.txt still compares with expected.txt.
    const QString expected = QString::fromUtf8(TestFiles::readAll(folder.filePath(
        !namedLocale.isEmpty() && folder.exists(ownExpected) ? ownExpected : u"expected.txt"_s)));
    EXPECT_EQ(ImportDump::dump(*result), expected);
    if (folder.exists(u"refusals.txt"_s)) {
        const QString words =
            QString::fromUtf8(TestFiles::readAll(folder.filePath(u"refusals.txt"_s)));
        // The alert separates its lines with '\r' and the file with '\n', so both are split before
        // comparing. Empty parts are skipped only on the file's side, to absorb its last newline;
        // an empty line in the alert itself makes the test fail.
        EXPECT_EQ(ImportRefusals::explain(result->refusals, result->refusals.size(),
                                          ImportKinds::ofFile(inputs.first()))
                      .split(u'\r'),
                  words.split(u'\n', Qt::SkipEmptyParts));
    }
}

// A new folder is run only once its name is listed here or in one of the lists below. The name
// becomes the end of the test's name, as in Import/GoldenImport.GivesTheExpectedBatch/qif_example,
// so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Import, GoldenImport,
    ::testing::Values(u"qif_example"_s, u"qif_credit_card"_s, u"ofx_sgml"_s, u"ofx_xml"_s,
                      u"csv_columns"_s, u"tsv_bank"_s, u"own_document"_s,
                      u"fx_qif_us_dates_in_en_gb"_s, u"fx_csv_uk_dates_in_en_us"_s,
                      u"fx_csv_iso_dates"_s, u"fx_qif_three_decimals_in_de"_s,
                      u"fx_csv_comma_decimals"_s, u"fx_ofx_far_dates"_s, u"fx_ofx_cdata"_s,
                      u"fx_ofx_check_number"_s, u"fx_ofx_own_element"_s, u"fx_qif_investment"_s,
                      u"fx_qif_category_lists"_s, u"fx_csv_header"_s,
                      u"fx_qif_without_record_ends"_s, u"fx_qif_split_dates"_s,
                      u"fx_qif_split_without_record_end"_s, u"fx_ofx_comments"_s,
                      u"fx_ofx_investment_only"_s, u"fx_ofx_investment_mixed"_s,
                      u"fx_csv_memo_of_several_lines"_s),
    [](const auto &testCase) { return testCase.param.toStdString(); });

// Statements whose every day is 12 or less, and dates with English month
// names, read on each of the desktops the program is tried on.
INSTANTIATE_TEST_SUITE_P(
    EveryLocale, GoldenImport, ::testing::ValuesIn([] {
        // Pairs every name with every locale, 4 by 4, giving 16 cases such as
        // fx_csv_sparse_mortgage@en_GB. The '@' is needed by the test to split the name, but is
        // not allowed in a test name, so the name generator turns it into '_'.
        std::vector<QString> cases;
        for (const QString &name :
             {u"fx_qif_sparse_monthly_interest"_s, u"fx_csv_sparse_mortgage"_s,
              u"fx_tsv_sparse_standing_order"_s, u"fx_csv_english_month_names"_s}) {
            for (const QString &locale : {u"en_US"_s, u"en_GB"_s, u"de_DE"_s, u"fr_FR"_s})
                cases.push_back(name + u'@' + locale);
        }
        return cases;
    }()),
    [](const auto &testCase) { return QString(testCase.param).replace(u'@', u'_').toStdString(); });

// Shapes banks and finance programs write, one a case, read alike on each of
// the desktops the program is tried on.
INSTANTIATE_TEST_SUITE_P(
    Shapes, GoldenImport, ::testing::ValuesIn([] {
        // The same pairing, here 8 names by 4 locales, giving 32 cases.
        std::vector<QString> cases;
        for (const QString &name :
             {u"fx_qif_split_with_own_lines_after"_s, u"fx_csv_blank_before_quoted_memo"_s,
              u"fx_ofx_grouped_amounts"_s, u"fx_csv_debit_credit_marks"_s,
              u"fx_tsv_debit_credit_marks"_s, u"fx_qif_debit_credit_marks"_s, u"fx_csv_preamble"_s,
              u"fx_tsv_preamble"_s}) {
            for (const QString &locale : {u"en_US"_s, u"en_GB"_s, u"de_DE"_s, u"fr_FR"_s})
                cases.push_back(name + u'@' + locale);
        }
        return cases;
    }()),
    [](const auto &testCase) { return QString(testCase.param).replace(u'@', u'_').toStdString(); });

// Both texts go in under the same file name and with the same settings, so the markup form of the
// statement is what is being compared.
TEST(ImportFrontEnd, SgmlAndXmlFormsOfOneStatementGiveTheSameLines)
{
    double rate = 0.1;
    const ImportSettings settings =
        ImportDump::settingsFrom(QString::fromUtf8(TestFiles::readAll(
                                     TestFiles::dataPath(u"importexport/ofx_sgml/settings.txt"_s))),
                                 &rate);
    const auto sgml = ImportExportData::ImportParser(
        u"a.ofx"_s, TestFiles::readAll(TestFiles::dataPath(u"importexport/ofx_sgml/input.ofx"_s)),
        settings, rate);
    const auto xml = ImportExportData::ImportParser(
        u"a.ofx"_s, TestFiles::readAll(TestFiles::dataPath(u"importexport/ofx_xml/input.ofx"_s)),
        settings, rate);
    ASSERT_TRUE(sgml && xml);
    // Without a fixed count, two empty batches would pass as equal.
    EXPECT_EQ(sgml->DataArray.size(), 3);
    EXPECT_EQ(sgml->DataArray, xml->DataArray);
    EXPECT_EQ(sgml->refusals, xml->refusals);
}

// A file name, the kind it must be taken for, and the source code that kind must give. The code is
// empty for an own document and for no kind.
struct KindCase
{
    const char *name;
    ImportKind kind;
    const char *source;
};

class KindOfFile : public ::testing::TestWithParam<KindCase>
{
};

// Checks two steps in one case: the name to its kind, then the kind to its code. The second starts
// from the expected kind, so a failure in the first does not spread to it.
TEST_P(KindOfFile, IsToldByTheExtensionInAnyCase)
{
    EXPECT_EQ(ImportKinds::ofFile(QString::fromLatin1(GetParam().name)), GetParam().kind);
    EXPECT_EQ(ImportKinds::sourceCode(GetParam().kind), QString::fromLatin1(GetParam().source));
}

// The mixed-case names show that case does not matter. "csv" has no dot and so no extension, and
// in "archive.qif.zip" the last extension decides, so both give None.
INSTANTIATE_TEST_SUITE_P(Import, KindOfFile,
                         ::testing::Values(KindCase {"budget.fdl", ImportKind::OwnDocument, ""},
                                           KindCase {"STATEMENT.CSV", ImportKind::CSV, "4"},
                                           KindCase {"bank.Tsv", ImportKind::Tab, "5"},
                                           KindCase {"money.QIF", ImportKind::QIF, "3"},
                                           KindCase {"a.ofx", ImportKind::OFX, "6"},
                                           KindCase {"a.ofc", ImportKind::OFC, "7"},
                                           KindCase {"a.qfx", ImportKind::QFX, "8"},
                                           KindCase {"notes.txt", ImportKind::None, ""},
                                           KindCase {"csv", ImportKind::None, ""},
                                           KindCase {"archive.qif.zip", ImportKind::None, ""}),
                         [](const auto &testCase) {
                             std::string name = testCase.param.name;
                             // Test names cannot hold a '.', so "a.ofx" becomes "a_ofx". Names
                             // must stay distinct after this change, as GoogleTest rejects
                             // duplicates.
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

// The text is in QIF form, yet the name's extension decides and nothing is read from it. The
// caller gets a batch that is present but empty, rather than no result.
TEST(ImportFrontEnd, AFileOfNoKnownKindGivesAnEmptyBatch)
{
    const auto result = ImportExportData::ImportParser(u"notes.txt"_s, "D1/2/98\nT-5\n^\n",
                                                       ImportSettings::blank(), 0.1);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->DataArray.isEmpty());
    EXPECT_TRUE(result->refusals.isEmpty());
}

// The line form of each destination, from one CSV row "date,item,amount".
struct LineCase
{
    const char *label;
    // Settings text: "0" expects a bank line, "1" an expense or income line chosen by the amount's
    // sign, "2" both, with the bank line first.
    const char *destination;
    const char *calculateTax;
    double rate;
    // Put into the CSV row as it stands, so an amount with a comma in it has to bring its own
    // quotes.
    const char *amount;
    QStringList lines;
};

class DestinationLines : public ::testing::TestWithParam<LineCase>
{
};

// Every setting is filled for all destinations, so the expected lines also show which ones each
// destination leaves out: a bank line, for instance, has no payment. The date 1/5/2008 could be
// read either way round and is expected month first, as 2008-01-05.
TEST_P(DestinationLines, FollowTheDestination)
{
    const LineCase &c = GetParam();
    ImportSettings settings = ImportSettings::blank();
    settings.setText(ImportSettings::Destination, QString::fromLatin1(c.destination));
    settings.setText(ImportSettings::Group, u"Home"_s);
    settings.setText(ImportSettings::ExpenseCategory, u"Food"_s);
    settings.setText(ImportSettings::ExpensePayment, u"Cash"_s);
    settings.setText(ImportSettings::CalculateTax, QString::fromLatin1(c.calculateTax));
    settings.setText(ImportSettings::IncomeCategory, u"Salary"_s);
    settings.setText(ImportSettings::IncomePayment, u"Transfer"_s);
    settings.setText(ImportSettings::BankCategory, u"Checking"_s);
    settings.setText(ImportSettings::DateColumn, ImportSettings::columnEntry(1));
    settings.setText(ImportSettings::ItemColumn, ImportSettings::columnEntry(2));
    settings.setText(ImportSettings::AmountColumn, ImportSettings::columnEntry(3));
    const auto result = ImportExportData::ImportParser(
        u"s.csv"_s, "1/5/2008,Shop," + QByteArray(c.amount) + '\n', settings, c.rate);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->DataArray, c.lines);
    // Eight commas mean nine fields: type, date, category, item, amount, tax, group, payment and
    // source code, the last being 4 for CSV. Unused fields stay empty but keep their comma, and a
    // grouped 1,234.50 must lose its own or the count would be 9.
    for (const QString &line : result->DataArray)
        EXPECT_EQ(line.count(u','), 8) << line.toStdString();
}

// Tax is the part contained in the amount, amount * rate / (1 + rate): 11.75 * 0.175 / 1.175 =
// 1.75, and 40 * 0.1 / 1.1 = 3.636, written 3.64. For 0.50 at 0.2 it is 0.083, written .08 without
// a leading zero. Expense lines drop the minus sign, bank lines keep it, and neither bank nor
// income lines carry tax. Zero counts as income.
INSTANTIATE_TEST_SUITE_P(
    Import, DestinationLines,
    ::testing::Values(LineCase {"bank",
                                "0",
                                "true",
                                0.1,
                                "-25.00",
                                {u"BANK,2008-01-05,Checking,Shop,-25.00,,Home,,4"_s}},
                      LineCase {"expense_with_tax",
                                "1",
                                "true",
                                0.175,
                                "-11.75",
                                {u"EXP,2008-01-05,Food,Shop,11.75,1.75,Home,Cash,4"_s}},
                      LineCase {"expense_without_tax",
                                "1",
                                "false",
                                0.175,
                                "-11.75",
                                {u"EXP,2008-01-05,Food,Shop,11.75,,Home,Cash,4"_s}},
                      LineCase {"tax_below_one",
                                "1",
                                "true",
                                0.2,
                                "-0.50",
                                {u"EXP,2008-01-05,Food,Shop,0.5,.08,Home,Cash,4"_s}},
                      LineCase {"zero_is_income",
                                "1",
                                "true",
                                0.2,
                                "0.00",
                                {u"INC,2008-01-05,Salary,Shop,0.00,,Home,Transfer,4"_s}},
                      LineCase {"income_untaxed",
                                "1",
                                "true",
                                0.2,
                                "40",
                                {u"INC,2008-01-05,Salary,Shop,40,,Home,Transfer,4"_s}},
                      LineCase {"both",
                                "2",
                                "true",
                                0.1,
                                "-40.00",
                                {u"BANK,2008-01-05,Checking,Shop,-40.00,,Home,,4"_s,
                                 u"EXP,2008-01-05,Food,Shop,40,3.64,Home,Cash,4"_s}},
                      LineCase {"grouped_amount",
                                "2",
                                "false",
                                0.1,
                                "\"1,234.50\"",
                                {u"BANK,2008-01-05,Checking,Shop,1234.5,,Home,,4"_s,
                                 u"INC,2008-01-05,Salary,Shop,1234.5,,Home,Transfer,4"_s}},
                      LineCase {"text_is_refused", "1", "false", 0.1, "Amount", {}}),
    [](const auto &testCase) { return std::string(testCase.param.label); });

// The loop count fixes both figures checked at the end, so changing it means working them out
// again.
TEST(ImportFrontEnd, ReadersMoveTheCallersProgress)
{
    QByteArray qif = "!Type:Bank\n";
    for (int i = 0; i < 100; ++i)
        qif += "D1/2/98\nPShop\nT-1\n^\n";
    ProgressReport progress;
    // Started with a maximum of 10, so the 200 expected below shows that the reader sets its own
    // maximum on the caller's object.
    progress.Start(u"Importing"_s, {}, 10);
    const auto result =
        ImportExportData::ImportParser(u"a.qif"_s, qif, ImportSettings::blank(), 0.1, &progress);
    ASSERT_TRUE(result);
    EXPECT_EQ(progress.state().maximum, 200); // 101 records: the text after the last "^" too
    EXPECT_EQ(progress.state().value, 120); // records 0, 40 and 80
}

} // namespace
