#include "core/controls/MathEvaluator.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr QStringView kOperators = u"+-*/^";

bool isOperator(QChar c)
{
    return kOperators.contains(c);
}

// The stages give up on a text that never stops changing shape after this
// many passes that found no bracket to resolve.
constexpr int kMostPassesWithoutChange = 3;

// Stands, with the index after it, for a value kept aside: a private-use
// character, which no locale writes in a number.
constexpr char16_t kHeldMark = u'\xE000';

// A value with more decimal places than this, or more digits in all (which
// the locale would no longer read as a finite number), travels as a mark.
constexpr int kMostWrittenPlaces = 60;
constexpr std::size_t kMostWrittenDigits = 80;

// A whole power whose result would take more bits than this is refused:
// no amount is anywhere near it, and the memory stays small.
constexpr std::size_t kMostPowerBits = 16384;

// The exponent of the prime p in n (n not zero).
int exponentOf(unsigned long p, mpz_class &n)
{
    int count = 0;
    while (mpz_divisible_ui_p(n.get_mpz_t(), p) != 0) {
        mpz_divexact_ui(n.get_mpz_t(), n.get_mpz_t(), p);
        ++count;
    }
    return count;
}

// The double nearest to value: exact operands give a correctly rounded
// quotient; larger ones go through a long decimal text.
double nearestDouble(const mpq_class &value)
{
    constexpr std::size_t kExactBits = 53;
    if (mpz_sizeinbase(value.get_num_mpz_t(), 2) <= kExactBits
        && mpz_sizeinbase(value.get_den_mpz_t(), 2) <= kExactBits)
        return value.get_num().get_d() / value.get_den().get_d();
    const mpf_class wide(value, 256);
    mp_exp_t exponent = 0;
    const std::string digits = wide.get_str(exponent, 10, 40);
    if (digits.empty())
        return 0.0;
    const bool negative = digits.front() == '-';
    const std::string text = (negative ? "-0." : "0.") + digits.substr(negative ? 1 : 0) + 'e'
        + std::to_string(exponent);
    return std::strtod(text.c_str(), nullptr);
}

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
    m_held.clear();
    QString cleaned = text.trimmed();
    cleaned.remove(QChar(kHeldMark)); // only the evaluator writes marks
    cleaned.replace(u'[', u'(').replace(u'{', u'(').replace(u']', u')').replace(u'}', u')');
    while (!cleaned.isEmpty() && isOperator(cleaned.back()))
        cleaned.chop(1);
    if (cleaned.count(u'(') != cleaned.count(u')')) {
        report(unevenBracketsMessage());
        return {std::nullopt, m_errors};
    }
    mpq_class value = Parse(EvalBrackets(cleaned));
    m_held.clear();
    if (HadError())
        return {std::nullopt, m_errors};
    return {std::move(value), {}};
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
        const mpq_class value = Parse(result.mid(open + 1, close - open - 1));
        result.replace(open, close - open + 1, numberText(value));
    }
    return result;
}

