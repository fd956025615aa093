
/*
 * Pins down the decimal arithmetic of DecimalNumber: reading and writing text, the operations,
 * rounding, and conversion to whole ten-thousandths. Inputs go in as text through number(), and
 * most results are compared as text, so the written form is checked together with the value.
 * Results without an end are rounded at 30 decimal places, and operations that have no result or
 * overflow give an empty optional.
 */
#include "core/base/DecimalNumber.h"

#include "DecimalPrinter.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Reads a text that must be valid. A refused text is recorded as a failure and replaced by a
// default value, so the calling test can go on.
DecimalNumber number(const char *text)
{
    const std::optional<DecimalNumber> value = DecimalNumber::fromText(QString::fromLatin1(text));
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(DecimalNumber());
}

TEST(DecimalNumber, ReadsAndWritesItsTextExactly)
{
    // Each pair is the input and the text written back. Writing drops trailing zeros, needless
    // leading zeros, a bare point and the sign of zero, so 0.10 comes back as 0.1 and -0.000 as 0.
    const std::pair<const char *, const char *> cases[] = {
        {"12345678901234.56", "12345678901234.56"},
        {"-99999999999999.99", "-99999999999999.99"},
        {"0.10", "0.1"},
        {"000.5", "0.5"},
        {".25", "0.25"},
        {"7.", "7"},
        {"-0", "0"},
        {"-0.000", "0"},
        {"123456789012345678901234567890.123456", "123456789012345678901234567890.123456"},
        // Places beyond 30 are rounded off, half away from zero.
        {"0.1234567890123456789012345678905", "0.123456789012345678901234567891"},
        {"-0.0000000000000000000000000000005", "-0.000000000000000000000000000001"},
        {"0.0000000000000000000000000000004", "0"},
    };
    for (const auto &[text, written] : cases)
        EXPECT_EQ(number(text).toString(), QString::fromLatin1(written)) << text;
    // The last text has 37 whole digits, one more than can be held, and is refused instead of
    // being cut short.
    for (const char *bad : {"", "-", ".", "1,5", "1e5", " 1", "1 ", "+1", "--1", "1.2.3",
                            "1234567890123456789012345678901234567"})
        EXPECT_EQ(DecimalNumber::fromText(QString::fromLatin1(bad)), std::nullopt) << bad;
    EXPECT_EQ(number("2.50").toString(u","), u"2,5"_s);
}

using Operation = std::function<std::optional<DecimalNumber>(DecimalNumber, DecimalNumber)>;

TEST(DecimalNumber, ArithmeticIsExactWhereTheResultHasAnEnd)
{
    // One shared signature lets the table mix the operations. The left operand goes first, which
    // matters for minus, dividedBy and toPower.
    const Operation plus = &DecimalNumber::plus;
    const Operation minus = &DecimalNumber::minus;
    const Operation times = &DecimalNumber::times;
    const Operation divided = &DecimalNumber::dividedBy;
    const Operation power = &DecimalNumber::toPower;
    // 2 / 3 ends in 7 at the thirtieth place because the next digit, 6, rounds it up, and -2 / 3
    // mirrors it. Dividing by zero, zero to a negative power and the square root of a negative
    // number have no result. In the last two rows both results are 10 to the 36th, which needs 37
    // whole digits.
    const struct
    {
        const char *left;
        Operation operation;
        const char *right;
        const char *result; // nullptr: none
    } cases[] = {
        {"0.1", plus, "0.2", "0.3"},
        {"99999999999999.98", plus, "0.01", "99999999999999.99"},
        {"12345678901234", plus, "0.56", "12345678901234.56"},
        {"0.3", minus, "0.1", "0.2"},
        {"1", minus, "1.01", "-0.01"},
        {"1.5", times, "2", "3"},
        {"-0.1", times, "0.1", "-0.01"},
        {"99999999999999.99", times, "99999999999999.99", "9999999999999998000000000000.0001"},
        {"100", divided, "3", "33.333333333333333333333333333333"},
        {"2", divided, "3", "0.666666666666666666666666666667"},
        {"-2", divided, "3", "-0.666666666666666666666666666667"},
        {"24691357802469.12", divided, "2", "12345678901234.56"},
        {"1", divided, "0", nullptr},
        {"2", power, "10", "1024"},
        {"-2", power, "3", "-8"},
        {"2", power, "-2", "0.25"},
        {"0", power, "0", "1"},
        {"0", power, "-1", nullptr},
        {"-8", power, "0.5", nullptr},
        {"10", power, "400", nullptr},
        {"0.5", power, "1000", "0"}, // below the last place kept
        {"16", power, "0.5", "4"},
        // More whole digits than are held is an overflow, never a wrong value.
        {"100000000000000000000000000000000000", plus, "900000000000000000000000000000000000",
         nullptr},
        {"1000000000000000000", times, "1000000000000000000", nullptr},
    };
    for (const auto &c : cases) {
        const std::optional<DecimalNumber> result = c.operation(number(c.left), number(c.right));
        if (c.result == nullptr)
            EXPECT_EQ(result, std::nullopt) << c.left << " " << c.right;
        else
            EXPECT_EQ(result.value_or(DecimalNumber()).toString(), QString::fromLatin1(c.result))
                << c.left << " " << c.right;
    }
}

