/*
 * Reads numbers from the start of a text, writes them in plain decimal form and works out the tax
 * contained in an amount. The readers share scan, which only marks where the digits lie; each then
 * converts them with its own limits. Amounts are whole ten-thousandths, and the templates serve
 * both qint64 and SummaryTotal. TaxShare turns a rate into a fraction once, then computes in
 * 128-bit integers, or in GMP rationals when the rate has too many digits.
 */
#include "core/document/NumberText.h"

#include <QLocale>

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace NumberText {

namespace {

// The digit views point into the scanned text, so they are valid only while that text lives.
struct DecimalSpan
{
    bool negative = false;
    QStringView integerDigits;
    QStringView fractionDigits;
    qsizetype end = 0; // index just past the number
};

bool isDigit(QChar c)
{
    // Only ASCII digits count, since the readers get a digit's value by subtracting '0'.
    // QChar::isDigit would let in digits of other scripts.
    return c >= u'0' && c <= u'9';
}

// Skips blanks, takes one optional sign, then digits around an optional point; whatever follows is
// ignored. " -12.50abc" gives negative, "12", "50" and end 7, while "1e5" reads as 1.
std::optional<DecimalSpan> scan(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    DecimalSpan span;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        span.negative = text[i] == u'-';
        ++i;
    }
    const qsizetype intStart = i;
    while (i < n && isDigit(text[i]))
        ++i;
    span.integerDigits = text.sliced(intStart, i - intStart);
    if (i < n && text[i] == u'.') {
        const qsizetype fracStart = i + 1;
        qsizetype j = fracStart;
        while (j < n && isDigit(text[j]))
            ++j;
        span.fractionDigits = text.sliced(fracStart, j - fracStart);
        // A point counts as part of the number when digits stand on at least one side, so "12."
        // and ".5" are both numbers.
        if (!span.fractionDigits.isEmpty() || !span.integerDigits.isEmpty())
            i = j;
    }
    if (span.integerDigits.isEmpty() && span.fractionDigits.isEmpty())
        return std::nullopt;
    span.end = i;
    return span;
}

} // namespace

