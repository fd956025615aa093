/*
 * Decimal arithmetic on a 128-bit integer coefficient and a count of decimal places: 12.34 is 1234
 * with 2 places. Operations scale the coefficients, compute on integers and hand the result to
 * normalized, which limits its size and strips trailing zeros. When digits run short, decimal
 * places are rounded away first; a whole part that still does not fit gives nullopt. Only a power
 * with a fractional exponent goes through double.
 */
#include "core/base/DecimalNumber.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

__extension__ using Int = __int128;
__extension__ using UInt = unsigned __int128;

// n may be at most 38, as 10^39 no longer fits in Int.
Int pow10(int n)
{
    Int value = 1;
    for (int i = 0; i < n; ++i)
        value *= 10;
    return value;
}

// Room for intermediate results: every coefficient stays below kLimit, and a
// sum of two scaled ones below kBig stays within Int.
const Int kLimit = pow10(DecimalNumber::kMaxDigits);
const Int kBig = pow10(DecimalNumber::kMaxDigits + 1);
constexpr int kMostScale = 37; // 10^37 is the largest power used as a factor

// Subtracting as unsigned also works for the lowest Int, whose negation would overflow.
UInt magnitude(Int c)
{
    return c < 0 ? UInt(0) - UInt(c) : UInt(c);
}

// Zero counts as one digit, because the loop body runs before its test.
int digitCount(Int c)
{
    UInt m = magnitude(c);
    int n = 0;
    do {
        ++n;
        m /= 10;
    } while (m != 0);
    return n;
}

// c with its last `drop` digits rounded off, half away from zero.
Int roundOff(Int c, int drop)
{
    if (drop <= 0)
        return c;
    if (drop > kMostScale)
        return 0;
    const UInt divisor = UInt(pow10(drop));
    const UInt m = magnitude(c);
    UInt q = m / divisor;
    // Working on the magnitude makes both signs round alike: 1250 without its last 2 digits leaves
    // 12 and a rest of 50, giving 13, and -1250 gives -13.
    if ((m % divisor) * 2 >= divisor)
        ++q;
    return c < 0 ? -Int(q) : Int(q);
}

// Whether c times 10^up stays below kBig.
bool fitsScaled(Int c, int up)
{
    if (up <= 0)
        return true;
    if (up > kMostScale)
        return c == 0;
    // Dividing the limit instead of multiplying c keeps the test itself from overflowing.
    return magnitude(c) < UInt(kBig / pow10(up));
}

// Scaling up is unchecked, so callers must first have fitsScaled confirm it; scaling down rounds.
Int rescaled(Int c, int from, int to)
{
    return to >= from ? c * pow10(to - from) : roundOff(c, from - to);
}

} // namespace

DecimalNumber::DecimalNumber(qint64 whole) : m_coefficient(whole), m_places(0) { }

// Brings a raw result into the stored form: places from 0 to kMaxPlaces, a coefficient below
// kLimit and no trailing decimal zeros. Gives nullopt when the whole part is too large.
std::optional<DecimalNumber> DecimalNumber::normalized(Int coefficient, int places)
{
    if (places > kMaxPlaces) {
        coefficient = roundOff(coefficient, places - kMaxPlaces);
        places = kMaxPlaces;
    }
    while (places > 0 && magnitude(coefficient) >= UInt(kLimit)) {
        coefficient = roundOff(coefficient, 1);
        --places;
    }
    // Negative places, which a division can produce, are turned into real zeros: 12 with -2 places
    // becomes 1200 with 0. The test comes before the multiplication so that the coefficient stays
    // below kLimit.
    for (; places < 0; ++places) {
        if (magnitude(coefficient) >= UInt(kLimit / 10))
            return std::nullopt;
        coefficient *= 10;
    }
    if (magnitude(coefficient) >= UInt(kLimit))
        return std::nullopt;
    // Gives each value a single representation: 1500 with 3 places becomes 15 with 1, and zero has
    // no places.
    while (places > 0 && coefficient % 10 == 0) {
        coefficient /= 10;
        --places;
    }
    if (coefficient == 0)
        places = 0;
    return DecimalNumber(coefficient, places);
}

// The value counts units of 0.0001: 125000 is 12.5, stored as 125 with 1 place.
DecimalNumber DecimalNumber::fromTenThousandths(qint64 value)
{
    return *normalized(value, 4);
}

