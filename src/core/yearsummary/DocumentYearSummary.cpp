// Document's financial-year, date-lookup and yearly-summary operations, and
// the summary's part of completing a loaded file; the work is done in this
// folder's namespaces, on the document's data.
#include "core/base/FinancialYears.h"
#include "core/document/DateLookups.h"
#include "core/document/Document.h"
#include "core/document/FLK_Query.h"
#include "core/document/FinYearMenu.h"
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

bool Document::changeFinYearStart(int finYearStarts)
{
    const int start = std::clamp(finYearStarts, 1, 12);
    if (MonthNumLookup.size() > 12 && FinYearMenu::startMonthOf(*this) == start)
        return false;
    GenerateFinYear(start);
    BuildFinYearMenu();
    DocumentChange::Parts parts = DocumentChange::FinancialYears;
    // Every entry's cells move to its month's new place; a document without
    // entries has only zero cells.
    bool entries = false;
    for (const int list : {0, 1, 2})
        entries = entries || !entryList(list).isEmpty();
    if (entries && YearSummary::CalcSummary(*this, true)) {
        setUnsaved(true);
        parts |= DocumentChange::YearlySummary;
    }
    emit changed({parts, std::nullopt, {}, {}});
    return true;
}

void Document::PopYearMenu(PopupRows &popup) const
{
    FinYearMenu::PopYearMenu(*this, popup);
}

void Document::AddMonths()
{
    FinYearMenu::AddMonths(*this, popups);
}

int Document::YearSearch(int month, const PopupRows &popup) const
{
    return FinYearMenu::YearSearch(*this, month, popup);
}

int Document::FindYrSumIndex(int month, int year, const PopupRows &popup) const
{
    return FinYearMenu::FindYrSumIndex(*this, month, year, popup);
}

qsizetype Document::LocateDate(const QDate &date, const EntryList &list) const
{
    return DateLookups::LocateDate(date, list, QDate::currentDate());
}

qsizetype Document::FindMonthStart(const QString &type, int month, int year) const
{
    return DateLookups::FindMonthStart(*this, type, month, year, QDate::currentDate());
}

QDate Document::GetFirstDate() const
{
    return DateLookups::GetFirstDate(*this, QDate::currentDate());
}

QDate Document::GetLastDate() const
{
    return DateLookups::GetLastDate(*this, QDate::currentDate());
}

QString Document::CalcItemYrSummary(const EntryRecord &entry, int list, bool add,
                                    SummaryParts parts)
{
    return YearSummary::CalcItemYrSummary(*this, entry, list, add, parts);
}

void Document::CalcSummary(bool showProgress)
{
    if (!YearSummary::CalcSummary(*this, showProgress))
        return;
    setUnsaved(true);
    emit changed({DocumentChange::YearlySummary, std::nullopt, {}, {}});
}

void Document::CalcSummary_Select(bool showProgress, const QList<EntryRecord> &entries,
                                  SummaryParts parts)
{
    if (!YearSummary::CalcSummary_Select(*this, showProgress, entries, parts))
        return;
    setUnsaved(true);
    emit changed({DocumentChange::YearlySummary, std::nullopt, {}, {}});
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
        FLK_Query::Temp_InsertBalances(staged.db->database());
    return recalculate || version.isBelow(1, 8);
}
