#pragma once

#include "core/document/SummaryParts.h"

#include <QList>

class Document;
struct EntryRecord;

// The yearly summary's and financial years' commands on a document: each
// works the summary engine (YearSummary, FinYearMenu) on the document's data,
// then marks the document changed and announces what changed, as the window
// and the walk expect of an operation.
namespace SummaryCommands {

// The financial years start in calendar month finYearStarts (1-12) from now
// on: the month tables, the years and the year popups rebuilt, the yearly
// summary recalculated for the moved months when there are entries (which
// marks the document changed), announced as a change of the financial years.
// False, and nothing happens, when they start in that month already.
bool changeFinancialYearStart(Document &doc, int finYearStarts);

// The whole summary rebuilt from the entries (YearSummary::CalcSummary); when
// it ran, the document is marked changed and the summary announced.
void recalculate(Document &doc, bool showProgress);

// The given entries' chosen parts added to the summary without emptying
// anything (YearSummary::CalcSummary_Select); when it ran, the document is
// marked changed and the summary announced.
void addEntries(Document &doc, bool showProgress, const QList<EntryRecord> &entries,
                SummaryParts parts);

} // namespace SummaryCommands
