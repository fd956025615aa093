#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// An exact decimal number, for arithmetic on amounts: a whole coefficient and
// a count of decimal places, so 0.1 is held as 1 and one place, never as the
// binary fraction nearest to it. Sums, differences, products and whole powers
// are exact; a quotient keeps kMaxPlaces decimal places, rounded half away
// from zero. At most kMaxDigits significant digits are held: a result that
// needs more loses decimal places first, and one that needs more whole digits
// is an overflow (nullopt), never a wrong value.
//
// Held in lowest terms (no trailing zero after the point, zero without
// places), so equal numbers compare equal.
class DecimalNumber
{
public:
    static constexpr int kMaxPlaces = 30;
    static constexpr int kMaxDigits = 36;

    constexpr DecimalNumber() = default;
    DecimalNumber(qint64 whole); // NOLINT: a whole number is a decimal one
    static DecimalNumber fromTenThousandths(qint64 value);
    // Digits with an optional "." and more digits, an optional leading "-";
    // nothing else. Places beyond kMaxPlaces are rounded off.
    static std::optional<DecimalNumber> fromText(QStringView text);

    std::optional<DecimalNumber> plus(const DecimalNumber &other) const;
    std::optional<DecimalNumber> minus(const DecimalNumber &other) const;
    std::optional<DecimalNumber> times(const DecimalNumber &other) const;
    // nullopt for a zero divisor as for an overflow.
    std::optional<DecimalNumber> dividedBy(const DecimalNumber &divisor) const;
    // Whole exponents are exact (a negative one divides). A fractional one has
    // an irrational result in general: it is computed in floating point and
    // kept to 15 significant digits. nullopt when there is no real, finite
    // value (a negative number to a fractional power, zero to a negative one).
    std::optional<DecimalNumber> toPower(const DecimalNumber &exponent) const;
    DecimalNumber negated() const;

    // Rounded half away from zero to places decimals (0 or more).
    DecimalNumber rounded(int places) const;
    // Rounded to digits significant digits, never inside the whole part.
    DecimalNumber roundedToSignificant(int digits) const;

    bool isZero() const { return m_coefficient == 0; }
    bool isNegative() const { return m_coefficient < 0; }
    bool isWhole() const { return m_places == 0; }
    // Digits before the point, leading zeros not counted (0.5 has none).
    int wholeDigits() const;
    // In ten-thousandths, rounded half away from zero; nullopt beyond qint64.
    std::optional<qint64> toTenThousandths() const;
    // Plain digits, "-" for a negative number, point between whole and
    // fraction, never an exponent: "-1234.5", "0.25", "0".
    QString toString(QStringView point = u".") const;
    // Only for pictures (charts), never for a stored or shown amount.
    double toDouble() const;

    friend bool operator==(const DecimalNumber &, const DecimalNumber &) = default;

private:
    __extension__ using Int = __int128;
    DecimalNumber(Int coefficient, int places) : m_coefficient(coefficient), m_places(places) { }
    static std::optional<DecimalNumber> normalized(Int coefficient, int places);

    Int m_coefficient = 0;
    int m_places = 0;
};
