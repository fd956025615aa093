/*
 * Hands broken, oversized and oddly encoded statements to ImportExportData::ImportParser and
 * checks that usable data comes back. The same bytes are tried under several file names, whose
 * extension is what tells the kinds apart, together with the settings from everyList and a tax
 * rate of 0.1. The outcome is judged by DataArray, the finished lines, and by refusals, the
 * transactions turned away with a position and a reason.
 */
#include "TestFiles.h"

#include "core/importexport/ImportExportData.h"
#include "core/importexport/ImportText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Columns 1, 2 and 3 are date, item and amount, so a row such as 1/5/2008,Shop,-5 fits. Under
// these settings an accepted transaction yields two lines, BANK and EXP, which is why later tests
// expect 2 lines for one transaction and 4 for two.
ImportSettings everyList()
{
    ImportSettings settings = ImportSettings::blank();
    settings.setText(ImportSettings::Destination, u"2"_s);
    settings.setText(ImportSettings::Group, u"Home"_s);
    settings.setText(ImportSettings::CalculateTax, u"true"_s);
    settings.setText(ImportSettings::DateColumn, ImportSettings::columnEntry(1));
    settings.setText(ImportSettings::ItemColumn, ImportSettings::columnEntry(2));
    settings.setText(ImportSettings::AmountColumn, ImportSettings::columnEntry(3));
    return settings;
}

const char *const kNames[] = {"a.csv", "a.tsv", "a.qif", "a.ofx", "a.ofc", "a.qfx", "a.fdl"};

// Every line a statement file gives has nine fields outside quotes and a
// date, an item and an amount.
void expectSoundLines(const ImportData &data, const char *name)
{
    for (const QString &line : data.DataArray) {
        if (QByteArray(name).endsWith(".fdl"))
            continue;
        // Eight commas make nine fields. A quote flips the state before the comma is tested, so
        // commas inside a quoted field are not counted, and a doubled quote flips twice and
        // changes nothing.
        qsizetype commas = 0;
        bool quoted = false;
        for (const QChar c : line) {
            quoted = quoted != (c == u'"');
            commas += !quoted && c == u',';
        }
        EXPECT_EQ(commas, 8) << name << ": " << line.toStdString();
    }
}

struct HostileCase
{
    const char *label;
    QByteArray bytes;
};

class HostileInput : public ::testing::TestWithParam<HostileCase>
{
};

TEST_P(HostileInput, GivesAClearResultForEveryKind)
{
    for (const char *name : kNames) {
        const auto data = ImportExportData::ImportParser(QString::fromLatin1(name),
                                                         GetParam().bytes, everyList(), 0.1);
        ASSERT_TRUE(data) << name;
        EXPECT_TRUE(data->RawData.isEmpty());
        expectSoundLines(*data, name);
    }
}

// In lone_quotes each of the four lines holds an odd number of quotes. huge_numbers joins a CSV
// row, a QIF record and an OFX transaction in one text, so each of those kinds meets an amount or
// a date out of range.
INSTANTIATE_TEST_SUITE_P(
    Import, HostileInput,
    ::testing::Values(HostileCase {"empty", QByteArray()},
                      HostileCase {"noise", TestFiles::noise(1, 64 << 10)},
                      HostileCase {"noise_with_markers",
                                   "!Type:Bank\n<STMTTRN><DTPOSTED>2008" + TestFiles::noise(2, 4096)
                                       + "^\n,\"\n" + TestFiles::noise(3, 4096)},
                      HostileCase {"nul_bytes", QByteArray(1000, '\0')},
                      HostileCase {"lone_quotes", "\"\n\"\"\"\n,\",\n\"a,b"},
                      HostileCase {
                          "huge_numbers",
                          "1/2/08,x,99999999999999999999999\n!Type:Bank\nD1/2/98\nPx\n"
                          "T99999999999999999999\n^\n<STMTTRN><DTPOSTED>99999999<TRNAMT>1"}),
    [](const auto &testCase) { return std::string(testCase.param.label); });

TEST(HostileImport, AFiftyMegabyteLineIsOneRefusalOrNothing)
{
    const QByteArray line(50 << 20, 'x');
    for (const char *name : {"a.csv", "a.qif", "a.ofx", "a.fdl"}) {
        const auto data =
            ImportExportData::ImportParser(QString::fromLatin1(name), line, everyList(), 0.1);
        ASSERT_TRUE(data) << name;
        EXPECT_TRUE(data->DataArray.isEmpty()) << name;
        // Any CSV line counts as a row, so the long one is refused. For QIF and OFX the text holds
        // no marker that starts a transaction, so there is nothing to refuse.
        const qsizetype expected = QByteArray(name).endsWith("csv") ? 1 : 0;
        EXPECT_EQ(data->refusals.size(), expected) << name;
    }
}

// A statement of two transactions whose second names a payee longer than a
// field may be (as `%1`): the first is imported, the second refused with
// its reason, in every kind.
struct LongFieldCase
{
    const char *name;
    const char *bytes;
    qsizetype refused; // the second's position
};

class LongField : public ::testing::TestWithParam<LongFieldCase>
{
};

