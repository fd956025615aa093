// Document's financial-year, date-lookup and yearly-summary operations; the
// work is done in this folder's namespaces, on the document's data.
#include "core/document/Document.h"
#include "core/yearsummary/DateLookups.h"
#include "core/yearsummary/YearSummary.h"

void Document::GenerateFinYear(int finYearStarts)
{
    FinYearMenu::GenerateFinYear(*this, finYearStarts);
}

void Document::BuildFinYearMenu()
{
    FinYearMenu::BuildFinYearMenu(*this, &popups, QDate::currentDate());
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

qsizetype Document::LocateDate(const QString &date, const EntryList &list) const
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
