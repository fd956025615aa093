#include "LocaleScope.h"

#include "core/document/NumberText.h"
#include "core/importexport/ImportAmount.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct AmountCase
{
    const char *text;
    ImportAmount::Style style;
    const char *plain; // nullptr: no amount
};

constexpr auto G = ImportAmount::Style::Grouped;
constexpr auto U = ImportAmount::Style::Ungrouped;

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
    EXPECT_EQ(NumberText::formatTenThousandths(*value), QString::fromLatin1(GetParam().plain));
}

INSTANTIATE_TEST_SUITE_P(
    Import, AmountInEnglish,
    ::testing::Values(AmountCase {"-12.50", G, "-12.5"}, AmountCase {"1,234.56", G, "1234.56"},
                      AmountCase {"$12.50", G, "12.5"}, AmountCase {"-$12.50", G, "-12.5"},
                      AmountCase {"$-12.50", G, "-12.5"}, AmountCase {"(12.50)", G, "-12.5"},
                      AmountCase {"($1,000)", G, "-1000"}, AmountCase {"12.50-", G, "-12.5"},
                      AmountCase {"-12,50", G, "-12.5"}, AmountCase {"1.234,56", G, "1234.56"},
                      AmountCase {"1 234,56 €", G, "1234.56"}, AmountCase {"1'234.50", G, "1234.5"},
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
                      AmountCase {"-12,50", U, "-12.5"}, AmountCase {"100.00", U, "100"},
                      AmountCase {"1,234", U, "1.234"}, AmountCase {"1,234.56", U, nullptr},
                      AmountCase {"1 234", U, nullptr}),
    [](const auto &testCase) { return "case" + std::to_string(testCase.index); });

TEST(AmountInGerman, ALoneDotBeforeThreeDigitsGroupsThousands)
{
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(ImportAmount::parse(u"1.234", G), 12340000);
    EXPECT_EQ(ImportAmount::parse(u"1,234", G), 12340);
    EXPECT_EQ(ImportAmount::parse(u"-12,50", G), -125000);
    EXPECT_EQ(ImportAmount::parse(u"1.234", U), 12340);
}

TEST(AmountPlainness, OnlyTheWrittenBackFormIsPlain)
{
    for (const QString &plain : {u"12"_s, u"-12.5"_s, u"0.00"_s})
        EXPECT_TRUE(ImportAmount::isPlain(plain)) << plain.toStdString();
    for (const QString &other : {u""_s, u"-"_s, u"+1"_s, u"1,000"_s, u".5"_s, u"5."_s, u" 5"_s})
        EXPECT_FALSE(ImportAmount::isPlain(other)) << other.toStdString();
}

} // namespace
