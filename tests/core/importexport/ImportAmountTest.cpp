/*
 * Checks how ImportAmount reads money texts from statement files. parse takes a text and a style
 * and gives a whole number of ten-thousandths or no value, with a refusal reason on request; the
 * table tests turn that number back into text to compare it. fileStyle goes through a file's
 * amounts and picks the style to read them in, and isPlain tells whether a text already has the
 * bare number form. The tables for parse name the style outright, so a wrong choice by fileStyle
 * cannot blur their results.
 */
#include "LocaleScope.h"

#include "core/document/NumberText.h"
#include "core/importexport/ImportAmount.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct AmountCase
{
    const char *text;
    ImportAmount::Style style;
    const char *plain; // nullptr: no amount
};

// In G a dot is the decimal mark and commas group, in C the two change places, and O decides by
// the amount itself: 1,234 is 1.234 there, but 1,234.56 is 1234.56.
constexpr auto G = ImportAmount::Style::Point;
constexpr auto C = ImportAmount::Style::Comma;
constexpr auto O = ImportAmount::Style::Ofx;

class AmountInEnglish : public ::testing::TestWithParam<AmountCase>
{
};

TEST_P(AmountInEnglish, ReadsToPlainNumberText)
{
    const auto value = ImportAmount::parse(QString::fromUtf8(GetParam().text), GetParam().style);
    if (!GetParam().plain) {
        EXPECT_FALSE(value) << NumberText::formatTenThousandths(value.value_or(0)).toStdString();
        return;
    }
    ASSERT_TRUE(value) << GetParam().text;
    // -12.50 is held as -125000 ten-thousandths and written back as -12.5, so the table lists
    // values without trailing zeros.
    EXPECT_EQ(NumberText::formatTenThousandths(*value), QString::fromLatin1(GetParam().plain));
}

// The style is binding: 1.234,56 has no value in G and is not tried the other way round.
// Parentheses and a minus both mean negative and do not cancel out, so -(5) is -5, while --5 gives
// nothing. A fifth decimal is rounded, 1.23456 to 1.2346. The fraction .50 is read, but 12. with
// nothing after the point is not. The texts cannot serve as test names, so the index does.
INSTANTIATE_TEST_SUITE_P(
    Import, AmountInEnglish,
    ::testing::Values(AmountCase {"-12.50", G, "-12.5"}, AmountCase {"1,234.56", G, "1234.56"},
                      AmountCase {"$12.50", G, "12.5"}, AmountCase {"-$12.50", G, "-12.5"},
                      AmountCase {"$-12.50", G, "-12.5"}, AmountCase {"(12.50)", G, "-12.5"},
                      AmountCase {"($1,000)", G, "-1000"}, AmountCase {"12.50-", G, "-12.5"},
                      AmountCase {"-12,50", C, "-12.5"}, AmountCase {"1.234,56", C, "1234.56"},
                      AmountCase {"1 234,56 €", C, "1234.56"}, AmountCase {"1'234.50", G, "1234.5"},
                      AmountCase {"1,234", G, "1234"}, AmountCase {"1.234", G, "1.234"},
                      AmountCase {"1,234,567", G, "1234567"}, AmountCase {".50", G, "0.5"},
                      AmountCase {"  +7 ", G, "7"},
                      AmountCase {"\u2212"
                                  "3",
                                  G, "-3"},
                      AmountCase {"0.00", G, "0"}, AmountCase {"1.23456", G, "1.2346"},
                      AmountCase {"", G, nullptr}, AmountCase {"Amount", G, nullptr},
                      AmountCase {"12 USD", G, nullptr}, AmountCase {"--5", G, nullptr},
                      AmountCase {"-(5)", G, "-5"}, AmountCase {"(5", G, nullptr},
                      AmountCase {"1,23.45", G, nullptr}, AmountCase {"1.2.3", G, nullptr},
                      AmountCase {"12 50", G, nullptr}, AmountCase {"1e5", G, nullptr},
                      AmountCase {"999999999999999", G, nullptr}, AmountCase {"12.", G, nullptr},
                      AmountCase {"-12,50", O, "-12.5"}, AmountCase {"100.00", O, "100"},
                      AmountCase {"1,234", O, "1.234"}, AmountCase {"1,234.56", O, "1234.56"},
                      AmountCase {"1 234", O, "1234"}, AmountCase {"-7.125", G, "-7.125"},
                      AmountCase {"-0.125", G, "-0.125"}, AmountCase {"1.234,56", G, nullptr},
                      AmountCase {"-12,50", G, nullptr}, AmountCase {"1.234", C, "1234"},
                      AmountCase {"12.50", C, nullptr}, AmountCase {"-7,125", C, "-7.125"},
                      AmountCase {"1,234.56", C, nullptr},
                      AmountCase {"1.234.567,8", C, "1234567.8"}),
    [](const auto &testCase) { return "case" + std::to_string(testCase.index); });

