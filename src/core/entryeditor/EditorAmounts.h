#pragma once

#include "core/document/Money.h"

#include <QLocale>
#include <QString>

#include <optional>

// Amounts as the entry editor reads and writes them. A field's text has one
// reading, which the tax, the stored amount and OK all take: the value of the
// arithmetic it holds in the user's notation (MathEvaluator: decimal point,
// digit grouping, + - * / ^ and brackets), or, when it has none, why. Values
// are written through money patterns: "-" writes a minus sign before a
// negative value (without it the magnitude is written), "," groups digits,
// "#" before the point means no leading zero (0.5 gives ".50"), and ".00" two
// decimals, rounded half away from zero. Never "-.00": a value that rounds to
// nothing has no sign.
namespace EditorAmounts {

enum class Pattern {
    SignedGrouped, // "-,###.00": the amount as the field shows it
    Grouped, // ",###.00": a computed tax
    Plain, // "#.00" / "####.00": a typed tax, a stored tax
    SignedPlain, // "-####.00": a stored amount
};

// The reading of a field's text. An empty field reads as 0 with no message:
// nothing was typed yet, and whether it must be filled is the editor's rule.
struct Reading
{
    std::optional<qint64> value; // in ten-thousandths
    QString message; // why there is no value: the evaluator's first message
};
Reading read(const QString &text, const QLocale &locale = QLocale());
QString format(qint64 tenThousandths, Pattern pattern, const QLocale &locale = QLocale());
// What an amount or tax text is stored as: its value written with the
// pattern, the locale's decimal point then made "."; nullopt when it has no
// value.
std::optional<QString> storedText(const QString &text, Pattern pattern,
                                  const QLocale &locale = QLocale());
// The same for a held money value shown in a field ("-,###.00" or ",###.00").
QString shown(const Money &money, Pattern pattern, const QLocale &locale = QLocale());

// The tax contained in an amount that includes it at rate (0.1 for 10 %):
// amount - amount / (1 + rate), as the tax field shows it ("-,###.00": a
// refund's tax is negative like the refund); empty when the amount has no
// value, so no tax is shown that the amount does not hold. A rate of -1
// contains no tax and gives 0, not a division by zero.
QString TaxCalc(const QString &amountText, double rate, const QLocale &locale = QLocale());

} // namespace EditorAmounts
