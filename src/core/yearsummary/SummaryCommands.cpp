/*
 * Runs the summary operations on a document and tells it what changed. Recalculating and adding
 * entries mark the document changed when the engine returns true; a new start month rebuilds the
 * years first and then announces everything as one change.
 */
#include "core/yearsummary/SummaryCommands.h"

#include "core/document/Document.h"
#include "core/document/FinYearMenu.h"
#include "core/document/YearSummary.h"

#include <algorithm>
#include <optional>

namespace SummaryCommands {

namespace {

void summaryChanged(Document &doc)
{
    doc.markChanged({DocumentChange::YearlySummary, std::nullopt, {}, {}});
}

} // namespace

bool changeFinancialYearStart(Document &doc, int finYearStarts)
{
    // Months out of range are clamped: 0 becomes 1 and 15 becomes 12.
    const int start = std::clamp(finYearStarts, 1, 12);
    // With a month table of 12 items or fewer the years are generated even when the start month
    // matches.
    if (doc.MonthNumLookup.size() > 12 && FinYearMenu::startMonthOf(doc) == start)
        return false;
    doc.GenerateFinYear(start);
    doc.BuildFinYearMenu();
    DocumentChange::Parts parts = DocumentChange::FinancialYears;
    // Every entry's cells move to its month's new place; a document without
    // entries has only zero cells.
    bool entries = false;
    for (const int list : {0, 1, 2})
        entries = entries || !doc.entryList(list).isEmpty();
    // Runs after the years are regenerated, so that the entries are placed by the new start month.
    if (entries && YearSummary::CalcSummary(doc, true)) {
        doc.setUnsaved(true);
        parts |= DocumentChange::YearlySummary;
    }
    doc.announceChange({parts, std::nullopt, {}, {}});
    return true;
}

void recalculate(Document &doc, bool showProgress)
{
    if (YearSummary::CalcSummary(doc, showProgress))
        summaryChanged(doc);
}

void addEntries(Document &doc, bool showProgress, const QList<EntryRecord> &entries,
                SummaryParts parts)
{
    if (YearSummary::CalcSummary_Select(doc, showProgress, entries, parts))
        summaryChanged(doc);
}

} // namespace SummaryCommands