// Accepts an optional minus, ASCII digits and one point, and nothing else: no plus sign, spaces,
// grouping or exponent. "5." and ".5" are numbers; an empty text, "-" and "." are not.
std::optional<DecimalNumber> DecimalNumber::fromText(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    const bool negative = i < n && text[i] == u'-';
    if (negative)
        ++i;
    const auto isDigit = [&](qsizetype at) {
        return at < n && text[at] >= u'0' && text[at] <= u'9';
    };
    Int coefficient = 0;
    int places = 0;
    int wholeDigits = 0;
    bool anyDigit = false;
    for (; isDigit(i); ++i) {
        anyDigit = true;
        // Leading zeros are skipped so that they do not count towards kMaxDigits.
        if (coefficient == 0 && text[i] == u'0')
            continue;
        if (++wholeDigits > kMaxDigits)
            return std::nullopt;
        coefficient = coefficient * 10 + (text[i].unicode() - u'0');
    }
    bool roundUp = false;
    if (i < n && text[i] == u'.') {
        ++i;
        bool full = false;
        for (; isDigit(i); ++i) {
            anyDigit = true;
            const int digit = text[i].unicode() - u'0';
            // Later digits no longer change the value but must still be consumed, or the
            // end-of-text test below would refuse the number.
            if (full)
                continue;
            if (places == kMaxPlaces || magnitude(coefficient) >= UInt(kLimit / 10)) {
                // The first digit let go decides the rounding.
                roundUp = digit >= 5;
                full = true;
                continue;
            }
            coefficient = coefficient * 10 + digit;
            ++places;
        }
    }
    if (!anyDigit || i != n)
        return std::nullopt;
    // The sign is applied after this step, so a negative number rounds away from zero too. A carry
    // that reaches kLimit is left to normalized.
    if (roundUp)
        ++coefficient;
    return normalized(negative ? -coefficient : coefficient, places);
}

std::optional<DecimalNumber> DecimalNumber::plus(const DecimalNumber &other) const
{
    // Both coefficients are brought to the finer scale before adding: 1.5 + 0.25 becomes 150 + 25
    // with 2 places, so 1.75. If one would not fit, places are given up until both do.
    int places = std::max(m_places, other.m_places);
    while (places > 0
           && !(fitsScaled(m_coefficient, places - m_places)
                && fitsScaled(other.m_coefficient, places - other.m_places)))
        --places;
    return normalized(rescaled(m_coefficient, m_places, places)
                          + rescaled(other.m_coefficient, other.m_places, places),
                      places);
}

std::optional<DecimalNumber> DecimalNumber::minus(const DecimalNumber &other) const
{
    return plus(other.negated());
}

std::optional<DecimalNumber> DecimalNumber::times(const DecimalNumber &other) const
{
    // Coefficients multiply and places add: 1.5 times 0.25 is 15 * 25 with 1 + 2 places, so 0.375.
    Int a = m_coefficient;
    Int b = other.m_coefficient;
    int pa = m_places;
    int pb = other.m_places;
    // Give up decimal places of the finer factor until the product fits.
    while (a != 0 && magnitude(b) >= UInt(kBig) / magnitude(a)) {
        // Only whole digits are left to give up, so the product is too large.
        if (pa == 0 && pb == 0)
            return std::nullopt;
        if (pa >= pb) {
            a = roundOff(a, 1);
            --pa;
        } else {
            b = roundOff(b, 1);
            --pb;
        }
    }
    return normalized(a * b, pa + pb);
}

std::optional<DecimalNumber> DecimalNumber::dividedBy(const DecimalNumber &divisor) const
{
    if (divisor.isZero())
        return std::nullopt;
    // Scales the dividend up so that the integer quotient carries as many as kMaxPlaces decimals,
    // or fewer when the dividend has no room for them.
    int up = std::clamp(kMaxPlaces - m_places + divisor.m_places, 0, kMostScale);
    while (up > 0 && !fitsScaled(m_coefficient, up))
        --up;
    const Int numerator = m_coefficient * pow10(up);
    const Int d = divisor.m_coefficient;
    Int q = numerator / d;
    const Int r = numerator % d;
    // Integer division truncates towards zero, so half a divisor or more left over moves q one
    // step outwards. The direction comes from the operands, since q may be 0 and have no sign: -2
    // / 3 leaves q 0 and r -2, which rounds to -1.
    if (magnitude(r) * 2 >= magnitude(d))
        q += (numerator < 0) == (d < 0) ? 1 : -1;
    return normalized(q, m_places + up - divisor.m_places);
}

