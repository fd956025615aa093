/*
 * Feeds short OFX texts to ImportParser_OFX and checks the rows, the refusals and the count of
 * cleaned texts that come back. Each row holds the date, item, amount and memo in columns 1 to 4,
 * and its position among the transactions read. A transaction that cannot be used becomes a
 * refusal with its position and reason instead of a row. Comments and CDATA sections affect where
 * tags are seen, and the amounts of a file together settle how each of them is read.
 */
#include "core/importexport/ImportExportData.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Wraps the tags of one transaction in a small statement, so a case spells out only what it is
// about. The closing tag lets a case leave its last value open.
std::optional<ImportData> readOne(const QString &transaction, bool titleCase = false)
{
    return ImportExportData::ImportParser_OFX(u"<OFX><BANKTRANLIST>\n<STMTTRN>\n"_s + transaction
                                                  + u"\n</STMTTRN>\n</BANKTRANLIST>"_s,
                                              titleCase);
}

TEST(GetSection, RunsToTheEndTagOrTheNextStartTag)
{
    using ImportExportData::GetSection;
    // The tag is found in any letter case, and the value is trimmed, line break included.
    EXPECT_EQ(GetSection(u"<NAME>", u"<name>  Shop  \n<MEMO>x", u"<"), u"Shop"_s);
    EXPECT_EQ(GetSection(u"<NAME>", u"<NAME>Shop</NAME>", u"<"), u"Shop"_s);
    // The end mark "#" does not occur, so the value stops where the same tag starts again.
    EXPECT_EQ(GetSection(u"<NAME>", u"<NAME>a<NAME>b", u"#"), u"a"_s);
    // With neither an end mark nor another start tag, the value runs to the end of the text.
    EXPECT_EQ(GetSection(u"<NAME>", u"<NAME>tail", u"<"), u"tail"_s);
    EXPECT_EQ(GetSection(u"<NAME>", u"<MEMO>x", u"<"), QString());
    // An empty tag finds nothing, rather than matching at the start of the text.
    EXPECT_EQ(GetSection(u"", u"text", u"<"), QString());
}

struct OfxCase
{
    const char *label;
    const char *transaction;
    // Column in the raw row: 2 is the item, 3 the amount, 4 the memo.
    int column;
    const char *expected;
};

class OfxField : public ::testing::TestWithParam<OfxCase>
{
};

TEST_P(OfxField, IsReadFromItsTag)
{
    const auto data = readOne(QString::fromUtf8(GetParam().transaction));
    ASSERT_TRUE(data);
    // Asserted, not expected, because first() needs a row to exist.
    ASSERT_EQ(data->RawData.size(), 1);
    EXPECT_EQ(data->RawData.first().at(GetParam().column), QString::fromUtf8(GetParam().expected));
}

