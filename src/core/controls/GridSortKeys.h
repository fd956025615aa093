#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <functional>

// The values a grid sorts by and the order it sorts them into.
namespace GridSortKeys {

// A cell text read as a number in the locale's form (else the C form); a
// text that is no number is 0.
double numberOf(const QString &text, const QLocale &locale);

// What reading numbers takes from a locale, asked of it once: a system
// locale asks the system again for each sign it is asked for.
struct NumberForm
{
    explicit NumberForm(const QLocale &from);
    QLocale locale;
    QString groupSeparator;
    QString negativeSign;
    QString decimalPoint;
};

// An amount in ten-thousandths, wide enough for any total a grid shows.
__extension__ using Amount = __int128;

// A money text read as an amount, exactly, wherever its currency symbol
// stands and whichever negative form it has: "-$5.00", "$-5.00", "($5.00)",
// "5,00 €", "-5,00 €" (spaces and group separators are passed over, digits
// of any script read). Places past the fourth round half away from zero. A
// text that is no amount is 0.
Amount amountOf(const QString &text, const QLocale &locale, const QString &symbol);
Amount amountOf(const QString &text, const NumberForm &form, const QString &symbol);

// The new order of rows 0 to n - 1, sorted by compare (a three-way result of
// two rows, -1, 0 or +1): ascending when descending is false. Rows with equal
// values need not keep their order.
QList<int> order(int n, bool descending, const std::function<int(int, int)> &compare);

} // namespace GridSortKeys
