#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// Amounts as statement files write them, read into fixed point (ten-thousandths,
// as Money holds them): "1,234.56", "$12.50", "12.50 €", "(12.50)", "12.50-",
// "-12,50", "1.234,56", "1 234,56", "1'234.50". Blanks and currency signs may
// stand around the number; parentheses or a minus sign before or after it make
// it negative. Anything else (letters, two signs, a misplaced separator, an
// empty text) is no amount.
namespace ImportAmount {

enum class Style {
    // "." is the decimal point; ",", blanks and apostrophes group thousands.
    Point,
    // "," is the decimal point; ".", blanks and apostrophes group thousands.
    Comma,
    // OFX: "." or "," is the decimal point and nothing groups digits.
    Ungrouped,
};

std::optional<qint64> parse(QStringView text, Style style);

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

// Whether the text is already the plain form: an optional "-", digits, and
// optionally "." and digits.
bool isPlain(QStringView text);

} // namespace ImportAmount
