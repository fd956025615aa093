#pragma once

#include <QString>

class Document;

// Where a group, category or payment name is used, and renaming it there: the
// name-usage search over the expense, income and bank-account entries and the
// scheduled items that the group, category and payment commands rely on:
// the document's field search (FindEngine::Find) run once over each list.
namespace NameSearch {

// Which lists a kind scans, always in this order: expenses, income, bank
// accounts, scheduled items. 1 to 4 one of them alone; 10 all four; 11, 12, 13 the expense, income
// or bank-account entries with the scheduled items; any other kind none.
//
// A record is a use when its field (3 category, 7 group, 8 payment; of a
// scheduled item the same data) equals value ignoring letter case, and, with
// a group, when its group equals that group ignoring letter case. A scheduled
// item carrying a total forward (frequency code 2 or 3) also uses the group
// it carries, and the category it carries from that group, wherever the item
// itself is filed. With kind 11, 12 or 13 a scheduled item's own category is
// a use only in items of that kind's type. With replaceAll every use gets replacement; with
// recordUndo each changed entry is recorded as an Undo_Entry and each changed
// scheduled item as an Undo_ScheduledEntry in the open undo group. Entries
// change in place and the yearly summary is left to the caller.
//
// The result: "1;" then the total and the counts of expenses, income, bank
// accounts and scheduled items, each followed by ";"; "-1;;;;" when nothing
// was used; "" after a failure, which is reported ("FindInAllArrays Method").
QString FindInAllArrays(Document &doc, int kind, const QString &value, int field,
                        const QString &replacement, bool replaceAll, bool recordUndo,
                        const QString &group);

// The English phrase of a result: "2 Expense, 1 Income entries and 1 Auto
// Item"; empty for "-1;;;;".
QString FindReturnMessage(const QString &result);

// Whether a result counts at least one use.
bool isUsed(const QString &result);

} // namespace NameSearch
