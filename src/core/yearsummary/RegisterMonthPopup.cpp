/*
 * Reads the register's month and year popups and moves them together. The chosen month is found by
 * its shown text, then turned into a number through the document's month lookups; monthSlot joins
 * it with the year row. Stepping changes the popups in place and has them rebuilt by AddMonths.
 */
#include "core/yearsummary/RegisterMonthPopup.h"

#include "core/document/DocumentProperties.h"
#include "core/document/FinYearMenu.h"

namespace RegisterMonthPopup {

std::optional<int> chosenMonth(const DocumentProperties &doc, const YearPopups &popups)
{
    const QString shown = popups.Fundbook_MonthPopupMenu.text();
    if (shown.isEmpty())
        return std::nullopt;
    // Positions start at 1. The size check covers a MonthList not yet filled, which then gives no
    // month.
    for (int k = 1; k <= 12 && k < doc.MonthList.size(); ++k) {
        if (doc.MonthList.at(k).compare(shown, Qt::CaseInsensitive) == 0)
            return doc.MonthNumLookup.value(k);
    }
    return std::nullopt;
}

std::optional<int> monthSlot(const DocumentProperties &doc, const YearPopups &popups)
{
    const int year = popups.Fundbook_YearPopupMenu.chosen;
    const std::optional<int> month = chosenMonth(doc, popups);
    if (year < 0 || !month)
        return std::nullopt;
    // Each year row spans 12 slots: row 2 with month value 5 gives 29.
    return 12 * year + *month;
}

bool stepIntoNeighbourYear(const DocumentProperties &doc, YearPopups &popups)
{
    PopupRows &months = popups.Fundbook_MonthPopupMenu;
    PopupRows &years = popups.Fundbook_YearPopupMenu;
    const int chosen = months.chosen;
    // With a single row, first and last would be the same row.
    if (chosen < 0 || years.chosen < 0 || months.count() < 2)
        return false;
    const bool january = doc.MonthNumLookup.value(1, 1) == 1;
    // The calendar year a neighbour row names, as its last four characters.
    const auto yearText = [&](int step, int month) {
        // YearSearch is given the years popup with its present choice, so the texts must be
        // compared before years.chosen moves.
        return january ? years.rows.value(years.chosen + step)
                       : QString::number(FinYearMenu::YearSearch(doc, month, years));
    };
    const QString text = months.text();
    int step = 0;
    if (chosen == 0 && years.chosen > 0 && text.right(4) == yearText(-1, 12))
        step = -1;
    else if (chosen == months.count() - 1 && years.chosen < years.count() - 1
             && text.right(4) == yearText(1, 1))
        step = 1;
    if (step == 0)
        return false;
    // The month keeps its name in the rebuilt popup.
    months.chosen = -1;
    months.choose(doc.MonthList.value(step < 0 ? 12 : 1));
    years.chosen += step;
    FinYearMenu::AddMonths(doc, popups);
    return true;
}

} // namespace RegisterMonthPopup
