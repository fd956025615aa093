#pragma once

#include "core/base/DecimalNumber.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

// Evaluates the arithmetic an amount field holds: numbers in the given
// locale's notation (its decimal point and digit grouping), "+", "-", "*",
// "/", "^" (power), and brackets "()", "[]" or "{}". Power binds tightest,
// then "*" and "/", then "+" and "-"; each level goes left to right, so
// 2^3^2 is 64 and 8/2/2 is 2. A "-" at the start or right after an operator
// is a sign. Trailing operators are dropped ("12*-" is 12).
//
// Every fault met is reported, in order, with its message; evaluation goes on
// to the end after a fault so that all of them are seen, and the value is
// then withheld. Beyond the expression's own faults, a missing or unreadable
// number (an empty text, "()", "(2+)", a letter) and a result without a
// finite value (division by zero) are faults too, never a value.
//
// Arithmetic is exact decimal arithmetic (DecimalNumber), so an amount typed
// to the cent keeps its cents at every size the editor takes. Numbers travel
// between the stages as text in the locale's notation, written exactly and
// never in exponent form.
class MathEvaluator
{
public:
    explicit MathEvaluator(const QLocale &locale = QLocale());

    struct Result
    {
        std::optional<DecimalNumber> value; // none when any fault was met
        QStringList errors; // the messages, in the order met
    };
    Result evaluate(const QString &text);

    // The stages, each on a cleaned text. EvalBrackets replaces every
    // bracketed part, innermost first, by its value; Parse cuts a text
    // without brackets into numbers and operators and returns Calc of them.
    // Calc takes lists that begin with one unused placeholder each; the
    // operator list then holds, for every number, the operator before it.
    QString EvalBrackets(const QString &text);
    DecimalNumber Parse(const QString &text);
    DecimalNumber Calc(QStringList &operators, QStringList &numbers);

    // Whether a fault was reported since the last evaluate(), and the messages.
    bool HadError() const { return !m_errors.isEmpty(); }
    const QStringList &errors() const { return m_errors; }

    // A value as the field shows it: rounded to 16 significant digits, which
    // keeps every amount the editor takes to the cent (14 digits before the
    // point) and cuts a long quotient (100/3), in the locale's notation
    // without grouping.
    QString resultText(const DecimalNumber &value) const;

    static QString unevenBracketsMessage();
    static QString consecutiveOperatorsMessage(QChar op);
    static QString loopOverflowMessage();
    static QString missingNumberMessage();
    static QString divisionByZeroMessage();
    static QString noRealValueMessage();

private:
    std::optional<DecimalNumber> readNumber(const QString &token) const;
    QString numberText(const DecimalNumber &value) const;
    DecimalNumber checked(const std::optional<DecimalNumber> &value);
    void report(const QString &message);

    QLocale m_locale;
    QStringList m_errors;
};
