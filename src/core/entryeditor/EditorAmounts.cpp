#include "core/entryeditor/EditorAmounts.h"

#include "core/controls/MathEvaluator.h"
#include "core/document/NumberText.h"

#include <cmath>

namespace EditorAmounts {

namespace {

// Ten-thousandths to hundredths, half away from zero.
qint64 hundredths(qint64 tenThousandths)
{
    const qint64 sign = tenThousandths < 0 ? -1 : 1;
    return sign * ((sign * tenThousandths + 50) / 100);
}

QString grouped(const QString &digits, const QLocale &locale)
{
    QString text;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            text += locale.groupSeparator();
        text += digits.at(i);
    }
    return text;
}

} // namespace

bool readsAsNumber(const QString &text, const QLocale &locale)
{
    return MathEvaluator(locale).evaluate(text).value.has_value();
}

qint64 valueOf(const QString &text, const QLocale &locale)
{
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    // Take the leading number in the user's notation and hand it on in the
    // stored notation.
    QString plain;
    bool pointSeen = false;
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        plain += text.at(i++);
    for (; i < text.size(); ++i) {
        const QStringView rest = QStringView(text).mid(i);
        if (text.at(i).isDigit()) {
            plain += text.at(i);
        } else if (!pointSeen && rest.startsWith(decimal)) {
            plain += u'.';
            pointSeen = true;
            i += decimal.size() - 1;
        } else if (!pointSeen && !group.isEmpty() && rest.startsWith(group)) {
            i += group.size() - 1;
        } else {
            break;
        }
    }
    return NumberText::leadingTenThousandths(plain).value_or(0);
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

QString storedText(const QString &text, Pattern pattern, const QLocale &locale)
{
    QString written = format(valueOf(text, locale), pattern, locale);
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
    const qint64 amount = valueOf(amountText, locale);
    const double divisor = 1.0 + rate;
    // A rate of -1 leaves nothing the amount could be a share of.
    qint64 tax = 0;
    const double share = double(amount) / divisor;
    if (divisor != 0.0 && std::isfinite(share) && std::fabs(share) < 1e18)
        tax = amount - qint64(std::llround(share));
    return format(tax, Pattern::SignedGrouped, locale);
}

} // namespace EditorAmounts
