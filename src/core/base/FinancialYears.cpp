/*
 * Converts between calendar dates and financial years, whose list is kept as comma-joined text.
 * Everything rests on firstYearOf, which decides the calendar year a financial year begins in;
 * labels and lists are written from it. The text functions split the list again on each call,
 * while Span reads the first label and the count once and then finds a year by subtraction, which
 * is right only for a list without gaps.
 */
#include "core/base/FinancialYears.h"

#include <QLocale>

namespace FinancialYears {

QList<int> monthNumbers(int startMonth)
{
    QList<int> numbers(1, 0);
    // With startMonth 4, k = 1 gives 3 % 12 + 1 = 4 and k = 10 gives 12 % 12 + 1 = 1, so January
    // follows December.
    for (int k = 1; k <= 12; ++k)
        numbers.append((startMonth - 1 + k - 1) % 12 + 1);
    return numbers;
}

QStringList monthNames(const QList<int> &monthNumbers)
{
    const QLocale locale;
    QStringList names(1);
    for (qsizetype k = 1; k < monthNumbers.size(); ++k)
        names.append(locale.monthName(monthNumbers.at(k), QLocale::LongFormat));
    return names;
}

int firstYearOf(int month, int year, int startMonth)
{
    // With startMonth 4, March 2010 belongs to 2009 and April 2010 to 2010. With startMonth 1 no
    // month is smaller, so the year stays.
    return month < startMonth ? year - 1 : year;
}

QString label(int firstYear)
{
    return QStringLiteral("%1 - %2").arg(firstYear).arg(firstYear + 1);
}

QString labelOf(const QDate &date, int startMonth)
{
    return label(firstYearOf(date.month(), date.year(), startMonth));
}

QString listFor(const QDate &first, const QDate &last, int startMonth)
{
    const int from = firstYearOf(first.month(), first.year(), startMonth);
    const int to = firstYearOf(last.month(), last.year(), startMonth);
    // The first label is always there: when last lies before first the loop does not run and the
    // list holds one year.
    QStringList list {label(from)};
    for (int year = from + 1; year <= to; ++year)
        list.append(label(year));
    return list.join(u',');
}

int monthPosition(int month, int startMonth)
{
    // Adding 12 keeps the left side of % from going negative: March with startMonth 4 gives 11 %
    // 12 + 1 = 12.
    return (month - startMonth + 12) % 12 + 1;
}

QStringList labels(const QString &finYearList)
{
    // Splitting an empty text would give one empty label, and the list would count as one year
    // long.
    return finYearList.isEmpty() ? QStringList() : finYearList.split(u',');
}

namespace {

// The first calendar year of a year in either label form; 0 for any other text.
int firstYearIn(const QString &year)
{
    // Reads four characters from the given position, so the length must be checked before the
    // call. 0 stands for "not a year".
    const auto digits = [&year](qsizetype from) {
        int value = 0;
        for (qsizetype i = from; i < from + 4; ++i) {
            // isDigit() also accepts the digits of other scripts; the second test leaves only 0 to
            // 9.
            if (!year.at(i).isDigit() || year.at(i).unicode() > u'9')
                return 0;
            value = value * 10 + year.at(i).digitValue();
        }
        return value;
    };
    if (year.size() == 4)
        return digits(0);
    // "2009 - 2010" has 11 characters with the second year at position 7. The two years must
    // follow each other, so "2009 - 2011" gives 0.
    const int first = year.size() == 11 && QStringView(year).mid(4, 3) == u" - " ? digits(0) : 0;
    return first > 0 && digits(7) == first + 1 ? first : 0;
}

} // namespace

QString shownLabel(const QString &year, int startMonth)
{
    const int first = firstYearIn(year);
    if (first == 0)
        return year;
    return startMonth == 1 ? QString::number(first) : label(first);
}

QStringList shownLabels(const QString &finYearList, int startMonth)
{
    QStringList shown = labels(finYearList);
    for (QString &year : shown)
        year = shownLabel(year, startMonth);
    return shown;
}

int yearIndexOf(const QString &finYearList, const QString &year)
{
    const int first = firstYearIn(year);
    // The label is written anew from the first year, so "2009" finds "2009 - 2010" as well.
    return first == 0 ? -1 : int(labels(finYearList).indexOf(label(first)));
}

int findYrSumIndex(const QString &finYearList, int startMonth, int month, int year, int rowCount)
{
    const QString key = QString::number(year);
    const QStringList all = labels(finYearList);
    const qsizetype count = std::min<qsizetype>(rowCount, all.size());
    for (qsizetype i = 0; i < count; ++i) {
        const QString &text = all.at(i);
        // Months before startMonth fall in the label's second year: with startMonth 4, January
        // 2010 is found in "2009 - 2010" and April 2010 in "2010 - 2011".
        if ((month < startMonth ? text.right(4) : text.left(4)) == key)
            return int(i + 1);
    }
    return 0;
}

int yearSearch(const QString &finYearList, int startMonth, int month, int row)
{
    const QStringList all = labels(finYearList);
    if (row < 0 || row >= all.size())
        return 0;
    const QString &text = all.at(row);
    return (month < startMonth ? text.right(4) : text.left(4)).toInt();
}

Span::Span(const QString &finYearList, int startMonth) : m_startMonth(startMonth)
{
    const QStringList all = labels(finYearList);
    bool ok = false;
    // An empty list or an unreadable first label leaves ok false; the span then has no years and
    // every index is -1.
    m_firstYear = all.isEmpty() ? 0 : all.first().left(4).toInt(&ok);
    m_years = ok ? int(all.size()) : 0;
}

int Span::yearIndex(const QDate &date) const
{
    if (!date.isValid())
        return -1;
    const int index = firstYearOf(date.month(), date.year(), m_startMonth) - m_firstYear;
    return index >= 0 && index < m_years ? index : -1;
}

int Span::monthPosition(const QDate &date) const
{
    return FinancialYears::monthPosition(date.month(), m_startMonth);
}

std::pair<int, int> Span::place(const QDate &date) const
{
    if (!date.isValid())
        return {-1, 0};
    const qint64 day = date.toJulianDay();
    // The kept range starts out empty (from 1 to 0), so the first valid date always fills it. The
    // upper end is exclusive.
    if (day < m_placedFrom || day >= m_placedTo) {
        int year = 0;
        int month = 0;
        date.getDate(&year, &month, nullptr);
        const QDate first(year, month, 1);
        m_placedFrom = first.toJulianDay();
        m_placedTo = m_placedFrom + first.daysInMonth();
        // Financial years start on day 1 of a month, so the answer for the first day holds for the
        // whole month.
        m_placed = {yearIndex(first), FinancialYears::monthPosition(month, m_startMonth)};
    }
    return m_placed;
}

} // namespace FinancialYears
