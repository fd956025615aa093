#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// The arithmetic of financial years. A financial year starts on day 1 of the
// calendar month startMonth (1-12) and is labelled by its two calendar years,
// "2009 - 2010" (also when it starts in January: "2024 - 2025" runs from
// January to December 2024). A document's list of them (FinYearList) is the
// labels joined by "," in ascending order without gaps; a label's 0-based
// position is its year index, the Year of the yearly summary.
namespace FinancialYears {

// MonthNumLookup: position 0 unused (0), positions 1-12 the calendar month
// numbers in financial-year order, starting with startMonth.
QList<int> monthNumbers(int startMonth);
// MonthList: position 0 empty, positions 1-12 the current locale's month
// names in the order of monthNumbers.
QStringList monthNames(const QList<int> &monthNumbers);

// The first calendar year of the financial year holding that calendar month.
int firstYearOf(int month, int year, int startMonth);
QString label(int firstYear);
QString labelOf(const QDate &date, int startMonth);
// Every label from the financial year of first to the one of last.
QString listFor(const QDate &first, const QDate &last, int startMonth);

// The position (1-12) of a calendar month within the financial year.
int monthPosition(int month, int startMonth);

// The 1-based position of the label that holds that calendar month and year,
// looked for among the first rowCount labels; 0 when none does.
int findYrSumIndex(const QString &finYearList, int startMonth, int month, int year, int rowCount);
// The calendar year of a calendar month within the financial year at the
// 0-based row of the list; 0 when there is no such row.
int yearSearch(const QString &finYearList, int startMonth, int month, int row);

// The labels of a list (none for an empty text).
QStringList labels(const QString &finYearList);

// A year as every year popup shows it and a graph report keeps it: the first
// calendar year alone when the financial year starts in January ("2026"),
// else the label ("2026 - 2027"). Takes a year in either form, so one kept
// in the other form (an older report, another start month) still names its
// own year; any other text (a popup's own rows, "-1") comes back unchanged.
QString shownLabel(const QString &year, int startMonth);
// Every label of a list as shownLabel gives it.
QStringList shownLabels(const QString &finYearList, int startMonth);
// The 0-based year index of a year given in either form; -1 when the list
// does not hold it.
int yearIndexOf(const QString &finYearList, const QString &year);

// The span of a list as numbers, for lookups made once per entry: year
// indexes answered without reading texts. Agrees with findYrSumIndex() - 1
// for the lists listFor() makes.
class Span
{
public:
    Span(const QString &finYearList, int startMonth);
    // 0-based year index of the financial year holding date, -1 outside the span.
    int yearIndex(const QDate &date) const;
    int monthPosition(const QDate &date) const;
    // Year index (-1 outside the span) and month position of date at once;
    // a date in the month placed last is answered without calendar
    // arithmetic, which counts when a whole date-ordered list is placed.
    std::pair<int, int> place(const QDate &date) const;
    int years() const { return m_years; }
    int startMonth() const { return m_startMonth; }

private:
    int m_firstYear = 0;
    int m_years = 0;
    int m_startMonth = 1;
    mutable qint64 m_placedFrom = 1; // Julian days of the month placed last
    mutable qint64 m_placedTo = 0;
    mutable std::pair<int, int> m_placed;
};

} // namespace FinancialYears
