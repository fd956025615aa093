#pragma once

#include "core/document/SummaryTotal.h"

#include <QString>
#include <QStringView>

#include <optional>

// Reading numbers the way the document file and the records write them: the
// decimal number at the start of a text, "." as the decimal point whatever the
// user's locale, blanks before it passed over, an optional sign. A text that
// does not start with a number reads as 0. No exponent, grouping or other
// notation is taken, so no text can give an infinite or NaN value.
namespace NumberText {

// The number at the start of text; nullopt when the text does not start with
// one.
std::optional<double> leadingDouble(QStringView text);
// As leadingDouble, 0 when there is none.
double toDouble(QStringView text);
// The number at the start of text cut to a whole number (towards zero) and
// held within the range of int; 0 when there is none.
int toWhole(QStringView text);

// The most digits an amount has before the point.
inline constexpr int kMostWholeDigits = 14;

// The number at the start of text in fixed point with four decimals (rounded
// half away from zero), nullopt when the text does not start with a number or
// the number needs more than kMostWholeDigits digits before the point.
std::optional<qint64> leadingTenThousandths(QStringView text);

// A fixed-point value with four decimals as the shortest decimal text with "."
// as the point: 125000 gives "12.5", -30000 gives "-3", 0 gives "0" (never "-0").
QString formatTenThousandths(qint64 value);
// The same text in ASCII written at out, which has room for
// kTenThousandthsSize bytes; gives the end of what it wrote.
constexpr int kTenThousandthsSize = 24;
char *writeTenThousandths(qint64 value, char *out);

// The same for a yearly-summary total, which may need up to kMostTotalDigits
// digits before the point; for a file's YRSUM fields.
inline constexpr int kMostTotalDigits = 33;
std::optional<SummaryTotal> leadingTotal(QStringView text);
constexpr int kTotalSize = 48;
char *writeTotal(SummaryTotal value, char *out);

// The tax included in an amount at one rate r: amount - amount / (1 + r) =
// amount * r / (1 + r), the rate taken as its shortest decimal text (0.175 is
// 175/1000), worked out in whole numbers (one 128-bit product) and rounded
// once, to the cent, half away from zero. Made once for a rate, so that an
// import or a fill-in costs a few integer operations per row. A rate whose
// text needs more digits than 128 bits carry (nothing a person types) is
// worked out in exact rational arithmetic instead.
class TaxShare
{
public:
    explicit TaxShare(double rate);

    // In ten-thousandths with the amount's sign; nullopt when 1 + r is 0 or
    // the tax is beyond what a qint64 holds.
    std::optional<qint64> of(qint64 amount) const;
    // The tax written "-#.00": no digit before the point when the whole part
    // is 0 (".08"), a minus sign when the amount is negative (a refund's tax
    // goes back too). Empty when the tax of the amount's magnitude would be
    // negative or beyond what can be written.
    QString textOf(qint64 amount) const;

private:
    __extension__ using Int = __int128;
    QString m_rate; // its shortest text, for the wide road
    Int m_part = 0; // r = m_part / m_whole - 1 ...
    Int m_whole = 0; // ... kept as part / (whole) of the amount: r / (1 + r)
    bool m_narrow = false;
};

// The same, for one amount.
std::optional<qint64> taxShare(qint64 amount, double rate);
QString taxText(qint64 amount, double rate);

// A double as the shortest decimal text that reads back to the same value,
// "." as the point and never an exponent; non-finite values give "0".
QString formatDouble(double value);

} // namespace NumberText