std::optional<double> leadingDouble(QStringView text)
{
    const auto span = scan(text);
    if (!span)
        return std::nullopt;
    // Rebuilt in a form the C locale converts: "+.5x" becomes "0.5" and "12." becomes "12".
    QString number;
    number.reserve(span->integerDigits.size() + span->fractionDigits.size() + 3);
    if (span->negative)
        number += u'-';
    number += span->integerDigits.isEmpty() ? QStringView(u"0") : span->integerDigits;
    if (!span->fractionDigits.isEmpty()) {
        number += u'.';
        number += span->fractionDigits;
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value == 0.0 ? 0.0 : value; // no negative zero
}

double toDouble(QStringView text)
{
    return leadingDouble(text).value_or(0.0);
}

int toWhole(QStringView text)
{
    const auto span = scan(text);
    if (!span)
        return 0;
    // Whole digits only: the fraction is cut off. Leading zeros carry nothing.
    QStringView digits = span->integerDigits;
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.sliced(1);
    constexpr qint64 limit = std::numeric_limits<int>::max();
    qint64 value = 0;
    for (const QChar c : digits) {
        value = value * 10 + (c.unicode() - u'0');
        if (value > limit) {
            // Stopping one past the limit keeps a long run of digits from overflowing, and still
            // lets a negative number reach the lowest int, -2147483648.
            value = limit + 1;
            break;
        }
    }
    if (span->negative)
        return static_cast<int>(qMax(-value, qint64(std::numeric_limits<int>::min())));
    return static_cast<int>(qMin(value, limit));
}

namespace {

// The number at the start of text in ten-thousandths as Value, rounded half
// away from zero; nullopt past mostWholeDigits digits before the point.
template<typename Value>
std::optional<Value> leadingFixed(QStringView text, qsizetype mostWholeDigits)
{
    const auto span = scan(text);
    if (!span)
        return std::nullopt;
    QStringView whole = span->integerDigits;
    // Leading zeros are dropped before the length test, so padding does not use up the permitted
    // digits.
    while (!whole.isEmpty() && whole.front() == u'0')
        whole = whole.sliced(1);
    if (whole.size() > mostWholeDigits)
        return std::nullopt;
    Value value = 0;
    for (const QChar c : whole)
        value = value * 10 + (c.unicode() - u'0');
    const QStringView fraction = span->fractionDigits;
    // Always takes four places, with zeros for missing ones: "12.5" goes 12, 125, 1250, 12500,
    // 125000.
    for (qsizetype k = 0; k < 4; ++k)
        value = value * 10 + (k < fraction.size() ? fraction[k].unicode() - u'0' : 0);
    // The fifth place alone decides the rounding. The sign is applied afterwards, so "0.00005"
    // gives 1 and "-0.00005" gives -1.
    if (fraction.size() > 4 && fraction[4] >= u'5')
        ++value;
    return span->negative ? -value : value;
}

} // namespace

std::optional<qint64> leadingTenThousandths(QStringView text)
{
    return leadingFixed<qint64>(text, kMostWholeDigits);
}

namespace {

// value as formatTenThousandths writes it, right to left so that it ends at
// end; gives where it starts.
template<typename Char, typename Magnitude, typename Value>
Char *tenThousandthsBackwards(Value value, Char *end)
{
    Char *at = end;
    if (value == 0) {
        *--at = Char('0');
        return at;
    }
    // Negated as unsigned, so even the lowest value has a magnitude.
    Magnitude magnitude = value < 0 ? Magnitude(0) - Magnitude(value) : Magnitude(value);
    Magnitude fraction = magnitude % 10000;
    magnitude /= 10000;
    // The test is needed for the loop inside: a fraction of 0 would be divided by ten for ever.
    if (fraction != 0) {
        // places counts the digits left once trailing zeros go. 125000 leaves 5 in one place,
        // ".5"; 120005 leaves 5 in four places, ".0005".
        int places = 4;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --places;
        }
        for (; places > 0; --places, fraction /= 10)
            *--at = Char('0' + fraction % 10);
        *--at = Char('.');
    }
    // Runs at least once, so a value below one unit still gets its zero: 5 becomes "0.0005".
    do {
        *--at = Char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--at = Char('-');
    return at;
}

} // namespace

QString formatTenThousandths(qint64 value)
{
    // This runs for every imported and summed amount, so it makes one string
    // and nothing else.
    char16_t buffer[kTenThousandthsSize];
    char16_t *const end = buffer + std::size(buffer);
    const char16_t *const at = tenThousandthsBackwards<char16_t, quint64>(value, end);
    return QString(reinterpret_cast<const QChar *>(at), end - at);
}

char *writeTenThousandths(qint64 value, char *out)
{
    // The length is known only after writing backwards, hence the local buffer. out needs room for
    // the text; the result points just past it, and no terminator is written.
    char buffer[kTenThousandthsSize];
    char *const end = buffer + std::size(buffer);
    const char *const at = tenThousandthsBackwards<char, quint64>(value, end);
    return std::copy(at, static_cast<const char *>(end), out);
}

char *writeTotal(SummaryTotal value, char *out)
{
    __extension__ typedef unsigned __int128 Magnitude;
    char buffer[kTotalSize];
    char *const end = buffer + std::size(buffer);
    const char *const at = tenThousandthsBackwards<char, Magnitude>(value, end);
    return std::copy(at, static_cast<const char *>(end), out);
}

std::optional<SummaryTotal> leadingTotal(QStringView text)
{
    return leadingFixed<SummaryTotal>(text, kMostTotalDigits);
}

namespace {

__extension__ using UInt128 = unsigned __int128;

// The largest magnitude whose product with any qint64 fits 127 bits, and the
// largest denominator (times 200 for the rounding) that fits as well.
constexpr int kMostPartDigits = 19;
constexpr int kMostPlaces = 35;

// Half away from zero: floor(|n / d| + 1/2) with n's sign, d > 0.
template<typename Int, typename Unsigned> Int roundedQuotient(Int n, Int d)
{
    // Unsigned, because the doubled magnitude can pass the signed range. Doubling both sides adds
    // the half without fractions: 7 / 2 is (14 + 2) / 4 = 4, and -7 / 2 gives -4.
    const Unsigned magnitude = n < 0 ? Unsigned(0) - Unsigned(n) : Unsigned(n);
    const Unsigned q = (2 * magnitude + Unsigned(d)) / (2 * Unsigned(d));
    return n < 0 ? -Int(q) : Int(q);
}

} // namespace

// Works from the rate's shortest decimal text, so 0.2 is exactly 2 / 10 and not the nearest binary
// fraction. That gives part 2 and whole 12: the tax is 2/12 of an amount that includes it. The
// early returns come before m_narrow is set.
TaxShare::TaxShare(double rate) : m_rate(formatDouble(rate))
{
    const QStringView text = m_rate;
    const bool negative = text.startsWith(u'-');
    const QStringView digits = negative ? text.sliced(1) : text;
    const qsizetype point = digits.indexOf(u'.');
    const qsizetype places = point < 0 ? 0 : digits.size() - point - 1;
    Int part = 0;
    int partDigits = 0;
    for (const QChar c : digits) {
        if (c == u'.')
            continue;
        part = part * 10 + (c.unicode() - u'0');
        // Counting starts at the first digit that is not zero, so 0.05 has one digit.
        if (part != 0 && ++partDigits > kMostPartDigits)
            return;
    }
    if (places > kMostPlaces)
        return;
    Int scale = 1;
    for (qsizetype i = 0; i < places; ++i)
        scale *= 10;
    // r = part / scale, so r / (1 + r) = part / (scale + part).
    m_part = negative ? -part : part;
    m_whole = scale + m_part;
    m_narrow = true;
}

// Gives the tax in ten-thousandths, rounded to whole cents. For 1200000 (120.00) at 0.2 it is
// 2400000 / 1200 = 2000 cents, returned as 200000.
std::optional<qint64> TaxShare::of(qint64 amount) const
{
    constexpr qint64 kCent = 100;
    Int cents = 0;
    if (m_narrow) {
        // A rate of -1 makes the divisor 1 + r zero, so there is no share.
        if (m_whole == 0)
            return std::nullopt;
        // Both signs are turned when the whole is negative, since roundedQuotient needs a positive
        // divisor.
        const Int numerator = Int(amount) * (m_whole < 0 ? -m_part : m_part);
        cents =
            roundedQuotient<Int, UInt128>(numerator, (m_whole < 0 ? -m_whole : m_whole) * kCent);
    } else {
        // The rate's text as a fraction: its digits over a power of ten.
        QString digits = m_rate;
        const qsizetype point = digits.indexOf(u'.');
        const auto places = (unsigned long)(point < 0 ? 0 : digits.size() - point - 1);
        if (point >= 0)
            digits.remove(point, 1);
        mpz_class scale;
        mpz_ui_pow_ui(scale.get_mpz_t(), 10, places);
        // Base 10 is stated because GMP's default would take a leading zero, as in "0125", for
        // octal.
        mpq_class r(mpz_class(digits.toStdString(), 10), scale);
        // GMP's rational arithmetic requires operands in lowest terms.
        r.canonicalize();
        const mpq_class divisor = r + 1;
        if (divisor == 0)
            return std::nullopt;
        const mpq_class share =
            mpq_class(mpz_class(long(amount)), mpz_class(long(kCent))) * r / divisor;
        mpz_class magnitude = abs(share.get_num());
        // The same half-away-from-zero rounding as roundedQuotient, done on the magnitude; the
        // sign returns below.
        magnitude = (2 * magnitude + share.get_den()) / (2 * share.get_den());
        if (!magnitude.fits_slong_p())
            return std::nullopt;
        cents = Int(magnitude.get_si()) * sgn(share);
    }
    // Keeps the final multiplication by 100 within qint64.
    constexpr Int kMost = std::numeric_limits<qint64>::max() / kCent;
    if (cents > kMost || cents < -kMost)
        return std::nullopt;
    return qint64(cents) * kCent;
}

// A refund is computed as its positive amount and gets its minus sign at the end, only when the
// tax is not zero. No share, or a negative one, gives an empty text.
QString TaxShare::textOf(qint64 amount) const
{
    const bool refund = amount < 0;
    const std::optional<qint64> tax = of(refund ? -amount : amount);
    if (!tax || *tax < 0)
        return {};
    char16_t buffer[24];
    char16_t *const end = buffer + std::size(buffer);
    char16_t *at = end;
    auto whole = quint64(*tax / 100);
    for (int place = 0; place < 2; ++place, whole /= 10)
        *--at = char16_t(u'0' + whole % 10);
    *--at = u'.';
    // Writes nothing for zero units, so a tax of 5000 reads ".50" and 200000 reads "20.00".
    for (; whole != 0; whole /= 10)
        *--at = char16_t(u'0' + whole % 10);
    if (refund && *tax > 0)
        *--at = u'-';
    return QString(reinterpret_cast<const QChar *>(at), end - at);
}

std::optional<qint64> taxShare(qint64 amount, double rate)
{
    return TaxShare(rate).of(amount);
}

QString taxText(qint64 amount, double rate)
{
    return TaxShare(rate).textOf(amount);
}

QString formatDouble(double value)
{
    if (!std::isfinite(value) || value == 0.0)
        return QStringLiteral("0");
    // The 'f' format never uses an exponent, which TaxShare relies on when it reads the text digit
    // by digit.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

} // namespace NumberText