mpq_class MathEvaluator::Parse(const QString &bracketed)
{
    QStringList operators {QString(), QStringLiteral("+")};
    QStringList numbers {QString()};
    // Blanks after a bracket opens: "( -2 + 5)" starts with a sign.
    const QString text = bracketed.trimmed();
    QString token = text.left(1);
    bool afterOperator = false;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (afterOperator && c.isSpace()) {
            // Blanks between an operator and what follows it, as people
            // write "3 * -2".
            token.append(c);
            continue;
        }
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

mpq_class MathEvaluator::Calc(QStringList &operators, QStringList &numbers)
{
    if (operators.size() != numbers.size()) {
        report(missingNumberMessage());
        return {};
    }
    const auto number = [&](qsizetype k) {
        std::optional<mpq_class> value = readNumber(numbers.at(k));
        if (!value)
            report(missingNumberMessage());
        return value ? *std::move(value) : mpq_class();
    };
    // Applies one precedence level left to right: the operator's number
    // folds into the one before it, which keeps its own operator.
    const auto fold = [&](QStringView levelOperators, auto apply) {
        for (qsizetype k = 2; k < operators.size();) {
            if (!levelOperators.contains(operators.at(k))) {
                ++k;
                continue;
            }
            const mpq_class left = number(k - 1);
            const mpq_class right = number(k);
            numbers[k - 1] = numberText(apply(left, operators.at(k), right));
            numbers.removeAt(k);
            operators.removeAt(k);
        }
    };
    fold(u"^", [&](const mpq_class &base, const QString &, const mpq_class &exponent) {
        std::optional<mpq_class> value = power(base, exponent);
        if (!value)
            report(noRealValueMessage());
        return value ? *std::move(value) : mpq_class();
    });
    fold(u"*/", [&](const mpq_class &left, const QString &op, const mpq_class &right) {
        if (op == u"*")
            return mpq_class(left * right);
        if (right == 0) {
            report(divisionByZeroMessage());
            return mpq_class();
        }
        return mpq_class(left / right);
    });
    mpq_class sum;
    for (qsizetype k = 1; k < operators.size(); ++k) {
        if (operators.at(k) == u"+")
            sum += number(k);
        else if (operators.at(k) == u"-")
            sum -= number(k);
    }
    return sum;
}

mpz_class MathEvaluator::cents(const mpq_class &value)
{
    const mpq_class hundredfold = value * 100;
    const mpz_class magnitude = abs(hundredfold.get_num());
    const mpz_class &den = hundredfold.get_den();
    // Half away from zero: floor(|x| + 1/2), in whole numbers.
    mpz_class rounded = (2 * magnitude + den) / (2 * den);
    return sgn(hundredfold) < 0 ? mpz_class(-rounded) : rounded;
}

QString MathEvaluator::resultText(const mpq_class &value) const
{
    const mpz_class rounded = cents(value);
    std::string digits = mpz_class(abs(rounded)).get_str();
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    QString text = QString::fromLatin1(digits.data(), qsizetype(digits.size() - 2));
    text += m_locale.decimalPoint();
    text += QLatin1StringView(digits.data() + digits.size() - 2, 2);
    // Never "-0.00": a value that rounds to nothing has no sign.
    return sgn(rounded) < 0 ? u'-' + text : text;
}

std::optional<mpq_class> MathEvaluator::readNumber(const QString &token) const
{
    QStringView digits = QStringView(token).trimmed();
    bool negative = false;
    if (digits.startsWith(u'-') || digits.startsWith(u'+')) {
        negative = digits.front() == u'-';
        digits = digits.mid(1).trimmed();
    }
    if (digits.isEmpty() || digits.startsWith(u'-') || digits.startsWith(u'+'))
        return std::nullopt;
    if (digits.front() == QChar(kHeldMark)) {
        bool ok = false;
        const qsizetype index = digits.mid(1).toLongLong(&ok);
        if (!ok || index < 0 || std::size_t(index) >= m_held.size()
            || !digits.mid(1).front().isDigit())
            return std::nullopt;
        return negative ? mpq_class(-m_held[std::size_t(index)]) : m_held[std::size_t(index)];
    }
    // The locale decides which texts are numbers; the value is then read from
    // the digits themselves, exactly.
    bool ok = false;
    m_locale.toDouble(digits, &ok);
    if (!ok)
        return std::nullopt;
    std::string plain;
    QString exponent;
    qsizetype places = 0;
    bool inFraction = false;
    bool inExponent = false;
    const QString point = m_locale.decimalPoint();
    const QString group = m_locale.groupSeparator();
    const QString exponential = m_locale.exponential();
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const QChar c = digits.at(i);
        if (c.isDigit()) {
            if (inExponent) {
                exponent.append(QChar(u'0' + c.digitValue()));
            } else {
                plain.push_back(char('0' + c.digitValue()));
                places += inFraction ? 1 : 0;
            }
        } else if (!inExponent && digits.sliced(i).startsWith(point)) {
            inFraction = true;
        } else if (!inExponent && digits.sliced(i).startsWith(exponential, Qt::CaseInsensitive)) {
            inExponent = true;
        } else if (inExponent && (c == u'+' || c == u'-' || c == m_locale.negativeSign())) {
            if (c != u'+')
                exponent.append(u'-');
        } else if (!digits.sliced(i).startsWith(group) && !c.isSpace()) {
            return std::nullopt;
        }
    }
    if (plain.empty())
        return std::nullopt;
    if (!exponent.isEmpty()) {
        const int shift = exponent.toInt(&ok);
        // A shift this long makes no amount; the locale read it as finite.
        if (!ok || shift > kMostWrittenPlaces * 10 || shift < -kMostWrittenPlaces * 10)
            return std::nullopt;
        places -= shift;
    }
    mpz_class whole(plain, 10);
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, (unsigned long)(places < 0 ? -places : places));
    mpq_class value = places < 0 ? mpq_class(whole * scale) : mpq_class(whole, scale);
    value.canonicalize();
    if (negative)
        value = -value;
    return value;
}

