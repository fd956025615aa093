#pragma once

#include "core/document/Money.h"
#include "core/document/SummaryTotal.h"

#include <QLocale>
#include <QString>

// A document's currency formatter: amounts as the user's locale writes money
// (its symbol, grouping, decimals and negative form).
//
// The locale's money form is learnt once, when the formatter is made: asking
// the locale for each amount asks the system for its currency each time,
// which costs more than a register row. The learnt form writes what the
// locale writes; where it cannot be learnt (a system that formats money
// itself in a form of its own), an amount is written in the locale's plain
// number form with its symbol, still from the fixed-point value; only a
// double is then asked of the locale.
class CurrencyFormatter
{
public:
    explicit CurrencyFormatter(const QLocale &locale = QLocale());

    // Written from the fixed-point value, so every digit of the largest
    // amount and total shows.
    QString Format(const Money &amount) const;
    // A yearly-summary total, every digit of it.
    QString formatTotal(SummaryTotal total) const;
    // A value known only as a double, rounded as the locale rounds it.
    QString Format(double amount) const;
    // The figures Format writes, a minus sign before a negative amount's, without
    // the symbol: for a field with the symbol beside it.
    QString Figures(const Money &amount) const;
    QString CurrencySymbol() const { return m_symbol; }
    const QLocale &locale() const { return m_locale; }

private:
    // The text around the figures of an amount of that sign.
    struct Around
    {
        QString before;
        QString after;
    };
    bool learn();
    void settleForPlainForm();
    // The figures of an amount rounded to m_digits decimals (kept counts
    // the last decimal), without its sign, as the locale writes them.
    QString figures(SummaryTotal kept) const;
    QString written(SummaryTotal kept, bool negative) const;

    QLocale m_locale;
    QLocale m_ungrouped; // the same, writing no group separators
    QString m_symbol;
    QString m_decimalPoint;
    int m_digits = 2;
    Around m_positive;
    Around m_negative;
    bool m_learnt = false;
};
