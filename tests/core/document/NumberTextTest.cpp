/*
 * Checks in tables how amounts, whole numbers and doubles pass between text and values. Amounts
 * are counted in ten-thousandths, so 12.50 is 125000, and no floating point is needed to hold
 * them. The reading tables come first and the writing ones after; round trips tie the two
 * together, since text from a formatter has to read back as the value it came from. The tests
 * share no state, so they can run in any order.
 */
#include "DocumentTestSupport.h"

#include "core/document/Money.h"
#include "core/document/NumberText.h"

#include <limits>
#include <string>

namespace {

// Reading stops at the first character that cannot continue the number, so "3 apples" gives 30000.
// Text without a digit gives no value rather than zero. Leading zeros do not count towards the
// limit on whole digits.
TEST(NumberText, TenThousandthsTakeTheDecimalNumberAtTheStart)
{
    const struct
    {
        const char *text;
        std::optional<qint64> expected;
    } cases[] = {
        {"12.50", 125000},
        {"0", 0},
        {"-3.25", -32500},
        {"+1", 10000},
        {" \t7", 70000}, // blanks before the number are passed over
        {".5", 5000},
        {"5.", 50000},
        {"1.23456", 12346}, // rounded half away from zero
        {"-1.23455", -12346},
        {"1.23454", 12345},
        {"12,50", 120000}, // "," is never a decimal point
        {"1e5", 10000}, // no exponent
        {"3 apples", 30000},
        {"00000000000000000001", 10000},
        {"99999999999999", 999999999999990000},
        {"100000000000000", std::nullopt}, // needs more than 14 whole digits
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberText::leadingTenThousandths(QString::fromLatin1(c.text)), c.expected);
    }
}

// Unlike leadingTenThousandths, text without a number gives 0 here, so the result alone does not
// tell "x" from "0". The fraction is dropped towards zero, and a value beyond int stops at the
// nearer limit instead of wrapping.
TEST(NumberText, WholeNumbersAreCutAndKeptWithinInt)
{
    const struct
    {
        const char *text;
        int expected;
    } cases[] = {
        {"12", 12},
        {"1.7", 1},
        {"-2.9", -2},
        {" 12abc", 12},
        {"007", 7},
        {"x", 0},
        {"", 0},
        {"99999999999", std::numeric_limits<int>::max()},
        {"-99999999999", std::numeric_limits<int>::min()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberText::toWhole(QString::fromLatin1(c.text)), c.expected);
    }
}

TEST(NumberText, DoublesReadAndWriteWithAPointAndNoExponent)
{
    EXPECT_EQ(NumberText::toDouble(u"0.175"), 0.175);
    EXPECT_EQ(NumberText::toDouble(u""), 0.0);
    // The number ends at the "e", so this is 1 and not infinity.
    EXPECT_EQ(NumberText::toDouble(u"1e999"), 1.0);
    EXPECT_EQ(NumberText::toDouble(u"99999999999999999999999999999999999999"), 1e38);
    EXPECT_FALSE(NumberText::leadingDouble(u"nan").has_value());

    // The text must carry enough digits to give back the very same double: 0.1 + 0.2 is not quite
    // 0.3 and has to stay distinct from it.
    for (const double value : {0.175, 1e-5, 0.1 + 0.2, 123456789.125, -0.5, 1e20}) {
        const QString text = NumberText::formatDouble(value);
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(text.contains(u'e'));
        EXPECT_EQ(NumberText::toDouble(text), value);
    }
    EXPECT_EQ(NumberText::formatDouble(0.175), u"0.175"_qs);
    EXPECT_EQ(NumberText::formatDouble(-0.0), u"0"_qs);
}

TEST(NumberText, FixedPointIsWrittenShortestAndNeverAsMinusZero)
{
    const struct
    {
        qint64 value;
        const char *expected;
    } cases[] = {{125000, "12.5"},
                 {-30000, "-3"},
                 {0, "0"},
                 {1, "0.0001"},
                 {-1, "-0.0001"},
                 {10000000, "1000"},
                 {12345, "1.2345"},
                 {50, "0.005"},
                 {-1234500, "-123.45"},
                 {std::numeric_limits<qint64>::min(), "-922337203685477.5808"}};
    for (const auto &c : cases) {
        EXPECT_EQ(NumberText::formatTenThousandths(c.value), QString::fromLatin1(c.expected));
        // The string is built from the returned length, so the check does not depend on a
        // terminator in the buffer. The longest row, the minimum, takes 21 characters.
        char ascii[NumberText::kTenThousandthsSize];
        EXPECT_EQ(std::string(ascii, NumberText::writeTenThousandths(c.value, ascii)), c.expected);
        if (c.value != std::numeric_limits<qint64>::min()) { // more digits than a text may carry
            EXPECT_EQ(NumberText::leadingTenThousandths(QString::fromLatin1(c.expected)), c.value);
        }
    }
}

// The amount includes the tax: 470000 is 47.00, and 47 / 1.175 is 40, which leaves 7.00.
TEST(NumberText, TaxIsWrittenInCentsWithoutALeadingZero)
{
    // amount - amount / (1 + r) at r = 0.175, rounded to cents.
    const struct
    {
        qint64 amount;
        const char *expected;
    } cases[] = {{10000, ".15"},
                 {1000000, "14.89"},
                 {0, ".00"},
                 {5000, ".07"},
                 {470000, "7.00"},
                 {-10000, "-.15"},
                 {1175000000, "17500.00"},
                 {-1000000, "-14.89"}};
    for (const auto &c : cases)
        EXPECT_EQ(NumberText::taxText(c.amount, 0.175), QString::fromLatin1(c.expected))
            << c.amount;
}

TEST(Money, KeepsItsTextAndReadsTheSameInEveryLocale)
{
    for (const char *locale : {"en_US", "de_DE", "fr_FR"}) {
        LocaleScope scope {QLocale(QString::fromLatin1(locale))};
        const Money money = Money::fromText(u"12.50"_qs);
        EXPECT_EQ(money.text(), u"12.50"_qs);
        EXPECT_EQ(money.value(), 125000);
        EXPECT_EQ(money.toDouble(), 12.5);
    }
    // Empty text has the value 0, so value() alone cannot tell a missing amount from a zero one.
    EXPECT_EQ(Money::fromText(QString()).value(), 0);
    EXPECT_TRUE(Money::fromText(QString()).isEmpty());
    EXPECT_EQ(Money::fromValue(-2500).text(), u"-0.25"_qs);
}

} // namespace
