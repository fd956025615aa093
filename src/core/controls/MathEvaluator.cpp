#include "core/controls/MathEvaluator.h"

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
    const DecimalNumber value = Parse(EvalBrackets(cleaned));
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
        const DecimalNumber value = Parse(result.mid(open + 1, close - open - 1));
        result.replace(open, close - open + 1, numberText(value));
    }
    return result;
}

DecimalNumber MathEvaluator::Parse(const QString &text)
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

DecimalNumber MathEvaluator::Calc(QStringList &operators, QStringList &numbers)
{
    if (operators.size() != numbers.size()) {
        report(missingNumberMessage());
        return {};
    }
    const auto number = [&](qsizetype k) {
        const std::optional<DecimalNumber> value = readNumber(numbers.at(k));
        if (!value)
            report(missingNumberMessage());
        return value.value_or(DecimalNumber());
    };
    // Applies one precedence level left to right: the operator's number
    // folds into the one before it, which keeps its own operator.
    const auto fold = [&](QStringView levelOperators, auto apply) {
        for (qsizetype k = 2; k < operators.size();) {
            if (!levelOperators.contains(operators.at(k))) {
                ++k;
                continue;
            }
            const DecimalNumber left = number(k - 1);
            const DecimalNumber right = number(k);
            numbers[k - 1] = numberText(apply(left, operators.at(k), right));
            numbers.removeAt(k);
            operators.removeAt(k);
        }
    };
    fold(u"^", [&](const DecimalNumber &base, const QString &, const DecimalNumber &exponent) {
        return checked(base.toPower(exponent));
    });
    fold(u"*/", [&](const DecimalNumber &left, const QString &op, const DecimalNumber &right) {
        if (op == u"*")
            return checked(left.times(right));
        if (right.isZero()) {
            report(divisionByZeroMessage());
            return DecimalNumber();
        }
        return checked(left.dividedBy(right));
    });
    DecimalNumber sum;
    for (qsizetype k = 1; k < operators.size(); ++k) {
        if (operators.at(k) == u"+")
            sum = checked(sum.plus(number(k)));
        else if (operators.at(k) == u"-")
            sum = checked(sum.minus(number(k)));
    }
    return sum;
}

QString MathEvaluator::resultText(const DecimalNumber &value) const
{
    return numberText(value.roundedToSignificant(16));
}

std::optional<DecimalNumber> MathEvaluator::readNumber(const QString &token) const
{
    QStringView digits = QStringView(token).trimmed();
    bool negative = false;
    if (digits.startsWith(u'-') || digits.startsWith(u'+')) {
        negative = digits.front() == u'-';
        digits = digits.mid(1);
    }
    if (digits.isEmpty() || digits.startsWith(u'-') || digits.startsWith(u'+'))
        return std::nullopt;
    // The locale decides which texts are numbers; the value is then read from
    // the digits themselves, exactly.
    bool ok = false;
    m_locale.toDouble(digits, &ok);
    if (!ok)
        return std::nullopt;
    QString plain;
    QString exponent;
    QString *into = &plain;
    const QString point = m_locale.decimalPoint();
    const QString group = m_locale.groupSeparator();
    const QString exponential = m_locale.exponential();
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const QChar c = digits.at(i);
        if (c.isDigit())
            into->append(QChar(u'0' + c.digitValue()));
        else if (digits.sliced(i).startsWith(point))
            into->append(u'.');
        else if (into == &plain && digits.sliced(i).startsWith(exponential, Qt::CaseInsensitive))
            into = &exponent;
        else if (into == &exponent && (c == u'+' || c == u'-' || c == m_locale.negativeSign())) {
            if (c != u'+')
                into->append(u'-');
        } else if (!digits.sliced(i).startsWith(group) && !c.isSpace())
            return std::nullopt;
    }
    std::optional<DecimalNumber> value = DecimalNumber::fromText(plain);
    if (value && !exponent.isEmpty()) {
        const int power = exponent.toInt(&ok);
        if (!ok)
            return std::nullopt;
        const std::optional<DecimalNumber> scale = DecimalNumber(10).toPower(power);
        value = scale ? value->times(*scale) : std::nullopt;
    }
    if (value && negative)
        value = value->negated();
    return value;
}

QString MathEvaluator::numberText(const DecimalNumber &value) const
{
    // The sign is always "-", which the next stage takes as a sign, and zero
    // has none.
    return value.toString(m_locale.decimalPoint());
}

DecimalNumber MathEvaluator::checked(const std::optional<DecimalNumber> &value)
{
    if (value)
        return *value;
    report(noRealValueMessage());
    return {};
}

void MathEvaluator::report(const QString &message)
{
    m_errors.append(message);
}
