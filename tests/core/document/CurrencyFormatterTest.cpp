#include "core/document/CurrencyFormatter.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// The formatter learns the locale's money form once; it must write every
// amount as the locale itself writes money, and zero for what rounds to it.
class CurrencyFormatterTest : public ::testing::TestWithParam<QLocale>
{
};

TEST_P(CurrencyFormatterTest, WritesWhatTheLocaleWrites)
{
    const QLocale locale = GetParam();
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
    const QLocale locale = GetParam();
    const CurrencyFormatter formatter(locale);
    EXPECT_EQ(formatter.Format(-0.004), locale.toCurrencyString(0.0));
    EXPECT_EQ(formatter.Format(Money::fromValue(-1)), locale.toCurrencyString(0.0));
}

INSTANTIATE_TEST_SUITE_P(Locales, CurrencyFormatterTest,
                         ::testing::Values(QLocale(),
                                           QLocale(QLocale::English, QLocale::UnitedStates),
                                           QLocale(QLocale::German, QLocale::Germany),
                                           QLocale(QLocale::French, QLocale::France),
                                           QLocale(QLocale::Japanese, QLocale::Japan),
                                           QLocale(QLocale::Hindi, QLocale::India),
                                           QLocale(QLocale::Arabic, QLocale::Egypt),
                                           QLocale(QLocale::Dutch, QLocale::Netherlands),
                                           QLocale(QLocale::German, QLocale::Switzerland),
                                           QLocale::c()));

} // namespace
