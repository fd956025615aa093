#pragma once

#include "core/search/FindCall.h"

#include <QString>

class Document;
class EntryList;
class FindSelection;

// The one engine behind every search and replacement in a document's lists:
// it walks one list from call.start, tests one field of each line (scheduled
// items carrying a total forward also by the group or category they carry),
// and at a hit selects the line through selection (a window's grids),
// replaces the field, or counts. Its position between calls lives in the
// document's FindLoopOnce and FindEntryMonth (the row of the line within its
// register month, counted in list order) and in the number the result hands
// back.
//
// The result: "1;" + (hit index + 1) + ";;" for a selected hit without
// replacing, or the hit of replaceOne; "1;EOL;;" when a plain search with
// start differing from end came to its end; else "1;" + the count of hits or
// replacements + ";;". "" when the call was refused or failed (reported,
// "Find Method"); what it replaced before a failure stays.
//
// Replacements go through the document's operations with the yearly summary
// left as it is (an item changes no total; the name commands move the
// summary themselves). A line the replacement would not change is counted
// but neither rewritten nor recorded. A wrapping scan takes each line at most
// once per call, so a replacement that still matches is not taken again.
namespace FindEngine {

QString Find(Document &doc, const FindCall &call, FindSelection *selection = nullptr);

// Whether the line at index of call.list is a hit of call (false outside the
// list), as a scan would take it; nothing is selected or changed.
bool isHit(Document &doc, const FindCall &call, qsizetype index);

// Whether replacement can stand in that field of that list: a scheduled item
// holds no ";", and an entry's names (any field but the item) hold no ",".
bool replacementFits(ListKind list, int field, const QString &replacement);

// The row of the entry at index within its calendar month, counted from 1 in
// list order: the position the find state keeps (FindEntryMonth).
int rowInMonth(const EntryList &entries, qsizetype index);

} // namespace FindEngine