// Amounts marked as UK banks mark them, OFX amounts grouped as banks write
// them, and the reason an amount that cannot be read is refused with.
struct MarkedCase
{
    const char *label;
    const char *text;
    ImportAmount::Style style;
    const char *plain; // nullptr: no amount, refused for the reason
    // Compared only where plain is nullptr; rows with a value carry Bad just to fill the field.
    ImportRefusalReason reason;
};

// In G, twelve and -12,50 are Bad, the second being sound with the other decimal mark, while
// 1,23,456.00 and 1.2.3 are Grouping, being numbers in neither G nor C.
constexpr auto Bad = ImportRefusalReason::BadAmount;
constexpr auto Grouping = ImportRefusalReason::BadGrouping;

class MarkedAmount : public ::testing::TestWithParam<MarkedCase>
{
};

TEST_P(MarkedAmount, ReadsOrSaysWhyNot)
{
    const MarkedCase &c = GetParam();
    // A reason left as it was shows that none was given.
    ImportRefusalReason why = ImportRefusalReason::MissingField;
    const auto value = ImportAmount::parse(QString::fromUtf8(c.text), c.style, &why);
    if (!c.plain) {
        EXPECT_FALSE(value) << NumberText::formatTenThousandths(value.value_or(0)).toStdString();
        EXPECT_EQ(why, c.reason);
        return;
    }
    ASSERT_TRUE(value);
    EXPECT_EQ(NumberText::formatTenThousandths(*value), QString::fromLatin1(c.plain));
    // MissingField is not a reason the table uses, so finding it here shows that parse leaves why
    // alone when it succeeds.
    EXPECT_EQ(why, ImportRefusalReason::MissingField);
}

// DR or CR counts at the end of the text, in capitals or not, with or without a blank: 12.00DR is
// -12. It carries the sign, so a minus or parentheses beside it make the text Bad. In O a repeated
// mark groups, as in 1.234.567, and a lone one is the decimal mark, so 1,850 is 1.85; groups must
// be threes parted by one kind of mark. 999999999999999 would be 9999999999999990000
// ten-thousandths, more than a signed 64-bit number holds.
INSTANTIATE_TEST_SUITE_P(
    Import, MarkedAmount,
    ::testing::Values(MarkedCase {"debit", "23.45 DR", G, "-23.45", Bad},
                      MarkedCase {"credit", "2,450.00 CR", G, "2450", Bad},
                      MarkedCase {"debit_unspaced", "12.00DR", G, "-12", Bad},
                      MarkedCase {"debit_with_currency", "\u00a323.45 Dr", G, "-23.45", Bad},
                      MarkedCase {"debit_comma_decimals", "23,45 DR", C, "-23.45", Bad},
                      MarkedCase {"credit_comma_decimals", "2.450,00 cr", C, "2450", Bad},
                      MarkedCase {"debit_in_ofx", "23.45 DR", O, "-23.45", Bad},
                      MarkedCase {"mark_and_sign", "-23.45 DR", G, nullptr, Bad},
                      MarkedCase {"mark_and_parentheses", "(23.45) CR", G, nullptr, Bad},
                      MarkedCase {"mark_in_a_word", "23.45 XDR", G, nullptr, Bad},
                      MarkedCase {"mark_alone", "DR", G, nullptr, Bad},
                      MarkedCase {"mark_before", "DR 23.45", G, nullptr, Bad},
                      MarkedCase {"ofx_comma_groups", "1,850.00", O, "1850", Bad},
                      MarkedCase {"ofx_blank_groups", "1 850,00", O, "1850", Bad},
                      MarkedCase {"ofx_dot_groups", "-1.234,56", O, "-1234.56", Bad},
                      MarkedCase {"ofx_narrow_blank_groups", "1\u202f850,00", O, "1850", Bad},
                      MarkedCase {"ofx_apostrophe_groups", "1'234.50", O, "1234.5", Bad},
                      MarkedCase {"ofx_two_groups", "1,234,567.89", O, "1234567.89", Bad},
                      MarkedCase {"ofx_groups_only", "1.234.567", O, "1234567", Bad},
                      MarkedCase {"ofx_lone_mark_is_decimal", "1,850", O, "1.85", Bad},
                      MarkedCase {"ofx_groups_of_two", "1,23,456.00", O, nullptr, Grouping},
                      MarkedCase {"ofx_mark_groups_and_decimals", "1.234.56", O, nullptr, Grouping},
                      MarkedCase {"ofx_mixed_groups", "1 234.567,89", O, nullptr, Grouping},
                      MarkedCase {"ofx_second_decimal", "1,234.567,8", O, nullptr, Grouping},
                      MarkedCase {"ofx_short_group", "12,34.5", O, nullptr, Grouping},
                      MarkedCase {"ofx_long_lead", "1234,567.00", O, nullptr, Grouping},
                      MarkedCase {"ofx_single_digits", "1.2.3", O, nullptr, Grouping},
                      MarkedCase {"ofx_no_number", "N/A", O, nullptr, Bad},
                      MarkedCase {"ofx_empty", "", O, nullptr, Bad},
                      MarkedCase {"ofx_currency_word", "12 USD", O, nullptr, Bad},
                      MarkedCase {"other_decimal_point", "-12,50", G, nullptr, Bad},
                      MarkedCase {"other_decimal_comma", "12.50", C, nullptr, Bad},
                      MarkedCase {"groups_of_two", "1,23,456.00", G, nullptr, Grouping},
                      MarkedCase {"single_digit_groups", "1.2.3", G, nullptr, Grouping},
                      MarkedCase {"letters", "twelve", G, nullptr, Bad},
                      MarkedCase {"too_large", "999999999999999", G, nullptr, Bad}),
    [](const auto &testCase) { return std::string(testCase.param.label); });

