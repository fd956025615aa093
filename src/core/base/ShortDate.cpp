/*
 * Writes dates in one of two formats prepared by the constructor: the given or short one, and the
 * same with four-digit years. The date's year decides which, by the window DateTextReader uses.
 */
#include "core/base/ShortDate.h"

#include "core/base/DateTextReader.h"

// m_fourDigitFormat is built from m_format, so m_format must stay declared before it.
ShortDate::ShortDate(const QLocale &locale, const QString &format)
    : m_locale(locale),
      m_format(format.isEmpty() ? locale.dateFormat(QLocale::ShortFormat) : format),
      m_fourDigitFormat(fourDigitFormat(m_format))
{
}

QString ShortDate::text(const QDate &date) const
{
    return m_locale.toString(date, twoDigitsReadAs(date.year()) ? m_format : m_fourDigitFormat);
}

QString ShortDate::of(const QDate &date)
{
    return ShortDate().text(date);
}

QString ShortDate::fourDigitFormat(const QString &format)
{
    QString result;
    result.reserve(format.size() + 2);
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u'y') {
            result += c;
            continue;
        }
        // Swallows the rest of the run, so "d.M.yy" gives "d.M.yyyy" and "yyyy" stays as it is.
        while (i + 1 < format.size() && format.at(i + 1) == u'y')
            ++i;
        result += QStringLiteral("yyyy");
    }
    return result;
}

bool ShortDate::twoDigitsReadAs(int year)
{
    return year >= DateTextReader::kTwoDigitYearsFrom && year <= DateTextReader::kTwoDigitYearsTo;
}
