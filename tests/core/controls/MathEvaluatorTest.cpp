
/*
 * Feeds arithmetic typed as text to a MathEvaluator and checks the exact value, the fault messages
 * and the text written for the field. Most tests are tables run through evaluate, which returns
 * either a value or a list of errors, and a value then goes through resultText. Two tests call the
 * stages EvalBrackets and Calc directly: the first replaces brackets by their results as text, the
 * second reduces parallel lists of operators and numbers. An evaluator carries its locale and its
 * faults between calls, so the last test reuses one after a failed expression.
 */
#include "core/controls/MathEvaluator.h"

#include <gtest/gtest.h>

namespace {

// The value is a double, so the comparison allows for floating-point rounding; exact fractions are
// checked in KeepsEveryDigitOfAnAmount.
struct ValueCase
{
    const char *text;
    double value;
    const char *shown; // the text the field shows afterwards
};

class MathEvaluatorValues : public testing::TestWithParam<ValueCase>
{
};

TEST_P(MathEvaluatorValues, GivesTheValueAndItsText)
{
    const ValueCase &c = GetParam();
    // The locale is fixed because "." and "," in the table mean decimal point and grouping only
    // under it; the machine's own locale could read "1,234.50" differently.
    MathEvaluator evaluator(QLocale(QLocale::English, QLocale::UnitedStates));
    const MathEvaluator::Result result = evaluator.evaluate(QString::fromUtf8(c.text));
    // An ASSERT, not an EXPECT: the lines below dereference the value, so the test has to leave
    // here when there is none.
    ASSERT_TRUE(result.value.has_value()) << result.errors.join(u'|').toStdString();
    // Allows a difference of a few last bits. The exact 3/10 for "0.1+0.2" becomes a double one
    // step below the table's 0.30000000000000004 and still passes.
    EXPECT_DOUBLE_EQ(result.value->get_d(), c.value);
    EXPECT_TRUE(result.errors.isEmpty());
    EXPECT_EQ(evaluator.resultText(*result.value), QString::fromUtf8(c.shown));
}

// A sign belongs to the number after it, so "-2^2" is (-2)^2 = 4, while in "3-2^2" the minus is an
// operator and the power goes first: 3-4 = -1. Operators left hanging at the end of the whole
// expression are dropped, so "12*-" gives 12; inside a bracket, as in "(2+)" of the error table,
// the same thing is a fault.
INSTANTIATE_TEST_SUITE_P(
    Expressions, MathEvaluatorValues,
    testing::Values(ValueCase {"2+3*4", 14, "14.00"}, ValueCase {"2*3^2", 18, "18.00"},
                    ValueCase {"2^3*4", 32, "32.00"}, ValueCase {"3-2^2", -1, "-1.00"},
                    ValueCase {"-2^2", 4, "4.00"}, // the leading "-" signs the first number
                    ValueCase {"2^3^2", 64, "64.00"}, // left to right
                    ValueCase {"[1+2]*{3}", 9, "9.00"}, ValueCase {"((2))", 2, "2.00"},
                    ValueCase {"2*(3+(4-1))", 12, "12.00"},
                    ValueCase {"3-(1-2)", 4, "4.00"}, // the bracket's "-1" becomes a sign
                    ValueCase {"3+-4", -1, "-1.00"}, ValueCase {"2--3", 5, "5.00"},
                    ValueCase {"2*-3", -6, "-6.00"}, ValueCase {"8/2/2", 2, "2.00"},
                    ValueCase {"12*-", 12, "12.00"}, ValueCase {"12+", 12, "12.00"},
                    ValueCase {"  2 + 3  ", 5, "5.00"}, ValueCase {"+7", 7, "7.00"},
                    ValueCase {"1,234.50+10", 1244.5, "1244.50"}, ValueCase {"5*4", 20, "20.00"},
                    ValueCase {"0.1+0.2", 0.30000000000000004, "0.30"},
                    ValueCase {"(0.1+0.2)*10", 3.0000000000000004, "3.00"},
                    // Values are never written in exponent form, also inside a bracket.
                    ValueCase {"10^20", 1e20, "100000000000000000000.00"},
                    ValueCase {"(10^20)*2", 2e20, "200000000000000000000.00"},
                    ValueCase {"1/10^7", 1e-7, "0.00"}, ValueCase {"3-3", 0, "0.00"},
                    ValueCase {"-0*5", 0, "0.00"},
                    // Blanks between an operator and a sign or a bracket.
                    ValueCase {"1 + -2", -1, "-1.00"}, ValueCase {"3* -2", -6, "-6.00"},
                    ValueCase {"12 ^ -1", 1.0 / 12, "0.08"},
                    ValueCase {"100 - (20 - 50)", 130, "130.00"},
                    ValueCase {"2 *  - 3", -6, "-6.00"}, ValueCase {"- 5", -5, "-5.00"}));

// The list holds all expected messages in the order they are reported, not just the first.
struct ErrorCase
{
    const char *text;
    QStringList errors;
};

class MathEvaluatorErrors : public testing::TestWithParam<ErrorCase>
{
};

TEST_P(MathEvaluatorErrors, ReportsEveryFaultAndGivesNoValue)
{
    const ErrorCase &c = GetParam();
    MathEvaluator evaluator(QLocale(QLocale::English, QLocale::UnitedStates));
    const MathEvaluator::Result result = evaluator.evaluate(QString::fromUtf8(c.text));
    // The streamed text is evaluated only when the check fails, which is when a value exists, so
    // the dereference never meets an empty optional.
    EXPECT_FALSE(result.value.has_value()) << result.value->get_str();
    // Compares the whole list, so an extra, absent or reordered message fails the case.
    EXPECT_EQ(result.errors, c.errors);
    EXPECT_TRUE(evaluator.HadError());
}

// These texts are matched word for word; a change to the evaluator's wording must be repeated
// here.
const QString uneven = QStringLiteral("There were an uneven number of brackets in the expression");
const QString overflow = QStringLiteral("Loop Overflow error");
const QString missing = QStringLiteral("There was a missing or invalid number in the expression");
const QString byZero = QStringLiteral("There was a division by zero in the expression");
const QString noValue = QStringLiteral("The expression has no real value");
// Puts the operator into the message, so consecutive("+") ends up with '+' between the quotes.
QString consecutive(const char *op)
{
    return QStringLiteral("There were multiple consecutive '%1' in the expression")
        .arg(QLatin1StringView(op));
}

// One run collects several faults: "(2**3)+(4//5)" reports both operators. ")4(" has as many
// opening as closing brackets, so it is not uneven; it gives the overflow message and then the one
// for an invalid number. In "3 * / 4" the second operator is the one named. An oversized power
// such as 2^100000 gets the same message as the root of a negative number.
INSTANTIATE_TEST_SUITE_P(
    Expressions, MathEvaluatorErrors,
    testing::Values(ErrorCase {"(2+3", {uneven}}, ErrorCase {"2+3)", {uneven}},
                    ErrorCase {")4(", {overflow, missing}}, ErrorCase {"3++4", {consecutive("+")}},
                    ErrorCase {"(2**3)+(4//5)", {consecutive("*"), consecutive("/")}},
                    ErrorCase {"(2+)", {missing}}, ErrorCase {"4+()", {missing}},
                    ErrorCase {"5*()", {missing}}, ErrorCase {"", {missing}},
                    ErrorCase {"   ", {missing}}, ErrorCase {"12a+1", {missing}},
                    ErrorCase {"3+ +4", {consecutive("+")}},
                    ErrorCase {"3 * / 4", {consecutive("/")}}, ErrorCase {"--3", {missing}},
                    ErrorCase {"5/0", {byZero}}, ErrorCase {"0/0", {byZero}},
                    ErrorCase {"(1/(2-2))+2", {byZero}}, ErrorCase {"(0-8)^0.5", {noValue}},
                    ErrorCase {"2^100000", {noValue}}));

// The arithmetic is exact: every amount the editor takes keeps its cents, a
// quotient by a long divisor keeps every digit, and the value is rounded
// once, to the cent, for the field and for what OK stores alike.
TEST(MathEvaluator, KeepsEveryDigitOfAnAmount)
{
    const struct
    {
        const char *text;
        const char *value; // exact, as a fraction in lowest terms
        const char *shown;
    } cases[] = {
        {"12345678901234.56", "308641972530864/25", "12345678901234.56"},
        {"-99999999999999.99", "-9999999999999999/100", "-99999999999999.99"},
        {"12345678901234+0.56", "308641972530864/25", "12345678901234.56"},
        {"99999999999999.96-0.01", "1999999999999999/20", "99999999999999.95"},
        {"24691357802469.12/2", "308641972530864/25", "12345678901234.56"},
        {"1111111.11^2", "12345678987654321/10000", "1234567898765.43"},
        {"0.1+0.2", "3/10", "0.30"},
        {"100/3", "100/3", "33.33"},
        {"100/3*3", "100", "100.00"},
        {"(100/3)*3", "100", "100.00"},
        {"2/3", "2/3", "0.67"},
        {"-1/8", "-1/8", "-0.13"},
        {"2^-2", "1/4", "0.25"},
        {"4^0.5", "2", "2.00"},
        {"1e3+0.01", "100001/100", "1000.01"},
        {"10^400/10^398", "100", "100.00"},
        // Long divisors.
        {"250000/(1+0.05/12)^12",
         "9130086859014144000000000000000000/38388797722185519065061084481", "237832.06"},
        {"123456.78/(100/7)", "43209873/5000", "8641.97"},
        {"12345678.9/(1+1/7)", "864197523/80", "10802469.04"},
        {"123456.78/(1+1/3)", "18518517/200", "92592.59"},
        {"1234567.89/(100/3)", "370370367/10000", "37037.04"},
        {"1/(1/3)/(1/7)", "21", "21.00"},
        // One rounding: more than 16 digits never pass through a shorter form.
        {"7216920406397.83*0.15", "2165076121919349/2000", "1082538060959.67"},
        {"4417039083980.1648", "2760649427487603/625", "4417039083980.16"},
    };
    for (const auto &c : cases) {
        MathEvaluator evaluator(QLocale(QLocale::English, QLocale::UnitedStates));
        const MathEvaluator::Result result = evaluator.evaluate(QString::fromUtf8(c.text));
        ASSERT_TRUE(result.value.has_value()) << c.text << result.errors.join(u'|').toStdString();
        // Compares the fraction as text with no tolerance, so a value that passed through a double
        // or a shortened decimal would show up here.
        EXPECT_EQ(result.value->get_str(), c.value) << c.text;
        // Halves round away from zero: -1/8 is -0.125 and shows -0.13. Rounding in two steps would
        // be caught by 1082538060959.6745, which must show .67; going through .675 first would
        // give .68.
        EXPECT_EQ(evaluator.resultText(*result.value), QString::fromUtf8(c.shown)) << c.text;
    }
    // In German the dots group and the comma is the decimal sign. The result keeps the comma but
    // is written without grouping.
    MathEvaluator german(QLocale(QLocale::German, QLocale::Germany));
    const MathEvaluator::Result result = german.evaluate(QStringLiteral("12.345.678.901.234,56"));
    ASSERT_TRUE(result.value.has_value());
    EXPECT_EQ(german.resultText(*result.value), QStringLiteral("12345678901234,56"));
}

TEST(MathEvaluator, ReadsAndWritesNumbersInTheLocale)
{
    // The same character changes its meaning with the locale: "1,000/8" is 1000/8 = 125 in British
    // English, while the comma in the German "(1,5+1)*2" is a decimal sign, giving 2.5*2 = 5.
    const struct
    {
        QLocale locale;
        const char *text;
        double value;
        const char *shown;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "1.234,50+10", 1244.5, "1244,50"},
        {QLocale(QLocale::German, QLocale::Germany), "(1,5+1)*2", 5, "5,00"},
        {QLocale(QLocale::German, QLocale::Germany), "3/4", 0.75, "0,75"},
        {QLocale(QLocale::French, QLocale::France), "(2,25-3)*2", -1.5, "-1,50"},
        {QLocale(QLocale::French, QLocale::France), "2 * -(1/3)", -2.0 / 3, "-0,67"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "1,000/8", 125, "125.00"},
    };
    for (const auto &c : cases) {
        // Adds the locale and expression to any failure in this round, which the checks below do
        // not print themselves.
        SCOPED_TRACE(c.locale.name().toStdString() + " " + c.text);
        MathEvaluator evaluator(c.locale);
        const MathEvaluator::Result result = evaluator.evaluate(QString::fromUtf8(c.text));
        ASSERT_TRUE(result.value.has_value()) << result.errors.join(u'|').toStdString();
        EXPECT_DOUBLE_EQ(result.value->get_d(), c.value);
        EXPECT_EQ(evaluator.resultText(*result.value), QString::fromUtf8(c.shown));
    }
}

