#pragma once

#include "core/importexport/ImportData.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// Amounts as statement files write them, read into fixed point (ten-thousandths,
// as Money holds them): "1,234.56", "$12.50", "12.50 €", "(12.50)", "12.50-",
// "-12,50", "1.234,56", "1 234,56", "1'234.50", and marked as UK banks mark
// them, "23.45 DR" money out and "2,450.00 CR" money in. Blanks and currency
// signs may stand around the number; parentheses, a minus sign before or
// after it, or a "DR" after it make it negative. Anything else (letters, two
// signs, a misplaced separator, an empty text) is no amount.
namespace ImportAmount {

enum class Style {
    // "." is the decimal point; ",", blanks and apostrophes group thousands.
    Point,
    // "," is the decimal point; ".", blanks and apostrophes group thousands.
    Comma,
    // OFX whose amounts show no one grouping mark: a lone "." or "," is
    // the decimal point ("1,234" is 1.234); digits may be grouped plainly, in
    // threes by one mark before one decimal mark of the other kind
    // ("1,850.00", "1 850,00", "-1.234,56"), or by a mark that cannot be a
    // decimal point ("1 850", "1,234,567").
    Ofx,
};

// The amount, or none; why then sets *why to BadAmount (no number, or one
// written with the other decimal point than the file's) or BadGrouping (digits
// grouped otherwise than plainly in threes, so the value cannot be told).
std::optional<qint64> parse(QStringView text, Style style, ImportRefusalReason *why = nullptr);

// The decimal point of a file's amounts, decided once for the whole file:
// the first amount that can be read only one way ("12,50", "1.234,56",
// "0.125", "1,234.5") settles it; a file that never tells ("7.125", "1,234",
// "-5") uses ".", as statement files are written. The user's locale plays no
// part, so a file reads the same everywhere.
Style fileStyle(const QList<QStringView> &texts);
// The decimal point one amount shows by itself; none when it can be read
// either way. fileStyle takes the first of these, for readers that look at
// amounts one at a time.
std::optional<Style> shownStyle(QStringView text);

// The decimal point an amount shows by grouping its digits with the other of
// "." and "," ("2,450.00", "1.234,56", "1,234,567"), where it reads so; none
// for an amount that groups with neither ("12,50", "-1,500", "1 850").
std::optional<Style> groupedStyle(QStringView text);

// Whether the text is already the plain form: an optional "-", digits, and
// optionally "." and digits.
bool isPlain(QStringView text);

} // namespace ImportAmount