TEST_P(LongField, RefusesItsTransactionAlone)
{
    const QByteArray payee(ImportText::kLongestField + 1, 'x');
    const QByteArray bytes = QByteArray(GetParam().bytes).replace("%1", payee);
    const auto data = ImportExportData::ImportParser(QString::fromLatin1(GetParam().name), bytes,
                                                     everyList(), 0.1);
    ASSERT_TRUE(data);
    // Two lines are the first transaction's BANK and EXP; four would mean the long one came
    // through. The check must end the test on failure, as first() needs a list that is not empty.
    ASSERT_EQ(data->DataArray.size(), 2);
    EXPECT_TRUE(data->DataArray.first().contains(u",Shop,"_s));
    EXPECT_EQ(data->refusals,
              (QList<ImportRefusal> {{GetParam().refused, ImportRefusalReason::LongField}}));
}

INSTANTIATE_TEST_SUITE_P(
    Import, LongField,
    ::testing::Values(
        LongFieldCase {"a.csv", "1/5/2008,Shop,-5\n1/6/2008,%1,-6\n", 2},
        LongFieldCase {"a.tsv", "1/5/2008\tShop\t-5\n1/6/2008\t%1\t-6\n", 2},
        LongFieldCase {"a.qif", "!Type:Bank\nD1/5/2008\nPShop\nT-5\n^\nD1/6/2008\nP%1\nT-6\n^\n",
                       2},
        LongFieldCase {"a.qif",
                       "!Type:Bank\nD1/5/2008\nPShop\nT-5\n^\nD1/6/2008\nT-6\nSFood\nE%1\n$-6\n^\n",
                       2},
        LongFieldCase {"a.ofx",
                       "<OFX><STMTTRN><DTPOSTED>20080105<TRNAMT>-5<NAME>Shop</STMTTRN>"
                       "<STMTTRN><DTPOSTED>20080106<TRNAMT>-6<NAME>Shop<MEMO>%1</STMTTRN></OFX>",
                       2}),
    [](const auto &testCase) {
        // Test names take letters, digits and underscores, so the dot is replaced. The index keeps
        // the two a.qif cases apart, as a_qif2 and a_qif3.
        return QString::fromLatin1(testCase.param.name).replace(u'.', u'_').toStdString()
            + std::to_string(testCase.index);
    });

TEST(HostileImport, Utf16WithAByteOrderMarkIsReadAsText)
{
    const auto data = ImportExportData::ImportParser(
        u"a.csv"_s, TestFiles::utf16WithMark(u"1/5/2008,Café,-5\n"_s), everyList(), 0.1);
    ASSERT_TRUE(data);
    // BANK keeps the sign, EXP carries the amount as 5 with a tax of .45. That is the tax
    // contained in 5 at a rate of 0.1 (5 - 5 / 1.1 = 0.4545), not 0.5 added on top.
    EXPECT_EQ(data->DataArray,
              (QStringList {u"BANK,2008-01-05,,Café,-5,,Home,,4"_s,
                            u"EXP,2008-01-05,,Café,5,.45,Home,,4"_s}));
}

TEST(HostileImport, PunctuationInADateShiftsNoField)
{
    const auto data = ImportExportData::ImportParser(
        u"a.qif"_s, "!Type:Bank\nD1/\"2/98\nPShop\nT-5\n^\nDJan 5, 2008\nPShop\nT-5\n^\n",
        everyList(), 0.1);
    ASSERT_TRUE(data);
    // Dates are rewritten in ISO form, so neither the stray quote in the first nor the comma in
    // the second reaches a line, where it would hide or add a field.
    EXPECT_EQ(data->DataArray,
              (QStringList {u"BANK,1998-01-02,,Shop,-5,,Home,,3"_s,
                            u"EXP,1998-01-02,,Shop,5,.45,Home,,3"_s,
                            u"BANK,2008-01-05,,Shop,-5,,Home,,3"_s,
                            u"EXP,2008-01-05,,Shop,5,.45,Home,,3"_s}));
}

TEST(HostileImport, AQifWithoutRecordEndsIsOneRecord)
{
    const auto data = ImportExportData::ImportParser(
        u"a.qif"_s, "!Type:Bank\nD1/2/98\nPShop\nT-5\n", everyList(), 0.1);
    ASSERT_TRUE(data);
    // The two lines show that the end of the text closes a record just as ^ does.
    EXPECT_EQ(data->DataArray.size(), 2);
    EXPECT_TRUE(data->refusals.isEmpty());
}

TEST(HostileImport, AnOfxWithUnclosedTagsStillGivesItsTransactions)
{
    const auto data = ImportExportData::ImportParser(
        u"a.ofx"_s,
        "<OFX><BANKTRANLIST><STMTTRN><DTPOSTED>20080105<TRNAMT>-5<NAME>Shop<STMTTRN><DTPOSTED>"
        "<STMTTRN><DTPOSTED>20080106<TRNAMT>7<MEMO>Refund<NAME",
        everyList(), 0.1);
    ASSERT_TRUE(data);
    // Four lines are two transactions. The middle STMTTRN has an empty date and no amount and is
    // dropped without a refusal, and the tag cut off at the end does not cost the last one.
    EXPECT_EQ(data->DataArray.size(), 4);
    EXPECT_TRUE(data->refusals.isEmpty());
}

} // namespace
