#include "core/controls/MathEvaluator.h"

#include <cmath>

namespace {

constexpr QStringView kOperators = u"+-*/^";

bool isOperator(QChar c)
{
    return kOperators.contains(c);
}

// The stages give up on a text that never stops changing shape after this
// many passes that found no bracket to resolve.
constexpr int kMostPassesWithoutChange = 3;

} // namespace

MathEvaluator::MathEvaluator(const QLocale &locale) : m_locale(locale)
{
    m_locale.setNumberOptions(m_locale.numberOptions() | QLocale::OmitGroupSeparator);
}

QString MathEvaluator::unevenBracketsMessage()
{
    return QStringLiteral("There were an uneven number of brackets in the expression");
}

QString MathEvaluator::consecutiveOperatorsMessage(QChar op)
{
    return QStringLiteral("There were multiple consecutive '%1' in the expression").arg(op);
}

QString MathEvaluator::loopOverflowMessage()
{
    return QStringLiteral("Loop Overflow error");
}

QString MathEvaluator::missingNumberMessage()
{
    return QStringLiteral("There was a missing or invalid number in the expression");
}

QString MathEvaluator::divisionByZeroMessage()
{
    return QStringLiteral("There was a division by zero in the expression");
}

QString MathEvaluator::noRealValueMessage()
{
    return QStringLiteral("The expression has no real value");
}

MathEvaluator::Result MathEvaluator::evaluate(const QString &text)
{
    m_errors.clear();
    QString cleaned = text.trimmed();
    cleaned.replace(u'[', u'(').replace(u'{', u'(').replace(u']', u')').replace(u'}', u')');
    while (!cleaned.isEmpty() && isOperator(cleaned.back()))
        cleaned.chop(1);
    if (cleaned.count(u'(') != cleaned.count(u')')) {
        report(unevenBracketsMessage());
        return {std::nullopt, m_errors};
    }
    const double value = Parse(EvalBrackets(cleaned));
    if (HadError())
        return {std::nullopt, m_errors};
    return {value, {}};
}

QString MathEvaluator::EvalBrackets(const QString &text)
{
    QString result = text;
    int passesWithoutChange = 0;
    while (result.contains(u'(')) {
        const qsizetype close = result.indexOf(u')');
        const qsizetype open = close > 0 ? result.lastIndexOf(u'(', close - 1) : -1;
        if (open < 0) {
            if (++passesWithoutChange > kMostPassesWithoutChange) {
                report(loopOverflowMessage());
                return result;
            }
            continue;
        }
        const double value = Parse(result.mid(open + 1, close - open - 1));
        result.replace(open, close - open + 1, numberText(value));
    }
    return result;
}

double MathEvaluator::Parse(const QString &text)
{
    QStringList operators {QString(), QStringLiteral("+")};
    QStringList numbers {QString()};
    QString token = text.left(1);
    bool afterOperator = false;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (afterOperator && c == u'-') {
            // A sign: the next operator may follow it directly again.
            token = c;
            afterOperator = false;
            continue;
        }
        if (afterOperator && isOperator(c)) {
            report(consecutiveOperatorsMessage(c));
            operators = {QString()};
            numbers = {QString()};
            token.clear();
            break;
        }
        afterOperator = isOperator(c);
        if (afterOperator) {
            numbers.append(token);
            operators.append(c);
            token.clear();
        } else {
            token.append(c);
        }
    }
    if (!token.isEmpty())
        numbers.append(token);
    return Calc(operators, numbers);
}

double MathEvaluator::Calc(QStringList &operators, QStringList &numbers)
{
    if (operators.size() != numbers.size()) {
        report(missingNumberMessage());
        return 0;
    }
    const auto number = [&](qsizetype k) {
        const std::optional<double> value = readNumber(numbers.at(k));
        if (!value)
            report(missingNumberMessage());
        return value.value_or(0);
    };
    // Applies one precedence level left to right: the operator's number
    // folds into the one before it, which keeps its own operator.
    const auto fold = [&](QStringView levelOperators, auto apply) {
        for (qsizetype k = 2; k < operators.size();) {
            if (!levelOperators.contains(operators.at(k))) {
                ++k;
                continue;
            }
            const double left = number(k - 1);
            const double right = number(k);
            numbers[k - 1] = numberText(apply(left, operators.at(k), right));
            numbers.removeAt(k);
            operators.removeAt(k);
        }
    };
    fold(u"^", [&](double base, const QString &, double exponent) {
        return checked(std::pow(base, exponent));
    });
    fold(u"*/", [&](double left, const QString &op, double right) {
        if (op == u"*")
            return checked(left * right);
        if (right == 0) {
            report(divisionByZeroMessage());
            return 0.0;
        }
        return checked(left / right);
    });
    double sum = 0;
    for (qsizetype k = 1; k < operators.size(); ++k) {
        if (operators.at(k) == u"+")
            sum += number(k);
        else if (operators.at(k) == u"-")
            sum -= number(k);
    }
    return checked(sum);
}

QString MathEvaluator::resultText(double value) const
{
    return numberText(QString::number(value, 'g', 15).toDouble());
}

std::optional<double> MathEvaluator::readNumber(const QString &token) const
{
    QStringView digits = QStringView(token).trimmed();
    bool negative = false;
    if (digits.startsWith(u'-') || digits.startsWith(u'+')) {
        negative = digits.front() == u'-';
        digits = digits.mid(1);
    }
    if (digits.isEmpty() || digits.startsWith(u'-') || digits.startsWith(u'+'))
        return std::nullopt;
    bool ok = false;
    const double value = m_locale.toDouble(digits, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

QString MathEvaluator::numberText(double value) const
{
    // Shortest text that reads back to the same double; the sign is always
    // "-", which the next stage takes as a sign, and zero has none.
    const QString magnitude =
        m_locale.toString(std::abs(value), 'f', QLocale::FloatingPointShortest);
    return value < 0 ? u'-' + magnitude : magnitude;
}

double MathEvaluator::checked(double value)
{
    if (std::isfinite(value))
        return value;
    report(noRealValueMessage());
    return 0;
}

void MathEvaluator::report(const QString &message)
{
    m_errors.append(message);
}
