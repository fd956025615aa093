#pragma once

#include <QDate>
#include <QString>

class EntryList;
struct DocumentProperties;

// Date questions about a document's entry lists, answered by binary search on
// their date order (never a pass over a whole list). A position is a 0-based
// index into a list; -1 stands for its end.
//
// Where a date is missing (a date text that does not read as a date, an
// entry without a date, or an empty list where a date is asked for) the
// lookups take today instead, so a caller is never handed an empty date.
namespace DateLookups {

// The index before which an entry of that date belongs: after every entry of
// the same day, -1 when that is the end of the list.
qsizetype LocateDate(const QDate &date, const EntryList &list, const QDate &today);

// The index of the first entry dated on or after day 1 of that month in the
// list named by type ("EXP" or "Expenses", "Income", "Accounts"; letter case
// ignored), -1 when there is none; 0 for any other type or a month that does
// not exist.
qsizetype FindMonthStart(const DocumentProperties &doc, const QString &type, int month, int year,
                         const QDate &today);

// The earliest first date of the three lists; an empty list counts as today.
QDate GetFirstDate(const DocumentProperties &doc, const QDate &today);
// The latest last date of the three lists; an empty list never wins, and
// with all three empty the answer is today.
QDate GetLastDate(const DocumentProperties &doc, const QDate &today);

} // namespace DateLookups
