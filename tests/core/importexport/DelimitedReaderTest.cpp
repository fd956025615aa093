#include "ImportDump.h"
#include "ReportLog.h"

#include "core/importexport/ImportExportData.h"
#include "core/importexport/ImportRefusals.h"
#include "core/importexport/ImportText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

ImportSettings columns(int date, int item, int amount)
{
    ImportSettings settings = ImportSettings::blank();
    settings.setText(ImportSettings::DateColumn, ImportSettings::columnEntry(date));
    settings.setText(ImportSettings::ItemColumn, ImportSettings::columnEntry(item));
    settings.setText(ImportSettings::AmountColumn, ImportSettings::columnEntry(amount));
    return settings;
}

struct DelimitedCase
{
    const char *label;
    const char *line;
    const char *separator;
    int date, item, amount;
    bool titleCase;
    const char *row; // cells 1, 2, 3 joined by "|"; "" for no row
};

class DelimitedLine : public ::testing::TestWithParam<DelimitedCase>
{
};

TEST_P(DelimitedLine, GivesItsRow)
{
    const DelimitedCase &c = GetParam();
    const auto data = ImportExportData::ImportParser_Delimited(
        QString::fromUtf8(c.line), columns(c.date, c.item, c.amount),
        QString::fromLatin1(c.separator), c.titleCase);
    ASSERT_TRUE(data);
    QStringList got;
    for (const RawRows::Row row : data->RawData)
        got << row.at(1).toString() + u'|' + row.at(2).toString() + u'|' + row.at(3).toString();
    EXPECT_EQ(got.join(u'/'), QString::fromUtf8(c.row));
}

INSTANTIATE_TEST_SUITE_P(
    Delimited, DelimitedLine,
    ::testing::Values(
        DelimitedCase {"quoted_comma", "12/01/2008,\"Smith, John\",-12.50", ",", 1, 2, 3, false,
                       "12/01/2008|\"Smith, John\"|-12.50"},
        DelimitedCase {"plain", "12/01/2008,Corner Shop,-12.50", ",", 1, 2, 3, false,
                       "12/01/2008|Corner Shop|-12.50"},
        DelimitedCase {"reordered", "Rent,-500.00,01/03/2008", ",", 3, 1, 2, false,
                       "01/03/2008|Rent|-500.00"},
        DelimitedCase {"tab_comma_item", "12/01/2008\tSmith, John\t-1", "\t", 1, 2, 3, false,
                       "12/01/2008|\"Smith, John\"|-1"},
        DelimitedCase {"header", "Date,Payee,Amount", ",", 1, 2, 3, false, "Date|Payee|Amount"},
        DelimitedCase {"too_few_fields", "12/01/2008,Rent", ",", 1, 2, 3, false, ""},
        DelimitedCase {"same_column_twice", "12/01/2008,-5", ",", 1, 1, 2, false,
                       "12/01/2008|12/01/2008|-5"},
        DelimitedCase {"quoted_grouped_amount", "1/2/08,Shop,\"1,234.56\"", ",", 1, 2, 3, false,
                       "1/2/08|Shop|1,234.56"},
        DelimitedCase {"unclosed_quote", "01/02/2008,\"Corner,Shop,-5", ",", 1, 2, 3, false, ""},
        DelimitedCase {"doubled_quotes", "1/2/08,\"The \"\"Best\"\" Shop\",-1", ",", 1, 2, 3, false,
                       "1/2/08|\"The \"\"Best\"\" Shop\"|-1"},
        DelimitedCase {"title_case", "1/2/08,CORNER SHOP,-1", ",", 1, 2, 3, true,
                       "1/2/08|Corner Shop|-1"},
        DelimitedCase {"no_title_case", "1/2/08,CORNER SHOP,-1", ",", 1, 2, 3, false,
                       "1/2/08|CORNER SHOP|-1"},
        DelimitedCase {"blanks_around_fields", "1/2/08, Shop , -1 ", ",", 1, 2, 3, false,
                       "1/2/08|Shop|-1"},
        DelimitedCase {"blank_before_a_quoted_field",
                       "2024-03-05, \"Order 1234, shipped\" , -20.00", ",", 1, 2, 3, false,
                       "2024-03-05|\"Order 1234, shipped\"|-20.00"},
        DelimitedCase {"text_after_the_closing_quote", "1/2/08,\"12\" tyre,-40", ",", 1, 2, 3,
                       false, "1/2/08|12 tyre|-40"}),
    [](const auto &testCase) { return std::string(testCase.param.label); });