TEST(MathEvaluator, DefaultsToTheDefaultLocale)
{
    // Copies the current default before it is replaced, so that it can be put back.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    MathEvaluator evaluator;
    // Restored before evaluate runs, so the test passes only if the evaluator took its locale when
    // it was constructed. It also keeps the German default from reaching other tests in the
    // process.
    QLocale::setDefault(previous);
    const MathEvaluator::Result result = evaluator.evaluate(QStringLiteral("1,5*3"));
    ASSERT_TRUE(result.value.has_value());
    EXPECT_EQ(evaluator.resultText(*result.value), QStringLiteral("4,50"));
}

TEST(MathEvaluator, BracketsResolveInnermostFirstIntoText)
{
    MathEvaluator evaluator(QLocale(QLocale::English, QLocale::UnitedStates));
    // The result -1 is put in as plain text behind the existing minus. The remaining "3--1" is
    // then read as 3 minus -1, which is why the full evaluation in the value table gives 4.
    EXPECT_EQ(evaluator.EvalBrackets(QStringLiteral("3-(1-2)")), QStringLiteral("3--1"));
    // Works outwards: 1.5+1 = 2.5, then 2*2.5 = 5, and 1+1 = 2 for the other bracket.
    EXPECT_EQ(evaluator.EvalBrackets(QStringLiteral("(1+1)*(2*(1.5+1))")), QStringLiteral("2*5"));
    EXPECT_FALSE(evaluator.HadError());
    // No opening bracket comes before a closing one, so nothing can be resolved: the text comes
    // back unchanged and the fault is recorded. The message about an invalid number, seen in the
    // error table, is not added at this stage.
    EXPECT_EQ(evaluator.EvalBrackets(QStringLiteral(")4(")), QStringLiteral(")4("));
    EXPECT_EQ(evaluator.errors(), QStringList {overflow});
}