QString MathEvaluator::numberText(const mpq_class &value)
{
    // The sign is always "-", which the next stage takes as a sign, and zero
    // has none.
    if (sgn(value) < 0)
        return u'-' + numberText(mpq_class(-value));
    mpz_class den = value.get_den();
    const int twos = exponentOf(2, den);
    const int fives = exponentOf(5, den);
    const int places = std::max(twos, fives);
    if (den != 1 || places > kMostWrittenPlaces) {
        return held(value);
    }
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, (unsigned long)places);
    const mpz_class scaled = value.get_num() * scale / value.get_den();
    std::string digits = scaled.get_str();
    if (digits.size() > kMostWrittenDigits) {
        return held(value);
    }
    if (places == 0)
        return QString::fromLatin1(digits.data(), qsizetype(digits.size()));
    if (digits.size() <= std::size_t(places))
        digits.insert(0, std::size_t(places) + 1 - digits.size(), '0');
    const std::size_t split = digits.size() - std::size_t(places);
    return QString::fromLatin1(digits.data(), qsizetype(split)) + m_locale.decimalPoint()
        + QString::fromLatin1(digits.data() + split, qsizetype(places));
}

QString MathEvaluator::held(const mpq_class &value)
{
    m_held.push_back(value);
    return QChar(kHeldMark) + QString::number(m_held.size() - 1);
}

std::optional<mpq_class> MathEvaluator::power(const mpq_class &base,
                                              const mpq_class &exponent) const
{
    if (exponent.get_den() == 1) {
        if (!exponent.get_num().fits_slong_p())
            return base == 1 ? std::optional<mpq_class>(base) : std::nullopt;
        const long n = exponent.get_num().get_si();
        const unsigned long times = n < 0 ? 0UL - (unsigned long)n : (unsigned long)n;
        if (base == 0)
            return n < 0 ? std::nullopt : std::optional<mpq_class>(n == 0 ? 1 : 0);
        const std::size_t bits =
            mpz_sizeinbase(base.get_num_mpz_t(), 2) + mpz_sizeinbase(base.get_den_mpz_t(), 2);
        if (abs(base) != 1 && times > kMostPowerBits / bits)
            return std::nullopt;
        mpz_class num;
        mpz_class den;
        mpz_pow_ui(num.get_mpz_t(), base.get_num_mpz_t(), times);
        mpz_pow_ui(den.get_mpz_t(), base.get_den_mpz_t(), times);
        mpq_class value = n < 0 ? mpq_class(den, num) : mpq_class(num, den);
        value.canonicalize();
        return value;
    }
    // A fractional power is irrational in general: floating point, then the
    // double taken exactly, so the amount is still rounded only once.
    const double value = std::pow(nearestDouble(base), nearestDouble(exponent));
    if (!std::isfinite(value))
        return std::nullopt;
    return mpq_class(value);
}

void MathEvaluator::report(const QString &message)
{
    m_errors.append(message);
}
