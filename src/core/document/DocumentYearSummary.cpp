// Document's financial years and the yearly summary's part of its entry
// changes and of completing a loaded file: the invariants of its data, kept
// by the summary engine (FinYearMenu, YearSummary) with today's date and this
// document's popups.
#include "core/base/FinancialYears.h"
#include "core/document/DateLookups.h"
#include "core/document/Document.h"
#include "core/document/FinYearMenu.h"
#include "core/document/WorkingQueries.h"
#include "core/document/YearSummary.h"

#include <algorithm>

void Document::GenerateFinYear(int finYearStarts)
{
    FinYearMenu::GenerateFinYear(*this, finYearStarts);
}

void Document::BuildFinYearMenu()
{
    FinYearMenu::BuildFinYearMenu(*this, &popups, QDate::currentDate());
}

int Document::summaryYears() const
{
    return std::max<int>(1, int(FinancialYears::labels(FinYearList).size()));
}

void Document::addToYearSummary(const EntryRecord &entry, int list)
{
    YearSummary::entryAdded(*this, &popups, entry, list, QDate::currentDate());
}

void Document::removeFromYearSummary(const EntryRecord &entry, int list)
{
    YearSummary::entryRemoved(*this, entry, list);
}

void Document::yearSummaryEntriesLeft()
{
    YearSummary::entriesLeft(*this, &popups, QDate::currentDate());
}

bool Document::needsRecalculation(const DocumentProperties &staged, const FileVersion &version,
                                  const DocumentSettings &settings, int summaryYears)
{
    const bool hasEntries =
        !staged.ArrExpenses.isEmpty() || !staged.ArrIncome.isEmpty() || !staged.ArrBank.isEmpty();
    // Files before 1.2 summed their summary otherwise. A summary of fewer
    // years than the entries span (entries in front of its first year) holds
    // totals under the wrong years and none for the others. Lines kept unread
    // are still counted in the file's summary.
    const auto entryYears = [&] {
        const QDate today = QDate::currentDate();
        return FinancialYears::labels(
                   FinancialYears::listFor(DateLookups::GetFirstDate(staged, today),
                                           DateLookups::GetLastDate(staged, today),
                                           std::clamp(settings.FinYearStarts, 1, 12)))
            .size();
    };
    // Lines kept unread among the entries (or where a cut file ended) may
    // be entries the file's summary counts.
    const bool unreadEntries =
        std::any_of(staged.UnreadLines.cbegin(), staged.UnreadLines.cend(),
                    [](const UnreadLine &line) { return line.mayBeEntry(); });
    return version.isBelow(1, 2) || unreadEntries || (hasEntries && summaryYears < entryYears());
}

bool Document::completeLoaded(DocumentProperties &staged, const FileVersion &version,
                              const DocumentSettings &settings, bool recalculate)
{
    if (recalculate) {
        FinYearMenu::GenerateFinYear(staged, settings.FinYearStarts);
        FinYearMenu::BuildFinYearMenu(staged, nullptr, QDate::currentDate(),
                                      FinYearMenu::ViewStates::AsLoaded);
        YearSummary::CalcSummary(staged, version.isBelow(1, 2)); // reports its own failure
    }
    if (version.isBelow(1, 8))
        WorkingQueries::addTotalBalances(staged.db->database());
    return recalculate || version.isBelow(1, 8);
}
