#pragma once

#include "core/groups/SummaryPosition.h"

#include <QString>

class Document;

// The commands that add, rename, delete and merge groups, categories and
// payments from the Yearly Summary tab and the Edit menu. Each asks the user
// through the prompter (the name dialog, the alerts), records what it does in
// one undo group named after the command, keeps the working
// database, the entries, the scheduled items and the yearly summary in step,
// and marks the document changed; the window refills what the document's
// changed signal names. Cancel changes nothing and opens no undo group.
// Failures are reported with the command's name and severity 1 (the user may
// go on); what a failing step would have changed in the working database is
// taken back.
//
// Each answers the group the summary's group popup should show afterwards
// (the renamed group, a merge's target), or an empty text to keep the one
// shown.
namespace GroupCommands {

// Add: a category to the shown group (or every group), or in the payment view
// a payment.
QString EntryAdd_YrSum(Document &doc, const SummaryPosition &at);
QString EntryAdd_Group(Document &doc, const SummaryPosition &at);

// Rename the category or payment of the row, or (a "Group" row) the shown
// group. A name that exists already is merged into when the user chooses
// Merge; an unchanged name changes nothing.
QString EntryEdit_YrSum(Document &doc, const SummaryPosition &at);
QString EntryEdit_Group(Document &doc, const SummaryPosition &at);

// Delete a name that nothing uses; a name in use is refused with an alert
// that offers the merge.
QString EntryDelete_YrSum(Document &doc, const SummaryPosition &at);
QString EntryDelete_Group(Document &doc, const SummaryPosition &at);

// Merges: from folded into to (an empty to: the user chooses). A category
// merge works within group and the type of typeIndex (0 expenses, 1 income,
// 2 bank accounts).
QString EntryEdit_GroupMerge(Document &doc, const SummaryPosition &at, const QString &from,
                             const QString &to);
QString EntryEdit_CategoryMerge(Document &doc, const SummaryPosition &at, const QString &from,
                                const QString &to, int typeIndex, const QString &group);
QString EntryEdit_PaymentMerge(Document &doc, const SummaryPosition &at, const QString &from,
                               const QString &to);

} // namespace GroupCommands
