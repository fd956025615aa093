#pragma once

#include "core/document/Money.h"

#include <QLocale>
#include <QString>

// A document's currency formatter: amounts as the user's locale writes money
// (its symbol, grouping, decimals and negative form).
class CurrencyFormatter
{
public:
    explicit CurrencyFormatter(const QLocale &locale = QLocale()) : m_locale(locale) { }

    QString Format(const Money &amount) const;
    QString Format(double amount) const;
    QString CurrencySymbol() const { return m_locale.currencySymbol(); }
    const QLocale &locale() const { return m_locale; }

private:
    QLocale m_locale;
};
