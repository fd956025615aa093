#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// The short date a person reads: the locale's short form, with the year in
// four digits wherever two would be read back (ParseDate_Fix, the date
// field) as a year of another century. So 1 January 1900 and 1 January 2000
// never show the same text, while dates of 1981 to 2080 keep the short form
// the user knows. Every screen text of a short date is written here.
class ShortDate
{
public:
    // format: a date format of locale; empty for its short form.
    explicit ShortDate(const QLocale &locale = QLocale(), const QString &format = QString());

    QString text(const QDate &date) const;

    // The default locale's short date of date.
    static QString of(const QDate &date);
    // format with every year field ("yy", "y") widened to "yyyy".
    static QString fourDigitFormat(const QString &format);
    // Whether a two-digit year is read back as year itself.
    static bool twoDigitsReadAs(int year);

private:
    QLocale m_locale;
    QString m_format;
    QString m_fourDigitFormat;
};
