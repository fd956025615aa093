#include "core/document/CurrencyFormatter.h"

#include <array>

namespace {

// Never "-0.00": a value that rounds to zero cents is written as zero.
double shown(double amount)
{
    return qAbs(amount) < 0.005 ? 0.0 : amount;
}

} // namespace

CurrencyFormatter::CurrencyFormatter(const QLocale &locale)
    : m_locale(locale), m_symbol(locale.currencySymbol())
{
    m_learnt = learn();
}

bool CurrencyFormatter::learn()
{
    // The locale writes money as a pattern around its figures for the
    // amount without its sign (or with it, for a locale without a negative
    // pattern): find the figures of one unit in each sign's text.
    const auto around = [&](const QString &money, int digits, Around &found) {
        const QString figures = m_locale.toString(1.0, 'f', digits);
        const qsizetype at = money.indexOf(figures);
        if (at < 0)
            return false;
        found = {money.left(at), money.mid(at + figures.size())};
        return true;
    };
    const QString one = m_locale.toCurrencyString(1.0);
    const QString minusOne = m_locale.toCurrencyString(-1.0);
    bool found = false;
    for (int digits = 4; digits >= 0 && !found; --digits) {
        m_digits = digits;
        found = around(one, digits, m_positive) && around(minusOne, digits, m_negative);
    }
    if (!found)
        return false;
    // The learnt form must write what the locale writes, grouping and
    // rounding included.
    constexpr std::array kProbes {0.0,    0.004, -0.004,      0.5,        -0.5,
                                  12.345, -7.0,  1234567.891, -9999999.99};
    for (const double probe : kProbes) {
        if (written(probe) != m_locale.toCurrencyString(shown(probe)))
            return false;
    }
    return true;
}

QString CurrencyFormatter::figures(double amount) const
{
    return m_locale.toString(qAbs(amount), 'f', m_digits);
}

QString CurrencyFormatter::written(double amount) const
{
    const double value = shown(amount);
    const Around &around = value < 0 ? m_negative : m_positive;
    return around.before + figures(value) + around.after;
}

QString CurrencyFormatter::Format(const Money &amount) const
{
    return Format(amount.toDouble());
}

QString CurrencyFormatter::Format(double amount) const
{
    if (m_learnt)
        return written(amount);
    return m_locale.toCurrencyString(shown(amount));
}