// Without a name the memo becomes the item, and the memo column is left empty so the text does not
// appear twice. Entities are decoded before quoting: &quot;Best&quot; turns into "Best", whose
// quotes are doubled inside an outer pair. An unknown entity and &#0; stay as written. Amounts are
// normalised, 100.00 to 100, and a lone comma is a decimal point even before three digits: 1,234
// reads as 1.234.
INSTANTIATE_TEST_SUITE_P(
    Ofx, OfxField,
    ::testing::Values(
        OfxCase {"name", "<DTPOSTED>20080105<TRNAMT>-1<NAME>Corner Shop<MEMO>Groceries", 2,
                 "Corner Shop"},
        OfxCase {"memo", "<DTPOSTED>20080105<TRNAMT>-1<NAME>Corner Shop<MEMO>Groceries", 4,
                 "Groceries"},
        OfxCase {"memo_as_item", "<DTPOSTED>20080105<TRNAMT>-1<NAME><MEMO>Transfer", 2, "Transfer"},
        OfxCase {"no_memo_column", "<DTPOSTED>20080105<TRNAMT>-1<MEMO>Transfer", 4, ""},
        OfxCase {"comma_quoted", "<DTPOSTED>20080105<TRNAMT>-1<NAME>Smith, J", 2, "\"Smith, J\""},
        OfxCase {"entities",
                 "<DTPOSTED>20080105<TRNAMT>-1<NAME>AT&amp;T &lt;mobile&gt; &#233;&#x41;", 2,
                 "AT&T <mobile> \xC3\xA9"
                 "A"},
        OfxCase {"bare_ampersand", "<DTPOSTED>20080105<TRNAMT>-1<NAME>B&Q &bogus; &#0;", 2,
                 "B&Q &bogus; &#0;"},
        OfxCase {"quote_entity", "<DTPOSTED>20080105<TRNAMT>-1<NAME>&quot;Best&quot;", 2,
                 "\"\"\"Best\"\"\""},
        OfxCase {"trimmed", "<DTPOSTED>20080105<TRNAMT>-1<NAME>  Shop  \n", 2, "Shop"},
        OfxCase {"amount", "<DTPOSTED>20080105<TRNAMT>-12.50<NAME>x", 3, "-12.5"},
        OfxCase {"whole_amount", "<DTPOSTED>20080105<TRNAMT>100.00<NAME>x", 3, "100"},
        OfxCase {"comma_decimal", "<DTPOSTED>20080105<TRNAMT>-12,50<NAME>x", 3, "-12.5"},
        OfxCase {"comma_decimal_three", "<DTPOSTED>20080105<TRNAMT>1,234<NAME>x", 3, "1.234"},
        OfxCase {"plus_sign", "<DTPOSTED>20080105<TRNAMT>+7<NAME>x", 3, "7"},
        // An end tag inside a CDATA section is text: the transaction goes on past it.
        OfxCase {"cdata_end_tag_name_after",
                 "<DTPOSTED>20080105<TRNAMT>-1<MEMO><![CDATA[a </STMTTRN> b]]><NAME>Shop", 2,
                 "Shop"},
        OfxCase {"cdata_end_tag_memo",
                 "<DTPOSTED>20080105<TRNAMT>-1<MEMO><![CDATA[a </stmttrn> b]]><NAME>Shop", 4,
                 "a </stmttrn> b"},
        // An unclosed section runs to the transaction's end tag, not past it.
        OfxCase {"cdata_unclosed", "<DTPOSTED>20080105<TRNAMT>-1<NAME><![CDATA[ Shop ", 2, "Shop"},
        // Comments go whole, the tags in them too; in a CDATA section they are text.
        OfxCase {"comment_with_a_tag",
                 "<DTPOSTED>20080105<TRNAMT>-1<!-- <NAME></NAME> --><NAME>Shop", 2, "Shop"},
        OfxCase {"comment_inside_a_value",
                 "<DTPOSTED>20080105<TRNAMT>-1<NAME>Corner<!-- <MEMO>x --> Shop", 2, "Corner Shop"},
        OfxCase {"comment_holding_an_end_tag",
                 "<DTPOSTED>20080105<TRNAMT>-1<!-- </STMTTRN> --><NAME>Shop", 2, "Shop"},
        OfxCase {"comment_in_cdata",
                 "<DTPOSTED>20080105<TRNAMT>-1<NAME>x<MEMO><![CDATA[a <!-- b --> c]]>", 4,
                 "a <!-- b --> c"},
        OfxCase {"cdata_in_comment",
                 "<DTPOSTED>20080105<TRNAMT>-1<!-- <![CDATA[ --><NAME>Shop<!-- ]]> -->", 2, "Shop"},
        // A comment that never closes is none: what follows is read.
        OfxCase {"unclosed_comment", "<DTPOSTED>20080105<TRNAMT>-1<!-- <NAME>Shop", 2, "Shop"}),
    [](const auto &testCase) { return std::string(testCase.param.label); });

TEST(OfxReader, ATimeAndZoneAfterTheDateDoNotMoveTheDay)
{
    // The day is the one written in the first eight digits; the time and the zone behind them are
    // not used to convert it.
    for (const QString &posted :
         {u"20080105"_s, u"20080105120000[-5:EST]"_s, u"20080105235959.999[+12:NZST]"_s}) {
        const auto data = readOne(u"<DTPOSTED>"_s + posted + u"\n<TRNAMT>-1\n<NAME>x"_s);
        ASSERT_TRUE(data);
        ASSERT_EQ(data->RawData.size(), 1);
        EXPECT_EQ(data->RawData.first().at(1), u"2008-01-05"_s) << posted.toStdString();
    }
}

