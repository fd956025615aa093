#pragma once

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
    // A lone "," or "." followed by exactly three digits groups thousands when
    // it is the user's digit-group separator, else it is the decimal point.
    Grouped,
    // OFX: "." or "," is the decimal point and nothing groups digits.
    Ungrouped,
};

std::optional<qint64> parse(QStringView text, Style style);

// Whether the text is already the plain form: an optional "-", digits, and
// optionally "." and digits.
bool isPlain(QStringView text);

} // namespace ImportAmount