TEST(MathEvaluator, CalcAppliesPrecedenceOverTheTokenLists)
{
    MathEvaluator evaluator(QLocale(QLocale::English, QLocale::UnitedStates));
    // Both lists start with an empty entry at index 0, and each operator stands at the index of
    // the number that follows it. The first number therefore needs its own "+".
    QStringList operators {QString(), QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"),
                           QStringLiteral("^")};
    QStringList numbers {QString(), QStringLiteral("10"), QStringLiteral("3"), QStringLiteral("2"),
                         QStringLiteral("2")};
    EXPECT_EQ(evaluator.Calc(operators, numbers), -2); // 10 - 3*2^2
    // Calc changes the caller's lists. 2^2 = 4 and 3*4 = 12 are folded into the left number and
    // their operators removed; the final sum 10-12 is returned but leaves its entries in place.
    EXPECT_EQ(operators, (QStringList {QString(), QStringLiteral("+"), QStringLiteral("-")}));
    EXPECT_EQ(numbers, (QStringList {QString(), QStringLiteral("10"), QStringLiteral("12")}));
}

TEST(MathEvaluator, EachEvaluationStartsWithoutFaults)
{
    // One evaluator serves both calls on purpose: the second must clear the fault that "3++4" left
    // behind.
    MathEvaluator evaluator(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_FALSE(evaluator.evaluate(QStringLiteral("3++4")).value.has_value());
    const MathEvaluator::Result result = evaluator.evaluate(QStringLiteral("3+4"));
    // Compares the optional itself with 7, so an absent value fails the check too.
    EXPECT_EQ(result.value, 7);
    EXPECT_FALSE(evaluator.HadError());
}

} // namespace
