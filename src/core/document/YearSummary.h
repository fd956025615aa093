#pragma once

#include "core/base/FinancialYears.h"
#include "core/document/FinYearMenu.h"
#include "core/document/SummaryMoves.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

struct DocumentProperties;
struct EntryRecord;

// Keeps a document's yearly summary (the YrSum cells of its working database)
// in step with its entries. Totals are summed in fixed point, so adding and
// then removing an entry leaves every cell exactly as it was. A cell is found
// by its whole key; a move whose cell does not exist (a date outside the
// financial years, a name without summary rows) is skipped and the entry's
// other moves still happen. Cells are never added or removed here except by
// the full recalculation, which writes exactly one cell per category row,
// total line and payment for every month of every financial year.
namespace YearSummary {

// Moves the cells of one entry of list (0 expenses, 1 income, other numbers
// bank accounts): adds its amounts, or with add false takes them away, in
// one transaction. Returns the entry's calendar month and ",", or "0," when
// it has no date (nothing moves then).
QString CalcItemYrSummary(DocumentProperties &doc, const EntryRecord &entry, int list, bool add,
                          SummaryParts parts = {});

// Rebuilds the whole summary from the three lists: zero cells for every
// financial year of FinYearList, then every entry's moves, written in one
// transaction. True when it ran (the Document then marks itself changed).
bool CalcSummary(DocumentProperties &doc, bool showProgress);

// Adds the given entries' chosen parts to the summary without emptying
// anything (the merges call it after removing the cells that go); the list
// comes from each entry's tag ("EXP", "INC", "BANK"), other tags are
// skipped. True when it ran (the Document then marks itself changed).
bool CalcSummary_Select(DocumentProperties &doc, bool showProgress,
                        const QList<EntryRecord> &entries, SummaryParts parts);

// The financial years rebuilt to cover the entries unless they already do
// (popups refilled when given); years that follow the old ones get their
// cells from newYearCells when given, else zero cells. When the years now
// start earlier, every year index has moved and the whole summary is
// recalculated: true then, and the caller moves no cells.
bool yearsRebuilt(DocumentProperties &doc, YearPopups *popups, const QDate &today,
                  const FinYearMenu::NewYearCells &newYearCells = {});

// One entry has just been stored in list: the financial years are rebuilt
// (popups refilled when given) unless they already span the entries, and
// the entry's cells are added, or, when the years now start earlier and so
// every year index moved, the whole summary is recalculated. The
// single-entry step of adding, undoing and redoing.
void entryAdded(DocumentProperties &doc, YearPopups *popups, const EntryRecord &entry, int list,
                const QDate &today);
// One entry is about to leave list: its cells are taken away.
void entryRemoved(DocumentProperties &doc, const EntryRecord &entry, int list);
// Entries have just left their lists: the financial years shrink to the
// span of those left (see yearsRebuilt), so that a document holds cells and
// view states only for the years its entries span, as a reopened one does,
// and undoing an entry that added a year takes the year back.
void entriesLeft(DocumentProperties &doc, YearPopups *popups, const QDate &today);

// The same for many entries at once (an import and its undo), the list of
// each taken from its tag; the cells of all of them move in one transaction,
// each cell once (YearSummaryBatch.cpp).
void entriesAdded(DocumentProperties &doc, YearPopups *popups, const QList<EntryRecord> &entries,
                  const QDate &today);
// The same for entries given block by block, block(k) for k below blocks, so
// that the records of one block live at a time.
void entriesAdded(DocumentProperties &doc, YearPopups *popups, qsizetype blocks,
                  const std::function<QList<EntryRecord>(qsizetype)> &block, const QDate &today);
void entriesRemoved(DocumentProperties &doc, const QList<EntryRecord> &entries);
// Entries changed in place (a rename, a merge, their undo): before.at(i)
// became after.at(i). Only the cells whose totals differ move, so the cost
// follows what changed (a payment merge moves the payment rows, not the
// categories'). The financial years are not looked at: the dates stay.
void entriesReplaced(DocumentProperties &doc, const QList<EntryRecord> &before,
                     const QList<EntryRecord> &after);

// The list number of a tag ("EXP" 0, "INC" 1, "BANK" 2, letter case
// ignored), -1 for any other.
int listOfTag(const QString &tag);

// The document's financial years as numbers, for placing entries.
FinancialYears::Span spanOf(const DocumentProperties &doc);

} // namespace YearSummary
