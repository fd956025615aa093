#pragma once

#include "core/base/PopupRows.h"
#include "core/document/YearPopups.h"

#include <QDate>

#include <functional>

struct DocumentProperties;

// Keeps a document's financial years (FinYearList, TotalMonths, MonthList,
// MonthNumLookup), its per-month view states and the zero cells of new years
// in step with its entries, and fills the popups from them. today stands for
// the current date (the financial year of an empty document).
namespace FinYearMenu {

// The calendar month (1-12) the document's financial year starts in.
int startMonthOf(const DocumentProperties &doc);

// MonthList and MonthNumLookup for a financial year starting in calendar
// month finYearStarts (1-12).
void GenerateFinYear(DocumentProperties &doc, int finYearStarts);

// How BuildFinYearMenu treats the per-month view states.
enum class ViewStates {
    // The lists belong to the financial years before the call: when years
    // are put in front, every kept state moves with its year.
    FollowYears,
    // The lists were just read from a file and already sit at the positions
    // of the file's years: they are only lengthened.
    AsLoaded,
};

// Gives the financial years firstYear to lastYear (year indexes) that follow
// the old ones their cells, once FinYearList and TotalMonths hold them.
using NewYearCells = std::function<void(int firstYear, int lastYear)>;

// Rebuilds FinYearList from the first to the last entry date (or the year of
// today when there are none) and TotalMonths; sizes the three view-state
// lists to TotalMonths + 1 entries; gives the years that follow the old ones
// their cells, zero cells unless newYearCells is given, and removes the cells
// of years dropped at the end (years put in front or dropped there change
// every year index, and the caller then recalculates the whole summary; the
// view states move with their years); refills popups when given.
void BuildFinYearMenu(DocumentProperties &doc, YearPopups *popups, const QDate &today,
                      ViewStates states = ViewStates::FollowYears,
                      const NewYearCells &newYearCells = {});

// Refills a year popup from FinYearList (only the first year of each label
// when the financial year starts in January), keeping the year it showed,
// else choosing the first.
// Whether FinYearList already runs from the financial year of the first
// entry to that of the last, so BuildFinYearMenu would change nothing.
bool coversEntries(const DocumentProperties &doc, const QDate &today);

void PopYearMenu(const DocumentProperties &doc, PopupRows &popup);

// Refills the register's month popup with the twelve months of the year
// chosen in Fundbook_YearPopupMenu, the last month of the year before it on
// top and the first month of the year after it at the bottom (each with its
// calendar year and a separator, when that year exists), keeping the month
// it showed.
void AddMonths(const DocumentProperties &doc, YearPopups &popups);

// The calendar year of calendar month month in the year chosen in popup; 0
// when none is chosen.
int YearSearch(const DocumentProperties &doc, int month, const PopupRows &popup);
// The 1-based position of the financial year holding that calendar month and
// year among the popup's rows; 0 when none.
int FindYrSumIndex(const DocumentProperties &doc, int month, int year, const PopupRows &popup);

} // namespace FinYearMenu
