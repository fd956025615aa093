/*
 * Rebuilds a document's list of financial years from its entry dates and carries everything
 * indexed by year or month along with it. BuildFinYearMenu notes the old years, writes the new
 * list, then shifts or resizes the view states, adds or removes cells, and last refills the
 * popups. The start month comes from MonthNumLookup, so GenerateFinYear has to run before a build
 * that is to use a new start month. The month popup depends on the year chosen in the register's
 * year popup, so that one is settled first.
 */
#include "core/document/FinYearMenu.h"

#include "core/base/FinancialYears.h"
#include "core/document/DateLookups.h"
#include "core/document/DocumentProperties.h"
#include "core/document/WorkingQueries.h"

namespace FinYearMenu {

namespace {

bool noEntries(const DocumentProperties &doc)
{
    return doc.ArrExpenses.isEmpty() && doc.ArrIncome.isEmpty() && doc.ArrBank.isEmpty();
}

void resizeStates(DocumentProperties &doc, qsizetype size)
{
    for (QStringList *states :
         {&doc.Selection_Expenses, &doc.Selection_Income, &doc.Selection_BankAccount})
        states->resize(size);
}

void lengthenStates(DocumentProperties &doc, qsizetype size)
{
    // Unlike resizeStates this never cuts, so entries beyond the wanted size survive.
    for (QStringList *states :
         {&doc.Selection_Expenses, &doc.Selection_Income, &doc.Selection_BankAccount}) {
        if (states->size() < size)
            states->resize(size);
    }
}

} // namespace

int startMonthOf(const DocumentProperties &doc)
{
    // Position 1 is the first month of the financial year; a lookup without it reads as January.
    return doc.MonthNumLookup.value(1, 1);
}

void GenerateFinYear(DocumentProperties &doc, int finYearStarts)
{
    // The names are derived from the lookup, so it is set first. A start month of 0 becomes 1, and
    // 13 becomes 12.
    doc.MonthNumLookup = FinancialYears::monthNumbers(std::clamp(finYearStarts, 1, 12));
    doc.MonthList = FinancialYears::monthNames(doc.MonthNumLookup);
}

bool coversEntries(const DocumentProperties &doc, const QDate &today)
{
    if (doc.FinYearList.isEmpty() || noEntries(doc))
        return false;
    // The list runs without gaps, so its two ends decide it.
    const QStringView list(doc.FinYearList);
    // With a single label there is no comma: left(-1) and mid(0) then both give the whole list, so
    // both dates are compared with that one label.
    const int start = startMonthOf(doc);
    return FinancialYears::labelOf(DateLookups::GetFirstDate(doc, today), start)
        == list.left(list.indexOf(u','))
        && FinancialYears::labelOf(DateLookups::GetLastDate(doc, today), start)
        == list.mid(list.lastIndexOf(u',') + 1);
}

void BuildFinYearMenu(DocumentProperties &doc, YearPopups *popups, const QDate &today,
                      ViewStates states, const NewYearCells &newYearCells)
{
    const int start = startMonthOf(doc);
    // The old month count and labels are read here because both are overwritten below, and the
    // shifts and cell ranges are measured against them.
    const int oldMonths = doc.TotalMonths;
    const QStringList oldLabels = FinancialYears::labels(doc.FinYearList);
    const bool empty = noEntries(doc);
    QDate first = today;
    QDate previousStart = today;
    if (empty) {
        doc.FinYearList = FinancialYears::labelOf(today, start);
    } else {
        if (!oldLabels.isEmpty()) {
            // The first four characters of a label are its starting year. If they give no valid
            // date, previousStart stays today.
            const QDate oldStart(oldLabels.first().left(4).toInt(), start, 1);
            if (oldStart.isValid())
                previousStart = oldStart;
        }
        first = DateLookups::GetFirstDate(doc, today);
        doc.FinYearList =
            FinancialYears::listFor(first, DateLookups::GetLastDate(doc, today), start);
    }
    const int years = int(FinancialYears::labels(doc.FinYearList).size());
    doc.TotalMonths = 12 * years;

    const bool putInFront = first < previousStart && doc.TotalMonths > 12 && !oldLabels.isEmpty();
    if (states == ViewStates::AsLoaded) {
        lengthenStates(doc, doc.TotalMonths + 1);
        // The file's own rows stand for its years; any year without them gets
        // its zero cells (only missing cells are added).
        if (doc.db)
            WorkingQueries::addEmptyYears(doc.db->database(), 0, years - 1);
    } else if (putInFront) {
        // Every kept state moves with its year; the summary's year indexes
        // are renumbered by the full recalculation the caller runs.
        const int shift = 12
            * (FinancialYears::firstYearOf(previousStart.month(), previousStart.year(), start)
               - FinancialYears::firstYearOf(first.month(), first.year(), start));
        // Index 0 belongs to no month, so the new entries go in at 1, and an empty list first gets
        // an entry 0 to make that index valid. If the old years began on 1 April 2023 and the
        // first entry is now 10 May 2021, shift is 12 * (2023 - 2021) = 24, and the state at index
        // 1 moves to 25.
        for (QStringList *list :
             {&doc.Selection_Expenses, &doc.Selection_Income, &doc.Selection_BankAccount}) {
            if (list->isEmpty())
                list->append(QString());
            list->insert(1, shift, QString());
        }
        resizeStates(doc, doc.TotalMonths + 1);
    } else {
        if (!empty && !oldLabels.isEmpty() && previousStart < first) {
            // Years dropped in front: every kept state moves back with its year.
            const int shift = 12
                * (FinancialYears::firstYearOf(first.month(), first.year(), start)
                   - FinancialYears::firstYearOf(previousStart.month(), previousStart.year(),
                                                 start));
            // previousStart < first also holds when the first entry merely falls later in the same
            // financial year; shift is then 0 and nothing is removed. Entry 0 is kept, and the
            // clamps keep the removal inside lists that are empty or shorter than shift.
            for (QStringList *list :
                 {&doc.Selection_Expenses, &doc.Selection_Income, &doc.Selection_BankAccount})
                list->remove(
                    std::min<qsizetype>(1, list->size()),
                    std::clamp<qsizetype>(shift, 0, std::max<qsizetype>(0, list->size() - 1)));
        }
        resizeStates(doc, doc.TotalMonths + 1);
        // Year indexes start at 0, so going from 2 years to 4 asks for cells of years 2 to 3.
        // Going from 4 to 2 removes those from index 2 on.
        if (newYearCells && oldMonths / 12 < years)
            newYearCells(oldMonths / 12, years - 1);
        else if (doc.db)
            WorkingQueries::addEmptyYears(doc.db->database(), oldMonths / 12, years - 1);
        if (doc.db && years < oldMonths / 12)
            WorkingQueries::removeYearsFrom(doc.db->database(), years);
    }

    if (!popups)
        return;
    popups->YearChangeAllowed = false;
    PopYearMenu(doc, popups->YrSum_YearPopupMenu);
    PopYearMenu(doc, popups->Fundbook_YearPopupMenu);
    PopYearMenu(doc, popups->Graph_YearPopupMenu);
    // The year must be chosen before AddMonths, which reads it. With entries present the month
    // popup is not refilled here.
    if (empty) {
        popups->Fundbook_YearPopupMenu.chosen = 0;
        AddMonths(doc, *popups);
        popups->Fundbook_MonthPopupMenu.choose(
            doc.MonthList.value(FinancialYears::monthPosition(today.month(), start)));
    }
    popups->YearChangeAllowed = true;
}

void PopYearMenu(const DocumentProperties &doc, PopupRows &popup)
{
    // The label is remembered, not the row, because years put in front or dropped there move it to
    // another row.
    const QString shown = popup.text();
    popup.rows = FinancialYears::shownLabels(doc.FinYearList, startMonthOf(doc));
    if (!popup.choose(shown))
        popup.chosen = popup.rows.isEmpty() ? -1 : 0;
}

void AddMonths(const DocumentProperties &doc, YearPopups &popups)
{
    PopupRows &months = popups.Fundbook_MonthPopupMenu;
    const PopupRows &years = popups.Fundbook_YearPopupMenu;
    const QString shown = months.text();
    const bool january = startMonthOf(doc) == 1;
    const int y = years.chosen;
    months.rows.clear();
    months.chosen = -1;
    if (y > 0) {
        // YearSearch looks up December of the chosen year, not the month named. For April 2023 to
        // March 2024 the row above is March 2023, and December of the chosen year also falls in
        // 2023. With a January start December belongs to the chosen year itself, so the
        // neighbouring row gives the year instead.
        months.rows.append(
            doc.MonthList.value(12) + u' '
            + (january ? years.rows.value(y - 1) : QString::number(YearSearch(doc, 12, years))));
        months.rows.append(PopupRows::separator());
    }
    const int firstMonthRow = months.count();
    for (int k = 1; k <= 12; ++k) {
        const QString name = doc.MonthList.value(k);
        // Only the twelve plain names are compared, so a shown neighbour row such as "March 2023"
        // matches none and leaves chosen at -1.
        if (months.chosen < 0 && !shown.isEmpty() && name.compare(shown, Qt::CaseInsensitive) == 0)
            months.chosen = firstMonthRow + k - 1;
        months.rows.append(name);
    }
    if (y >= 0 && y < years.count() - 1) {
        months.rows.append(PopupRows::separator());
        // The mirror of the top row: the month after March 2024 is April 2024, and January of the
        // chosen year falls in 2024 too.
        months.rows.append(
            doc.MonthList.value(1) + u' '
            + (january ? years.rows.value(y + 1) : QString::number(YearSearch(doc, 1, years))));
    }
}

int YearSearch(const DocumentProperties &doc, int month, const PopupRows &popup)
{
    return FinancialYears::yearSearch(doc.FinYearList, startMonthOf(doc), month, popup.chosen);
}

int FindYrSumIndex(const DocumentProperties &doc, int month, int year, const PopupRows &popup)
{
    return FinancialYears::findYrSumIndex(doc.FinYearList, startMonthOf(doc), month, year,
                                          popup.count());
}

} // namespace FinYearMenu
