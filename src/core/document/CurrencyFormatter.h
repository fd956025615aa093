#pragma once

#include "core/document/Money.h"

#include <QLocale>
#include <QString>

// A document's currency formatter: amounts as the user's locale writes money
// (its symbol, grouping, decimals and negative form).
//
// The locale's money form is learnt once, when the formatter is made: asking
// the locale for each amount asks the system for its currency each time,
// which costs more than a register row. The learnt form writes what the
// locale writes; where it cannot be learnt (a system that formats money
// itself in a form of its own), every amount is asked of the locale.
class CurrencyFormatter
{
public:
    explicit CurrencyFormatter(const QLocale &locale = QLocale());

    QString Format(const Money &amount) const;
    QString Format(double amount) const;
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
    // The figures of an amount without its sign, as the locale writes them.
    QString figures(double amount) const;
    QString written(double amount) const;

    QLocale m_locale;
    QString m_symbol;
    int m_digits = 2;
    Around m_positive;
    Around m_negative;
    bool m_learnt = false;
};
