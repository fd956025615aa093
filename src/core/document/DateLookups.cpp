/*
 * Finds where a date falls in an entry list and which dates the three lists span. LocateDate does
 * the position search and FindMonthStart reduces to it, while GetFirstDate and GetLastDate compare
 * the spans of the lists. The caller passes today in, so one lookup uses the same substitute for
 * every missing date.
 */
#include "core/document/DateLookups.h"

#include "core/document/DocumentProperties.h"
#include "core/document/EntryList.h"

#include <utility>

namespace DateLookups {

namespace {

QDate orToday(const QDate &date, const QDate &today)
{
    return date.isValid() ? date : today;
}

// A list's earliest and latest dates: those of its first and last entries,
// but a list out of date order (only a damaged file holds one) is searched
// whole, or the financial years would leave some of its entries out.
std::pair<QDate, QDate> spanOf(const EntryList &list, const QDate &today)
{
    // Needs a list with at least one entry; both callers deal with empty lists first.
    if (list.isDateOrdered())
        return {orToday(list.date(0), today), orToday(list.date(list.size() - 1), today)};
    std::pair<QDate, QDate> span;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QDate date = orToday(list.date(i), today);
        if (!span.first.isValid() || date < span.first)
            span.first = date;
        if (!span.second.isValid() || span.second < date)
            span.second = date;
    }
    return span;
}

} // namespace

qsizetype LocateDate(const QDate &date, const EntryList &list, const QDate &today)
{
    if (list.isEmpty())
        return -1;
    const QDate day = orToday(date, today);
    // A date equal to the last entry's also belongs at the end, so only earlier dates need the
    // search.
    if (!(day < orToday(list.date(list.size() - 1), today)))
        return -1;
    return list.upperBound(day);
}

qsizetype FindMonthStart(const DocumentProperties &doc, const QString &type, int month, int year,
                         const QDate &today)
{
    const auto is = [&type](QStringView name) {
        return type.compare(name, Qt::CaseInsensitive) == 0;
    };
    const EntryList *list = nullptr;
    if (is(u"EXP") || is(u"Expenses"))
        list = &doc.ArrExpenses;
    else if (is(u"Income"))
        list = &doc.ArrIncome;
    else if (is(u"Accounts"))
        list = &doc.ArrBank;
    const QDate first(year, month, 1);
    // Month 13, for example, gives an invalid date and so position 0.
    if (!list || !first.isValid())
        return 0;
    // For March 2024 this looks up 29 February: the place after that day's entries is the first
    // entry of March or later.
    return LocateDate(first.addDays(-1), *list, today);
}

QDate GetFirstDate(const DocumentProperties &doc, const QDate &today)
{
    QDate first;
    for (const EntryList *list : {&doc.ArrExpenses, &doc.ArrIncome, &doc.ArrBank}) {
        const QDate date = list->isEmpty() ? today : spanOf(*list, today).first;
        if (!first.isValid() || date < first)
            first = date;
    }
    return first;
}

QDate GetLastDate(const DocumentProperties &doc, const QDate &today)
{
    QDate last;
    for (const EntryList *list : {&doc.ArrExpenses, &doc.ArrIncome, &doc.ArrBank}) {
        if (list->isEmpty())
            continue;
        const QDate date = spanOf(*list, today).second;
        if (!last.isValid() || last < date)
            last = date;
    }
    return last.isValid() ? last : today;
}

} // namespace DateLookups