TEST(OfxReader, TitleCaseWhenAsked)
{
    const auto on = readOne(u"<DTPOSTED>20080105<TRNAMT>-1<NAME>CORNER SHOP"_s, true);
    const auto off = readOne(u"<DTPOSTED>20080105<TRNAMT>-1<NAME>CORNER SHOP"_s, false);
    // Both results are checked before either is dereferenced; the second shows that capitals stay
    // when title case is off.
    ASSERT_TRUE(on && off);
    EXPECT_EQ(on->RawData.first().at(2), u"Corner Shop"_s);
    EXPECT_EQ(off->RawData.first().at(2), u"CORNER SHOP"_s);
}

TEST(OfxReader, BadDatesAndAmountsAreRefusedAndCounted)
{
    // These transactions have no end tags, so each one ends where the next begins. In turn they
    // have letters in the month, month 13, an amount with two points, no amount, no date at all,
    // and finally good values.
    const auto data =
        ImportExportData::ImportParser_OFX(u"<STMTTRN><DTPOSTED>2008XX05<TRNAMT>-1<NAME>a"
                                           "<STMTTRN><DTPOSTED>20081305<TRNAMT>-1<NAME>b"
                                           "<STMTTRN><DTPOSTED>20080105<TRNAMT>1.2.3<NAME>c"
                                           "<STMTTRN><DTPOSTED>20080105<NAME>d"
                                           "<STMTTRN><TRNAMT>5<NAME>no date at all"
                                           "<STMTTRN><DTPOSTED>20080106<TRNAMT>-2<NAME>e"_s,
                                           false);
    ASSERT_TRUE(data);
    ASSERT_EQ(data->RawData.size(), 1);
    // The good transaction is the sixth in the text but has position 5: the one without any date
    // is neither counted nor refused, while the four refused ones do count.
    EXPECT_EQ(data->RawData.first().position(), 5);
    EXPECT_EQ(data->refusals,
              (QList<ImportRefusal> {{1, ImportRefusalReason::BadDate},
                                     {2, ImportRefusalReason::BadDate},
                                     {3, ImportRefusalReason::BadGrouping},
                                     {4, ImportRefusalReason::BadAmount}}));
}

// A commented-out transaction is no transaction, and is not counted.
TEST(OfxReader, TransactionsInCommentsAreNotRead)
{
    // One comment spans two transactions. The second has the amount "x", which would show up as a
    // refusal if the comment were read.
    const auto data = ImportExportData::ImportParser_OFX(
        u"<BANKTRANLIST><!-- <STMTTRN><DTPOSTED>20080104<TRNAMT>-9<NAME>Gone</STMTTRN>\n"
        "<STMTTRN><DTPOSTED>20080104<TRNAMT>x<NAME>Gone too</STMTTRN> -->"
        "<STMTTRN><DTPOSTED>20080105<TRNAMT>-1<NAME>Kept</STMTTRN></BANKTRANLIST>"_s,
        false);
    ASSERT_TRUE(data);
    ASSERT_EQ(data->RawData.size(), 1);
    EXPECT_EQ(data->RawData.first().at(2), u"Kept"_s);
    // Position 1, not 3: what stands in the comment does not shift the count either.
    EXPECT_EQ(data->RawData.first().position(), 1);
    EXPECT_TRUE(data->refusals.isEmpty());
}

TEST(OfxReader, AStatementWithoutTransactionsGivesNoRows)
{
    const auto data = ImportExportData::ImportParser_OFX(u"<OFX><DTSERVER>20080110</OFX>"_s, false);
    // No transactions is a valid result with empty lists, distinct from a parser that returns no
    // data.
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->RawData.isEmpty());
    EXPECT_TRUE(data->refusals.isEmpty());
}

// Names repeat through a statement: each transaction is read and counted as
// if it came alone, whatever letter case its tags are in.
TEST(OfxReader, RepeatedNamesReadTheSameEveryTime)
{
    // The name has an entity, quotes and a comma, so each reading has to go through decoding and
    // quoting alike.
    const QString one = u"<STMTTRN><DTPOSTED>20080105<TRNAMT>-1<NAME>AT&amp;T \"Mobile\", Inc"_s;
    // The same name under lower-case tags; the amount -2 marks this transaction so that its row
    // can be told apart.
    const QString other = u"<stmttrn><dtposted>20080105<trnamt>-2<name>AT&amp;T \"Mobile\", Inc"_s;
    // The pieces have no end tags, so a start tag in one letter case must also end a transaction
    // begun in the other.
    const auto data = ImportExportData::ImportParser_OFX(one + other + one, false);
    ASSERT_TRUE(data);
    ASSERT_EQ(data->RawData.size(), 3);
    for (const RawRows::Row row : data->RawData)
        EXPECT_EQ(row.at(2), u"\"AT&T \"\"Mobile\"\", Inc\""_s);
    EXPECT_EQ(data->RawData.at(1).at(3), u"-2"_s);
    // Double quotes stay: nothing was cleaned.
    EXPECT_EQ(data->cleanedTexts, 0);
}

} // namespace