// Records of several lines: a quoted field holds line breaks up to its
// closing quote; rows and refusals name the line a record begins on.
struct RecordCase
{
    const char *label;
    const char *text;
    const char *separator;
    const char *rows; // "line|date|item|amount" joined by "/"
    const char *refusals; // "line:reason" joined by " "
};

class DelimitedRecord : public ::testing::TestWithParam<RecordCase>
{
};

TEST_P(DelimitedRecord, EndsAtTheFirstLineEndOutsideQuotes)
{
    const RecordCase &c = GetParam();
    const auto data = ImportExportData::ImportParser_Delimited(
        QString::fromUtf8(c.text), columns(1, 2, 3), QString::fromLatin1(c.separator), false);
    ASSERT_TRUE(data);
    QStringList rows;
    for (const RawRows::Row row : data->RawData)
        rows << QString::number(row.position()) + u'|' + row.at(1).toString() + u'|'
                + row.at(2).toString() + u'|' + row.at(3).toString();
    EXPECT_EQ(rows.join(u'/'), QString::fromUtf8(c.rows));
    QStringList refusals;
    for (const ImportRefusal &refusal : data->refusals)
        refusals << QString::number(refusal.position) + u':'
                + ImportDump::reasonName(refusal.reason);
    EXPECT_EQ(refusals.join(u' '), QString::fromUtf8(c.refusals));
}

INSTANTIATE_TEST_SUITE_P(
    Delimited, DelimitedRecord,
    ::testing::Values(
        RecordCase {"memo_of_two_lines", "1/2/08,\"Corner\nShop\",-1\n1/3/08,Bakery,-2\n", ",",
                    "1|1/2/08|Corner\nShop|-1/3|1/3/08|Bakery|-2", ""},
        RecordCase {"crlf_inside_and_between", "1/2/08,\"Corner\r\nShop\",-1\r\n1/3/08,Bakery,-2",
                    ",", "1|1/2/08|Corner\nShop|-1/3|1/3/08|Bakery|-2", ""},
        RecordCase {"cr_inside_and_between", "1/2/08,\"a\r\rb\",-1\r1/3/08,c,-2", ",",
                    "1|1/2/08|a\n\nb|-1/4|1/3/08|c|-2", ""},
        RecordCase {"doubled_quote_before_the_break", "1/2/08,\"Say \"\"hi\"\"\nthere\",-1", ",",
                    "1|1/2/08|\"Say \"\"hi\"\"\nthere\"|-1", ""},
        RecordCase {"separator_and_break_in_one_field", "1/2/08,\"Smith,\nJohn\",-1", ",",
                    "1|1/2/08|\"Smith,\nJohn\"|-1", ""},
        RecordCase {"tab_separated", "1/2/08\t\"Corner\nShop\"\t-1\n1/3/08\tc\t-2", "\t",
                    "1|1/2/08|Corner\nShop|-1/3|1/3/08|c|-2", ""},
        // A quote inside a field is a character of it, and opens no field
        // of several lines.
        RecordCase {"inch_mark", "1/2/08,12\" tyre,-40\n1/3/08,Bakery,-2\n1/4/08,\"x\",-1", ",",
                    "1|1/2/08|\"12\"\" tyre\"|-40/2|1/3/08|Bakery|-2/3|1/4/08|x|-1", ""},
        RecordCase {"unclosed_quote_refuses_its_line_alone",
                    "1/2/08,\"Corner,-1\n1/3/08,Bakery,-2\n1/4/08,Toys,-3\n", ",",
                    "2|1/3/08|Bakery|-2/3|1/4/08|Toys|-3", "1:UnclosedQuote"},
        RecordCase {"unclosed_after_a_record_of_two_lines",
                    "1/1/08,\"a\nb\",-1\n1/2/08,\"Corner,-1\n1/3/08,Bakery,-2", ",",
                    "1|1/1/08|a\nb|-1/4|1/3/08|Bakery|-2", "3:UnclosedQuote"},
        // The quote that would close it opens a field of the next line.
        RecordCase {"closed_only_by_the_next_lines_field",
                    "1/2/08,\"Corner,-1\n1/3/08,Refund,\"-2\"\n1/4/08,\"a\nb\"\"\n\",-3", ",",
                    "2|1/3/08|Refund|-2/3|1/4/08|\"a\nb\"\"\"|-3", "1:UnclosedQuote"},
        RecordCase {"unclosed_on_the_last_line", "1/1/08,a,-1\n1/2/08,\"b", ",", "1|1/1/08|a|-1",
                    "2:UnclosedQuote"},
        // Banks write a blank after the separator: the quoted field still
        // begins there, on one line or on two.
        RecordCase {"blank_before_a_memo_of_two_lines",
                    "2024-03-05, \"Order 1234\nshipped\", -20.00\n2024-03-06, \"Order 1235\", -5",
                    ",", "1|2024-03-05|Order 1234\nshipped|-20.00/3|2024-03-06|Order 1235|-5", ""},
        RecordCase {"blank_before_a_tab_separated_memo", "1/2/08\t \"a\nb\"\t-1", "\t",
                    "1|1/2/08|a\nb|-1", ""}),
    [](const auto &testCase) { return std::string(testCase.param.label); });