// A file's amounts read the same in every locale: "." groups thousands only in
// a file that shows "," as its decimal point.
TEST(AmountInGerman, TheFileNotTheLocaleSaysWhatTheDotIs)
{
    // In German the dot groups thousands, so a reader that followed the locale would take -7.125
    // for -7125. The numbers below are ten-thousandths: -7.125 times 10000 is -71250.
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(ImportAmount::parse(u"-7.125", G), -71250);
    EXPECT_EQ(ImportAmount::parse(u"-0.125", G), -1250);
    EXPECT_EQ(ImportAmount::parse(u"1,234", G), 12340000);
    EXPECT_EQ(ImportAmount::parse(u"1.234", O), 12340);
    // 0.125 settles the style, since no group of thousands follows a leading zero.
    EXPECT_EQ(ImportAmount::fileStyle({u"-7.125", u"0.125", u"-5"}), G);
}

struct FileCase
{
    const char *label;
    std::vector<const char *> amounts;
    ImportAmount::Style style;
};

class FileDecimalPoint : public ::testing::TestWithParam<FileCase>
{
};

TEST_P(FileDecimalPoint, IsSettledByTheFirstAmountThatCanBeReadOnlyOneWay)
{
    // Owns the characters that views points into, so it has to live until fileStyle has returned.
    QList<QString> texts;
    for (const char *amount : GetParam().amounts)
        texts.append(QString::fromUtf8(amount));
    const QList<QStringView> views(texts.cbegin(), texts.cend());
    EXPECT_EQ(ImportAmount::fileStyle(views), GetParam().style);
}

// 7.125 and 1,234 can be read both ways and tell nothing; without evidence the result is G. An
// amount tells when one reading fails: as groups, 0,125 would follow a lone zero, -12,50 would
// have two digits and 1234,567 four digits in front, so the comma must be the decimal mark. In
// 1,234,567 the comma comes twice and can only group. In first_wins, -12.50 has settled G before
// -12,50 is reached.
INSTANTIATE_TEST_SUITE_P(
    Import, FileDecimalPoint,
    ::testing::Values(FileCase {"nothing_tells", {"7.125", "1,234", "-5", "Amount"}, G},
                      FileCase {"leading_zero", {"1.234", "0,125"}, C},
                      FileCase {"two_decimals", {"1.234", "-12,50"}, C},
                      FileCase {"both_marks", {"1.234.567", "1.234,56"}, C},
                      FileCase {"group_twice", {"7.125", "1,234,567"}, G},
                      FileCase {"first_wins", {"-12.50", "-12,50"}, G},
                      FileCase {"long_whole_part", {"1234,567"}, C}, FileCase {"empty", {}, G}),
    [](const auto &testCase) { return std::string(testCase.param.label); });

TEST(AmountPlainness, OnlyTheWrittenBackFormIsPlain)
{
    // Form alone is judged: 0.00 passes although the formatter writes zero as 0.
    for (const QString &plain : {u"12"_s, u"-12.5"_s, u"0.00"_s})
        EXPECT_TRUE(ImportAmount::isPlain(plain)) << plain.toStdString();
    // Narrower than parse, which accepts a plus, grouping, outer blanks and a bare fraction such
    // as .50.
    for (const QString &other : {u""_s, u"-"_s, u"+1"_s, u"1,000"_s, u".5"_s, u"5."_s, u" 5"_s})
        EXPECT_FALSE(ImportAmount::isPlain(other)) << other.toStdString();
}

} // namespace