std::optional<DecimalNumber> DecimalNumber::toPower(const DecimalNumber &exponent) const
{
    if (!exponent.isWhole()) {
        if (isNegative() || (isZero() && exponent.isNegative()))
            return std::nullopt;
        const double value = std::pow(toDouble(), exponent.toDouble());
        if (!std::isfinite(value))
            return std::nullopt;
        // Fifteen significant digits cut off the binary noise of pow. The text is then written in
        // 'f' form because fromText refuses an exponent.
        const double kept = QString::number(value, 'g', 15).toDouble();
        return fromText(QString::number(kept, 'f', QLocale::FloatingPointShortest));
    }
    if (isZero() && exponent.isNegative())
        return std::nullopt;
    // Squares the base once per bit of the exponent and multiplies in those whose bit is set: for
    // 5, binary 101, the first and fourth powers. An exponent of 0 skips the loop and gives 1, for
    // a zero base too.
    UInt left = magnitude(exponent.m_coefficient);
    DecimalNumber result(1);
    DecimalNumber base = *this;
    while (left != 0) {
        if (left & 1) {
            const std::optional<DecimalNumber> next = result.times(base);
            if (!next)
                return std::nullopt;
            result = *next;
        }
        left >>= 1;
        // No squaring after the last bit: its result would go unused, yet it could overflow and
        // fail a power that fits.
        if (left != 0) {
            const std::optional<DecimalNumber> squared = base.times(base);
            if (!squared)
                return std::nullopt;
            base = *squared;
        }
    }
    // If the power was rounded to zero on the way, dividedBy answers nullopt.
    if (exponent.isNegative())
        return DecimalNumber(1).dividedBy(result);
    return result;
}

DecimalNumber DecimalNumber::negated() const
{
    return DecimalNumber(-m_coefficient, m_places);
}

DecimalNumber DecimalNumber::rounded(int places) const
{
    // A negative count is treated as 0, so digits before the point are not rounded off.
    places = std::max(places, 0);
    if (places >= m_places)
        return *this;
    return *normalized(roundOff(m_coefficient, m_places - places), places);
}

DecimalNumber DecimalNumber::roundedToSignificant(int digits) const
{
    // 123.456 to 4 digits drops 2 of its 6, which leaves 1 place: 123.5. Whole digits are kept
    // even when there are more than asked for.
    const int drop = digitCount(m_coefficient) - digits;
    if (drop <= 0)
        return *this;
    return rounded(m_places - drop);
}

int DecimalNumber::wholeDigits() const
{
    if (m_coefficient == 0)
        return 0;
    // 12.5 has 3 digits and 1 place, so 2; 0.05 would come out negative and gives 0.
    return std::max(digitCount(m_coefficient) - m_places, 0);
}

std::optional<qint64> DecimalNumber::toTenThousandths() const
{
    // Finer places are rounded first: 0.00005 becomes 0.0001 and returns 1. The range is checked
    // in 128 bits, before the narrowing to qint64.
    const DecimalNumber r = rounded(4);
    if (!fitsScaled(r.m_coefficient, 4 - r.m_places))
        return std::nullopt;
    const Int value = r.m_coefficient * pow10(4 - r.m_places);
    if (value > std::numeric_limits<qint64>::max() || value < std::numeric_limits<qint64>::min())
        return std::nullopt;
    return qint64(value);
}

QString DecimalNumber::toString(QStringView point) const
{
    UInt m = magnitude(m_coefficient);
    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(m % 10)));
        m /= 10;
    } while (m != 0);
    // Pads with zeros so that a digit stands before the point: 5 with 2 places becomes "005", then
    // "0.05".
    if (digits.size() <= m_places)
        digits.prepend(QString(m_places - digits.size() + 1, u'0'));
    if (m_places > 0)
        digits.insert(digits.size() - m_places, point.toString());
    return m_coefficient < 0 ? u'-' + digits : digits;
}

double DecimalNumber::toDouble() const
{
    // Going through the text leaves the conversion to a single rounding, in Qt's parser; the C
    // locale keeps it independent of the user's settings.
    return QLocale::c().toDouble(toString());
}