TEST(DecimalNumber, RoundsHalfAwayFromZero)
{
    EXPECT_EQ(number("2.345").rounded(2).toString(), u"2.35"_s);
    EXPECT_EQ(number("-2.345").rounded(2).toString(), u"-2.35"_s);
    EXPECT_EQ(number("2.3449").rounded(2).toString(), u"2.34"_s);
    // The carry runs through every digit, so the whole part grows from 14 to 15 digits.
    EXPECT_EQ(number("99999999999999.995").rounded(2).toString(), u"100000000000000"_s);
    EXPECT_EQ(number("1234.5").rounded(0).toString(), u"1235"_s);
    // Significant digits count from the first digit of the whole part: with 2 whole digits, 16
    // significant ones leave 14 places. The next case has 14 whole digits and keeps 2 places, so
    // .565 becomes .57.
    EXPECT_EQ(number("33.333333333333333333").roundedToSignificant(16).toString(),
              u"33.33333333333333"_s);
    EXPECT_EQ(number("12345678901234.565").roundedToSignificant(16).toString(),
              u"12345678901234.57"_s);
    // Never inside the whole part.
    EXPECT_EQ(number("123456789012345678.9").roundedToSignificant(16).toString(),
              u"123456789012345679"_s);
}

TEST(DecimalNumber, GivesTenThousandthsAndWholeDigits)
{
    EXPECT_EQ(number("99999999999999.99").toTenThousandths(), 999999999999999900LL);
    // -0.00005 is minus half a ten-thousandth, and the half goes away from zero to -1.
    EXPECT_EQ(number("-0.00005").toTenThousandths(), -1);
    // Times 10000 this is 10 to the 19th, beyond the largest signed 64-bit number, about 9.22
    // times 10 to the 18th.
    EXPECT_EQ(number("1000000000000000").toTenThousandths(), std::nullopt);
    EXPECT_EQ(DecimalNumber::fromTenThousandths(-125000).toString(), u"-12.5"_s);
    EXPECT_EQ(number("99999999999999.99").wholeDigits(), 14);
    // The zero before the point doesn't count as a whole digit.
    EXPECT_EQ(number("0.5").wholeDigits(), 0);
    EXPECT_EQ(number("100").wholeDigits(), 3);
    // Equality goes by value: trailing zeros in the text make no difference, and a plain integer
    // can be compared directly.
    EXPECT_EQ(number("1.50"), DecimalNumber::fromTenThousandths(15000));
    EXPECT_EQ(number("3"), 3);
}

} // namespace
