#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <memory>

// The program's one way of turning a date text into a date.
//
// Reads, for the default locale (QLocale::setDefault, else the user's settings):
// the short-date texts that locale writes (QLocale::ShortFormat), dates typed in
// that order with any punctuation or spaces between the numbers ("5.3.24",
// "05-03-2024"), four-digit-year-first dates ("2024-03-05", "2024/3/5"), the
// compact "20240305", and dates with a month name or abbreviation of the locale
// or of English ("5 Mar 2024", "March 5, 2024", "05-Mar-24"); weekday names and
// the literal words of the locale's date formats are passed over. A lone year of
// three or four digits is taken as the year wherever it stands: written first it
// is followed by month and day; elsewhere day and month keep the locale's order.
//
// Two-digit years follow the program's window: 00-80 are 2000-2080, 81-99 are
// 1981-1999. Years written with three or four digits are taken as written.
//
// Returns false, leaving `date` untouched, for anything that is not a calendar
// date in one of these forms.
namespace DateTextReader {

// The years a two-digit year is read as.
constexpr int kTwoDigitYearsFrom = 1981;
constexpr int kTwoDigitYearsTo = 2080;

// The year a two-digit year (0-99) is read as, within the window above.
constexpr int twoDigitYear(int year)
{
    const int inFirstCentury = kTwoDigitYearsFrom / 100 * 100 + year;
    return inFirstCentury < kTwoDigitYearsFrom ? inFirstCentury + 100 : inFirstCentury;
}
static_assert(twoDigitYear(81) == kTwoDigitYearsFrom && twoDigitYear(80) == kTwoDigitYearsTo);

bool ParseDate_Fix(const QString &text, QDate &date);

// Reads many date texts as ParseDate_Fix does, for the default locale at the
// time it is made, looking the locale's date order and words up once rather
// than for every text (an import reads thousands of dates).
class DateReader
{
public:
    DateReader();
    ~DateReader();
    DateReader(const DateReader &) = delete;
    DateReader &operator=(const DateReader &) = delete;

    bool read(const QString &text, QDate &date);

private:
    class Words;
    QLocale m_locale;
    QString m_shortFormat;
    std::unique_ptr<Words> m_words; // made at the first text that holds a word
};

} // namespace DateTextReader
