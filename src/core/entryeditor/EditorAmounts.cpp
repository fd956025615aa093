/*
 * Turns typed amount text into a fixed-point number and numbers back into text for display or
 * storage. Text enters through read(), which evaluates it and rounds to whole cents; numbers leave
 * through format(), and the remaining public functions are built on these two. Values are held in
 * ten-thousandths, but one that comes from read() is a multiple of 100.
 */
#include "core/entryeditor/EditorAmounts.h"

#include "core/controls/MathEvaluator.h"
#include "core/document/NumberText.h"
#include "core/texts/App_Locales.h"

namespace EditorAmounts {

namespace {

// Ten-thousandths to hundredths, half away from zero.
qint64 hundredths(qint64 tenThousandths)
{
    const qint64 sign = tenThousandths < 0 ? -1 : 1;
    // Integer division truncates toward zero, so the sign is taken off before 50 is added and put
    // back afterwards: -12350 becomes 12400 / 100 = 124, then -124.
    return sign * ((sign * tenThousandths + 50) / 100);
}

QString grouped(const QString &digits, const QLocale &locale)
{
    QString text;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Counts the digits still to come, so groups form from the right: 1234567 gets a separator
        // before indexes 1 and 4.
        if (i > 0 && (n - i) % 3 == 0)
            text += locale.groupSeparator();
        text += digits.at(i);
    }
    return text;
}

} // namespace

Reading read(const QString &text, const QLocale &locale)
{
    if (text.isEmpty())
        return {0, {}};
    MathEvaluator evaluator(locale);
    const MathEvaluator::Result result = evaluator.evaluate(text);
    if (!result.value)
        return {std::nullopt, result.errors.value(0)};
    // The exact value rounded once, to the cent; more than 14 digits before
    // the point after the rounding is more than a record holds.
    constexpr qint64 kMostCents = 10'000'000'000'000'000; // 10^(14 + 2)
    const mpz_class cents = MathEvaluator::cents(*result.value);
    // The fit is tested first because get_si() keeps only the low bits of a number that is too
    // big. Below the limit, the multiplication by 100 stays under 10^18 and fits qint64.
    if (!cents.fits_slong_p() || qAbs(qint64(cents.get_si())) >= kMostCents)
        return {std::nullopt, App_Locales::kLabelAmountTooLarge()};
    return {qint64(cents.get_si()) * 100, {}};
}

QString format(qint64 tenThousandths, Pattern pattern, const QLocale &locale)
{
    const qint64 value = hundredths(tenThousandths);
    const bool signedPattern = pattern == Pattern::SignedGrouped || pattern == Pattern::SignedPlain;
    const bool groupedPattern = pattern == Pattern::SignedGrouped || pattern == Pattern::Grouped;
    const qint64 magnitude = value < 0 ? -value : value;
    const qint64 whole = magnitude / 100;
    const qint64 cents = magnitude % 100;

    QString text;
    // The sign is judged on the rounded cents: -49 ten-thousandths round to 0 and get no minus.
    if (signedPattern && value < 0)
        text += u'-';
    if (whole > 0) {
        const QString digits = QString::number(whole);
        text += groupedPattern ? grouped(digits, locale) : digits;
    }
    text += locale.decimalPoint();
    text += QStringLiteral("%1").arg(cents, 2, 10, QLatin1Char('0'));
    return text;
}

std::optional<QString> storedText(const QString &text, Pattern pattern, const QLocale &locale)
{
    const std::optional<qint64> value = read(text, locale).value;
    if (!value)
        return std::nullopt;
    QString written = format(*value, pattern, locale);
    // Only the decimal point is changed; group separators written by a grouped pattern would stay.
    const qsizetype point = written.indexOf(locale.decimalPoint());
    if (point >= 0)
        written.replace(point, locale.decimalPoint().size(), QStringLiteral("."));
    return written;
}

QString shown(const Money &money, Pattern pattern, const QLocale &locale)
{
    return format(money.value(), pattern, locale);
}

QString TaxCalc(const QString &amountText, double rate, const QLocale &locale)
{
    const std::optional<qint64> amount = EditorAmounts::read(amountText, locale).value;
    if (!amount)
        return QString();
    // A rate of -1 leaves nothing the amount could be a share of.
    return format(NumberText::taxShare(*amount, rate).value_or(0), Pattern::SignedGrouped, locale);
}

} // namespace EditorAmounts
