#pragma once

#include <QDate>

// The dates a household budget holds: from 1 January 1900 to 31 December
// 2199. A date outside them (a typo year such as 2 or 208) would spread the
// yearly summary over centuries; it is refused where it enters (the entry
// editor, an import) and a file's entry line holding one is kept unread.
namespace BudgetDates {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2199;

// By day number: this runs for every entry of a file, and a date's year is
// worked out anew on each call.
inline bool holds(const QDate &date)
{
    static const qint64 first = QDate(kFirstYear, 1, 1).toJulianDay();
    static const qint64 last = QDate(kLastYear, 12, 31).toJulianDay();
    const qint64 day = date.toJulianDay();
    return date.isValid() && day >= first && day <= last;
}

} // namespace BudgetDates