namespace {

// One number form for a whole file, decided from its amounts as a whole: an
// amount grouped with one mark makes the other the decimal point of every
// amount, and an amount that contradicts it is refused as not written with
// the file's decimal point. A file that shows no one grouping keeps OFX's
// rule, a lone mark is the decimal point.
struct NumberFormCase
{
    const char *label;
    std::vector<const char *> amounts; // TRNAMT of each transaction
    // Each amount in ten-thousandths; a refused one is absent from values.
    std::vector<qint64> values;
    // Positions count from 1 through the whole list of amounts, refused ones included.
    QList<ImportRefusal> refusals;
};

class OfxNumberForm : public ::testing::TestWithParam<NumberFormCase>
{
};

TEST_P(OfxNumberForm, IsOnePerFile)
{
    // All amounts go into one statement, since the form is settled per file; read one by one,
    // "-1,500" would never learn from "2,450.00".
    QString text = u"<OFX><BANKTRANLIST>\n"_s;
    for (const char *amount : GetParam().amounts)
        text += u"<STMTTRN><DTPOSTED>20240105<TRNAMT>"_s + QString::fromLatin1(amount)
            + u"<NAME>x</STMTTRN>\n"_s;
    const auto data = ImportExportData::ImportParser_OFX(text + u"</BANKTRANLIST></OFX>"_s, false);
    ASSERT_TRUE(data);
    std::vector<qint64> values;
    // A row without a readable amount would show as -1, that is -0.0001, which no case expects, so
    // it cannot pass for a real value.
    for (const RawRows::Row row : data->RawData)
        values.push_back(row.amount().value_or(-1));
    EXPECT_EQ(values, GetParam().values);
    EXPECT_EQ(data->refusals, GetParam().refusals);
}

using R = ImportRefusalReason;

// "2,450.00" shows commas grouping, so "-1,500" in that file is -1500, or -15000000
// ten-thousandths, whether it stands before or after. In a file of decimal commas "1.234" is 1234.
// "12,50" among points cannot be a group, so it is refused at position 2 and the amounts around it
// are kept. Where "1,850.00" and "-1.234,56" disagree, each is read by its own marks and "-1,500"
// falls back to -1.5.
INSTANTIATE_TEST_SUITE_P(
    Ofx, OfxNumberForm,
    ::testing::Values(
        NumberFormCase {"grouped_with_commas",
                        {"2,450.00", "-1,500", "-12.5"},
                        {24500000, -15000000, -125000},
                        {}},
        NumberFormCase {
            "shown_by_a_later_amount", {"-1,500", "2,450.00"}, {-15000000, 24500000}, {}},
        NumberFormCase {
            "decimal_commas", {"-12,50", "1.234", "1.234,56"}, {-125000, 12340000, 12345600}, {}},
        NumberFormCase {"a_decimal_comma_in_a_file_of_points",
                        {"2,450.00", "12,50", "7"},
                        {24500000, 70000},
                        {{2, R::BadAmount}}},
        NumberFormCase {"a_decimal_point_in_a_file_of_commas",
                        {"1.234,56", "-12.50"},
                        {12345600},
                        {{2, R::BadAmount}}},
        // Grouped with both marks, the file shows no one form.
        NumberFormCase {"marks_that_disagree_read_each_on_its_own",
                        {"1,850.00", "-1.234,56", "-1,500"},
                        {18500000, -12345600, -15000},
                        {}},
        NumberFormCase {"never_shown_keeps_the_lone_mark_a_decimal_point",
                        {"1,234", "-5", "1.500"},
                        {12340, -50000, 15000},
                        {}}),
    [](const auto &testCase) { return std::string(testCase.param.label); });

} // namespace
