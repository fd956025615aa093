#include "core/controls/GridSortKeys.h"

#include <functional>
#include <optional>
#include <utility>

namespace GridSortKeys {

double numberOf(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    double value = locale.toDouble(trimmed, &ok);
    if (!ok)
        value = QLocale::c().toDouble(trimmed, &ok);
    return ok ? value : 0.0;
}

NumberForm::NumberForm(const QLocale &from)
    : locale(from), groupSeparator(from.groupSeparator()), negativeSign(from.negativeSign()),
      decimalPoint(from.decimalPoint())
{
}

namespace {

// Digits with at most one decimal point (the form's), in ten-thousandths,
// read without asking the locale (a system locale asks the system for its
// signs at every reading).
std::optional<Amount> plainAmount(QStringView text, const NumberForm &form)
{
    text = text.trimmed();
    Amount whole = 0;
    int places = -1; // none after the point yet: -1 before it
    bool roundUp = false;
    bool any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (places < 0 && text.sliced(i).startsWith(form.decimalPoint)) {
            places = 0;
            i += form.decimalPoint.size() - 1;
            continue;
        }
        const int digit = text.at(i).digitValue();
        if (digit < 0)
            return std::nullopt;
        any = true;
        if (places < 4) {
            if (whole > Amount(1) << 120)
                return std::nullopt;
            whole = whole * 10 + digit;
            if (places >= 0)
                ++places;
        } else if (places == 4) {
            roundUp = digit >= 5;
            places = 5;
        }
    }
    if (!any)
        return std::nullopt;
    for (int p = std::max(places, 0); p < 4; ++p)
        whole *= 10;
    return whole + (roundUp ? 1 : 0);
}

} // namespace

Amount amountOf(const QString &text, const QLocale &locale, const QString &symbol)
{
    return amountOf(text, NumberForm(locale), symbol);
}

Amount amountOf(const QString &text, const NumberForm &form, const QString &symbol)
{
    QString number = text;
    if (!symbol.isEmpty())
        number.remove(symbol);
    number.remove(QChar::Nbsp);
    number.remove(QChar(0x202F)); // narrow no-break space
    number.remove(QLatin1Char(' '));
    if (form.groupSeparator != form.decimalPoint)
        number.remove(form.groupSeparator);
    bool negative = false;
    if (number.startsWith(QLatin1Char('(')) && number.endsWith(QLatin1Char(')'))) {
        negative = true;
        number = number.mid(1, number.size() - 2);
    }
    for (const QString &minus : {form.negativeSign, QStringLiteral("-")}) {
        if (number.startsWith(minus)) {
            negative = !negative;
            number.remove(0, minus.size());
            break;
        }
        if (number.endsWith(minus)) {
            negative = !negative;
            number.chop(minus.size());
            break;
        }
    }
    const Amount value = plainAmount(number, form).value_or(0);
    return negative ? -value : value;
}

namespace {

// Quicksort on the middle row's value: rows that compare towards the top are
// those whose result against the pivot is toTop.
void quickSort(QList<int> &rows, int lo, int hi, int toTop,
               const std::function<int(int, int)> &compare)
{
    while (lo < hi) {
        int i = lo;
        int j = hi;
        const int pivot = rows.at(lo + (hi - lo) / 2);
        do {
            while (compare(rows.at(i), pivot) == toTop)
                ++i;
            while (compare(pivot, rows.at(j)) == toTop)
                --j;
            if (i <= j) {
                std::swap(rows[i], rows[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        // Recurse into the smaller side, so the depth stays logarithmic.
        if (j - lo < hi - i) {
            if (lo < j)
                quickSort(rows, lo, j, toTop, compare);
            lo = i;
        } else {
            if (i < hi)
                quickSort(rows, i, hi, toTop, compare);
            hi = j;
        }
    }
}

} // namespace

QList<int> order(int n, bool descending, const std::function<int(int, int)> &compare)
{
    QList<int> rows(n);
    for (int i = 0; i < n; ++i)
        rows[i] = i;
    // Rows already in order (a refill sorted by list order) stay as they are,
    // found in one pass.
    const int toBottom = descending ? -1 : 1;
    bool ordered = true;
    for (int i = 0; ordered && i + 1 < n; ++i)
        ordered = compare(i, i + 1) != toBottom;
    if (!ordered)
        quickSort(rows, 0, n - 1, -toBottom, compare);
    return rows;
}

} // namespace GridSortKeys
