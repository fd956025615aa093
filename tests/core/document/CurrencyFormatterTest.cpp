#include "core/document/CurrencyFormatter.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A locale by its language and country; AnyLanguage stands for the user's.
// (No locale is made before the test main has pinned the user's.)
struct LocaleName
{
    QLocale::Language language;
    QLocale::Country country;
    QLocale locale() const
    {
        return language == QLocale::AnyLanguage ? QLocale() : QLocale(language, country);
    }
};

// The formatter learns the locale's money form once; it must write every
// amount as the locale itself writes money, and zero for what rounds to it.
class CurrencyFormatterTest : public ::testing::TestWithParam<LocaleName>
{
};

TEST_P(CurrencyFormatterTest, WritesWhatTheLocaleWrites)
{
    const QLocale locale = GetParam().locale();
    const CurrencyFormatter formatter(locale);
    for (const double amount : {0.0, 0.01, -0.01, 0.1, 1.0, -1.0, 9.995, -9.995, 12.5, -2.25,
                                999.99, 1000.0, -1000.0, 123456.78, -123456.78, 98765432.1}) {
        EXPECT_EQ(formatter.Format(amount), locale.toCurrencyString(amount))
            << amount << " in " << locale.name().toStdString();
    }
    EXPECT_EQ(formatter.Format(Money::fromValue(-123450)), locale.toCurrencyString(-12.345));
    EXPECT_EQ(formatter.CurrencySymbol(), locale.currencySymbol());
}

TEST_P(CurrencyFormatterTest, NeverWritesMinusZero)
{
    const QLocale locale = GetParam().locale();
    const CurrencyFormatter formatter(locale);
    EXPECT_EQ(formatter.Format(-0.004), locale.toCurrencyString(0.0));
    EXPECT_EQ(formatter.Format(Money::fromValue(-1)), locale.toCurrencyString(0.0));
}

// Amounts and totals are written from their fixed-point value: the largest
// the editor takes shows every cent (a double holds no 16 digits exactly).
TEST(CurrencyFormatter, WritesEveryDigitOfTheLargestAmounts)
{
    const struct
    {
        QLocale locale;
        const char *amount;
        const char *shown;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "99999999999999.99",
         "$99,999,999,999,999.99"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "-99999999999999.99",
         "($99,999,999,999,999.99)"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "12345678901234.56",
         "$12,345,678,901,234.56"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "9.995", "$10.00"},
        {QLocale(QLocale::German, QLocale::Germany), "99999999999999.49",
         "99.999.999.999.999,49\u00a0€"},
    };
    for (const auto &c : cases) {
        const CurrencyFormatter formatter(c.locale);
        EXPECT_EQ(formatter.Format(Money::fromText(QString::fromLatin1(c.amount))),
                  QString::fromUtf8(c.shown))
            << c.amount << " in " << c.locale.name().toStdString();
    }
    // A month's total of two of the largest.
    EXPECT_EQ(CurrencyFormatter(QLocale(QLocale::English, QLocale::UnitedStates))
                  .Format(Money::fromValue(1999999999999999800LL)),
              u"$199,999,999,999,999.98"_s);
}

INSTANTIATE_TEST_SUITE_P(Locales, CurrencyFormatterTest,
                         ::testing::Values(LocaleName {QLocale::AnyLanguage, QLocale::AnyCountry},
                                           LocaleName {QLocale::English, QLocale::UnitedStates},
                                           LocaleName {QLocale::German, QLocale::Germany},
                                           LocaleName {QLocale::French, QLocale::France},
                                           LocaleName {QLocale::Japanese, QLocale::Japan},
                                           LocaleName {QLocale::Hindi, QLocale::India},
                                           LocaleName {QLocale::Arabic, QLocale::Egypt},
                                           LocaleName {QLocale::Dutch, QLocale::Netherlands},
                                           LocaleName {QLocale::German, QLocale::Switzerland},
                                           LocaleName {QLocale::C, QLocale::AnyCountry}));

} // namespace

// A summary total past 64 bits of ten-thousandths, and past 10^18 units, still
// shows every digit in the locale's grouping, rounded once to the cent.
TEST(CurrencyFormatter, WritesEveryDigitOfTotalsPastSixtyFourBits)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    const struct
    {
        QLocale locale;
        const char *tenThousandths;
        const char *shown;
    } cases[] = {
        // Ten of the largest amount in one month.
        {us, "9999999999999999000", "$999,999,999,999,999.90"},
        {us, "-9999999999999999000", "($999,999,999,999,999.90)"},
        // 10^20 units and a half cent, rounded away from zero.
        {us, "1000000000000000000000050", "$100,000,000,000,000,000,000.01"},
        {us, "1234567890123456789012345678", "$123,456,789,012,345,678,901,234.57"},
        {de, "-1234567890123456789012345678", "-123.456.789.012.345.678.901.234,57\u00a0€"},
        // The low 18 digits' zeros stay behind the high part.
        {us, "10000000000000000000000000", "$1,000,000,000,000,000,000,000.00"},
    };
    for (const auto &c : cases) {
        const auto total = SummaryTotals::fromDigits(QByteArrayView(c.tenThousandths));
        ASSERT_TRUE(total.has_value()) << c.tenThousandths;
        EXPECT_EQ(CurrencyFormatter(c.locale).formatTotal(*total), QString::fromUtf8(c.shown))
            << c.tenThousandths << " in " << c.locale.name().toStdString();
    }
}