TEST(DelimitedReader, LinesWithoutTheColumnsAreCountedBlankLinesAreNot)
{
    const auto data = ImportExportData::ImportParser_Delimited(
        u"1/2/08,a,1\n\n1/2/08,b\n   \n1/3/08,c,2"_s, columns(1, 2, 3), u","_s, false);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->RawData.size(), 2);
    EXPECT_EQ(data->RawData.at(1).position(), 5);
    EXPECT_EQ(data->refusals, (QList<ImportRefusal> {{3, ImportRefusalReason::MissingField}}));
}

// A line of "1/2/08,item,-1" followed by more empty fields, `fields` in all.
QString lineOfFields(int fields, const QString &item = u"item"_s)
{
    return u"1/2/08,"_s + item + u",-1"_s + QString(fields - 3, u',');
}

// Lines of more fields than a line may have, and chosen fields longer than
// a field may be, are refused with their reason; neither counts what quotes
// hold or what the columns not chosen hold.
TEST(DelimitedReader, OverlongLinesAndFieldsAreRefusedWithTheirReason)
{
    const qsizetype longest = ImportText::kLongestField;
    const QString commasInQuotes = u"\""_s + QString(1000, u',') + u"\""_s;
    const QStringList lines {
        lineOfFields(ImportSettings::kMaxColumns),
        lineOfFields(ImportSettings::kMaxColumns + 1),
        lineOfFields(1000000),
        lineOfFields(3, commasInQuotes),
        lineOfFields(3, QString(longest, u'x')),
        lineOfFields(3, QString(longest + 1, u'x')),
        u"1/2/08,item,-1,"_s + QString(longest * 4, u'x'),
        QString(longest + 1, u'1') + u",item,-1"_s,
    };
    const auto data = ImportExportData::ImportParser_Delimited(lines.join(u'\n'), columns(1, 2, 3),
                                                               u","_s, false);
    ASSERT_TRUE(data);
    QList<qsizetype> kept;
    for (const RawRows::Row row : data->RawData)
        kept.append(row.position());
    EXPECT_EQ(kept, (QList<qsizetype> {1, 4, 5, 7}));
    EXPECT_EQ(data->RawData.at(1).at(2), commasInQuotes);
    EXPECT_EQ(data->RawData.at(2).at(2).size(), longest);
    EXPECT_EQ(data->refusals,
              (QList<ImportRefusal> {{2, ImportRefusalReason::TooManyFields},
                                     {3, ImportRefusalReason::TooManyFields},
                                     {6, ImportRefusalReason::LongField},
                                     {8, ImportRefusalReason::LongField}}));
    EXPECT_EQ(ImportRefusals::reasonText(ImportRefusalReason::TooManyFields),
              u"the line has more than 50 fields, more columns than a statement has"_s);
    EXPECT_EQ(ImportRefusals::reasonText(ImportRefusalReason::LongField),
              u"a field holds more than 65536 characters, more than an entry of a budget can "
              "show"_s);
}

TEST(DelimitedReader, ColumnChoicesThatNameNoColumnEndTheRead)
{
    ReportLog reports;
    ImportSettings settings = columns(1, 2, 3);
    settings.setText(ImportSettings::AmountColumn, QString());
    EXPECT_FALSE(
        ImportExportData::ImportParser_Delimited(u"1/2/08,a,1"_s, settings, u","_s, false));
    const auto taken = reports.take();
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken.first().where, u"ImportParser_Delimited Method"_s);
    EXPECT_EQ(taken.first().severity, 1);
}

} // namespace
