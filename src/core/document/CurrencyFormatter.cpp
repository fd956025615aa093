#include "core/document/CurrencyFormatter.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Ten-thousandths rounded half away from zero to `digits` decimals (0 to 4),
// as a count of the last decimal kept.
SummaryTotal roundedTo(SummaryTotal tenThousandths, int digits)
{
    qint64 unit = 1;
    for (int i = digits; i < 4; ++i)
        unit *= 10;
    const SummaryTotal magnitude = tenThousandths < 0 ? -tenThousandths : tenThousandths;
    const SummaryTotal kept = (magnitude + unit / 2) / unit;
    return tenThousandths < 0 ? -kept : kept;
}

} // namespace

CurrencyFormatter::CurrencyFormatter(const QLocale &locale)
    : m_locale(locale), m_ungrouped(locale), m_symbol(locale.currencySymbol())
{
    m_ungrouped.setNumberOptions(m_ungrouped.numberOptions() | QLocale::OmitGroupSeparator);
    m_learnt = learn();
    if (!m_learnt)
        settleForPlainForm();
}

void CurrencyFormatter::settleForPlainForm()
{
    // The locale's figures with its minus sign, and its symbol on the side
    // where its money text of one unit has it; the decimals that text shows.
    const QString one = m_locale.toCurrencyString(1.0);
    const qsizetype point = one.indexOf(m_decimalPoint);
    m_digits = 0;
    for (qsizetype i = point + 1; point >= 0 && i < one.size() && one.at(i).isDigit(); ++i)
        ++m_digits;
    m_digits = std::min(m_digits, 4);
    const bool symbolFirst = !m_symbol.isEmpty() && one.startsWith(m_symbol);
    m_positive = symbolFirst ? Around {m_symbol, QString()}
                             : Around {QString(), m_symbol.isEmpty() ? QString() : u' ' + m_symbol};
    m_negative = {m_locale.negativeSign() + m_positive.before, m_positive.after};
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
    m_decimalPoint = m_locale.decimalPoint();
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
    // rounding included (for values a double holds without doubt: the learnt
    // form rounds the exact decimal, half away from zero).
    constexpr std::array<qint64, 9> kProbes {0,      40,     -40,         5000,        -5000,
                                             123460, -70000, 12345678910, -99999999900};
    for (const qint64 probe : kProbes) {
        const SummaryTotal kept = roundedTo(probe, m_digits);
        if (written(kept, kept < 0)
            != m_locale.toCurrencyString(kept == 0 ? 0.0 : double(probe) / 10000.0))
            return false;
    }
    return true;
}

QString CurrencyFormatter::figures(SummaryTotal kept) const
{
    // Whole units and decimals from the integer itself: no digit is lost
    // at any size an amount or a total reaches.
    qint64 unit = 1;
    for (int i = 0; i < m_digits; ++i)
        unit *= 10;
    const SummaryTotal magnitude = kept < 0 ? -kept : kept;
    const SummaryTotal whole = magnitude / unit;
    QString text;
    constexpr qint64 kLow = 1000000000000000000; // 10^18, a multiple of every grouping of 3
    if (whole <= std::numeric_limits<qint64>::max()) {
        text = m_locale.toString(qint64(whole));
    } else {
        // The low 18 digits grouped by the locale behind a leading 1, which
        // is then dropped, so their zeros and the separator before them stay.
        text = m_locale.toString(qint64(whole / kLow))
            + m_locale.toString(quint64(kLow) + quint64(whole % kLow)).mid(1);
    }
    if (m_digits > 0) {
        // The decimals in the locale's own digits, zeros in front kept.
        const qint64 fraction = qint64(magnitude % unit);
        const auto shown = qsizetype(QString::number(fraction).size());
        text += m_decimalPoint + m_locale.zeroDigit().repeated(m_digits - shown)
            + m_ungrouped.toString(fraction);
    }
    return text;
}

QString CurrencyFormatter::written(SummaryTotal kept, bool negative) const
{
    const Around &around = negative ? m_negative : m_positive;
    return around.before + figures(kept) + around.after;
}

QString CurrencyFormatter::Format(const Money &amount) const
{
    // Never "-0.00": a value that rounds to zero is written as zero.
    const SummaryTotal kept = roundedTo(amount.value(), m_digits);
    return written(kept, kept < 0);
}

QString CurrencyFormatter::formatTotal(SummaryTotal total) const
{
    const SummaryTotal kept = roundedTo(total, m_digits);
    return written(kept, kept < 0);
}

QString CurrencyFormatter::Format(double amount) const
{
    const double value = qAbs(amount) < 0.005 ? 0.0 : amount;
    if (!m_learnt)
        return m_locale.toCurrencyString(value);
    // Rounded as the locale rounds a double, then written as an amount is.
    QString digits = QString::number(qAbs(value), 'f', m_digits);
    digits.remove(u'.');
    return written(digits.toLongLong(), value < 0);
}

QString CurrencyFormatter::Figures(const Money &amount) const
{
    if (!m_learnt)
        return m_locale.toString(amount.toDouble(), 'f', m_digits);
    const qint64 kept = roundedTo(amount.value(), m_digits);
    return kept < 0 ? m_locale.negativeSign() + figures(kept) : figures(kept);
}
