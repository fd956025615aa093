#pragma once

#include "core/document/Money.h"

#include <QLocale>
#include <QString>

// Amounts as the entry editor reads and writes them. A typed text is read in
// the user's notation (decimal point, digit grouping): the number it begins
// with, 0 when it begins with none. Values are written through money
// patterns: "-" writes a minus sign before a negative value (without it the
// magnitude is written), "," groups digits, "#" before the point means no
// leading zero (0.5 gives ".50"), and ".00" two decimals, rounded half away
// from zero. Never "-.00": a value that rounds to nothing has no sign.
namespace EditorAmounts {

enum class Pattern {
    SignedGrouped, // "-,###.00": the amount as the field shows it
    Grouped, // ",###.00": a computed tax
    Plain, // "#.00" / "####.00": a typed tax, a stored tax
    SignedPlain, // "-####.00": a stored amount
};

// Whether a text evaluates to a number (MathEvaluator): what an entry may be
// stored with. An empty text, letters and faulty arithmetic do not.
bool readsAsNumber(const QString &text, const QLocale &locale = QLocale());
// The value a typed text holds, in ten-thousandths.
qint64 valueOf(const QString &text, const QLocale &locale = QLocale());
QString format(qint64 tenThousandths, Pattern pattern, const QLocale &locale = QLocale());
// What an amount or tax text is stored as: its value written with the
// pattern, the locale's decimal point then made ".".
QString storedText(const QString &text, Pattern pattern, const QLocale &locale = QLocale());
// The same for a held money value shown in a field ("-,###.00" or ",###.00").
QString shown(const Money &money, Pattern pattern, const QLocale &locale = QLocale());

// The tax contained in an amount that includes it at rate (0.1 for 10 %):
// amount - amount / (1 + rate), as the tax field shows it ("-,###.00": a
// refund's tax is negative like the refund). A rate of -1 contains no tax and
// gives 0, not a division by zero.
QString TaxCalc(const QString &amountText, double rate, const QLocale &locale = QLocale());

} // namespace EditorAmounts
