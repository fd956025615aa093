#pragma once

#include <QDate>

class Document;
class QObject;
struct DocumentSettings;

// Filling in a document's scheduled items: the items due over a range of days
// become entries, through the document's operations and with their undo.
namespace ScheduledFillIn {

// Fills in the scheduled items due on every day from `from` to `to`, both
// included, days in ascending order and within a day the items in list
// order: each becomes an entry of the list its type ("Expenses", "Income",
// "Bank Account", or their labels in the user's language) names, dated that
// day, with source code "1". All entries of a run are one undo group ("Fill
// In Scheduled Entry"), opened at the first entry: a run that fills in
// nothing records nothing and leaves the unsaved mark alone. An item whose
// schedule cannot be read ("InsertItems_Decipher Method") or whose type names
// no list ("InsertAutoItems Method") is skipped, reported only the first time
// a run meets it while the document is open. With confirm each entry is first
// shown in the entry editor (over window), which may change or decline it; a
// confirmed entry is stored like an added one (task "Add Entry (Expenses)",
// no source code) in the run's group. Only the days a budget holds
// (BudgetDates) are filled in; when the range reaches past them an alert says
// the other days were left out. Stop in a confirm window ends the run: the
// day and the item on screen become a stop (FillInStopped, saved with the
// document), and every later run whose end reaches that day offers that item
// and those after it there, first when the day lies before its range; a run
// that stores an entry records what it changed of the stops in its group. A
// range that ends before it starts offers only those. Returns the number of
// entries filled in.
int fillIn(Document &doc, const QDate &from, const QDate &to, bool confirm = false,
           QObject *window = nullptr);

// Tools > Fill In Scheduled Entry...: the date-range dialog, proposing the
// day after the last entry to the last day of the last financial year, then
// the fill-in of the chosen range. False when the user cancels. When the last
// entry is on the last day a budget holds, there is no range to propose: an
// alert says nothing is left (false), unless a stop left items to offer,
// which are offered with confirmation.
bool chooseRangeAndFillIn(Document &doc, QObject *window = nullptr);

// Whether a stopped fill-in left items to offer on a day up to `day`.
bool hasStopsUpTo(const Document &doc, const QDate &day);

// The fill-in an open runs once the document has taken its file over, when
// settings ask for it: the financial years for settings first (the fill-in
// moves the summary by year), then the items due from the day after the last
// entry to today, confirmed when settings say so. Given to Document::LoadFile
// and readDocument, so that its undo group is the opened document's first
// and its questions come before what the open tells.
void atOpen(Document &doc, const DocumentSettings &settings);

} // namespace ScheduledFillIn
