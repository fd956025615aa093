#include "core/document/CurrencyFormatter.h"

QString CurrencyFormatter::Format(const Money &amount) const
{
    return Format(amount.toDouble());
}

QString CurrencyFormatter::Format(double amount) const
{
    // Never "-0.00": a value that rounds to zero cents is written as zero.
    return m_locale.toCurrencyString(qAbs(amount) < 0.005 ? 0.0 : amount);
}
