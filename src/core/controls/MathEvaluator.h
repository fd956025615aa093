#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <gmpxx.h>

#include <optional>
#include <vector>

// Evaluates the arithmetic an amount field holds: numbers in the given
// locale's notation (its decimal point and digit grouping), "+", "-", "*",
// "/", "^" (power), and brackets "()", "[]" or "{}". Power binds tightest,
// then "*" and "/", then "+" and "-"; each level goes left to right, so
// 2^3^2 is 64 and 8/2/2 is 2. A "-" at the start or after an operator (blanks
// between them allowed: "3 * -2") is a sign. Trailing operators are dropped
// ("12*-" is 12).
//
// Every fault met is reported, in order, with its message; evaluation goes on
// to the end after a fault so that all of them are seen, and the value is
// then withheld. Beyond the expression's own faults, a missing or unreadable
// number (an empty text, "()", "(2+)", a letter) and a result without a
// finite value (division by zero) are faults too, never a value.
//
// Arithmetic is exact rational arithmetic (GMP): sums, differences,
// products, quotients and whole powers lose nothing; a fractional power goes
// through double. Numbers travel between the stages as text in the locale's
// notation, never in exponent form; a value no decimal text holds exactly
// (100/3) travels as a mark standing for the value itself.
class MathEvaluator
{
public:
    explicit MathEvaluator(const QLocale &locale = QLocale());

    struct Result
    {
        std::optional<mpq_class> value; // none when any fault was met
        QStringList errors; // the messages, in the order met
    };
    Result evaluate(const QString &text);

    // The stages, each on a cleaned text. EvalBrackets replaces every
    // bracketed part, innermost first, by its value; Parse cuts a text
    // without brackets into numbers and operators and returns Calc of them.
    // Calc takes lists that begin with one unused placeholder each; the
    // operator list then holds, for every number, the operator before it.
    QString EvalBrackets(const QString &text);
    mpq_class Parse(const QString &text);
    mpq_class Calc(QStringList &operators, QStringList &numbers);

    // Whether a fault was reported since the last evaluate(), and the messages.
    bool HadError() const { return !m_errors.isEmpty(); }
    const QStringList &errors() const { return m_errors; }

    // A value rounded once, half away from zero, to the cent.
    static mpz_class cents(const mpq_class &value);
    // A value as the field shows it and OK stores it: to the cent, in the
    // locale's notation without grouping ("-1234.50").
    QString resultText(const mpq_class &value) const;

    static QString unevenBracketsMessage();
    static QString consecutiveOperatorsMessage(QChar op);
    static QString loopOverflowMessage();
    static QString missingNumberMessage();
    static QString divisionByZeroMessage();
    static QString noRealValueMessage();

private:
    std::optional<mpq_class> readNumber(const QString &token) const;
    QString numberText(const mpq_class &value);
    QString held(const mpq_class &value);
    std::optional<mpq_class> power(const mpq_class &base, const mpq_class &exponent) const;
    void report(const QString &message);

    QLocale m_locale;
    QStringList m_errors;
    std::vector<mpq_class> m_held; // the values of the marks in the text
};
