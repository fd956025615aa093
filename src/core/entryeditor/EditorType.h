#pragma once

#include <QString>
#include <QStringList>

// The three lists an entry can belong to, as the editor's type popup offers
// them (rows 0 expenses, 1 income, 2 bank accounts) and as results carry them.
namespace EditorType {

// The popup's rows: the localised list labels.
QStringList rows();
// An entry result's type word, the working database's category type:
// "Expenses", "Income", "Accounts" (bank and no row alike give "Accounts";
// ListKinds::categoryType).
QString entryWord(int row);
// A scheduled item's stored type: the English list label ("Expenses",
// "Income", "Bank Account") whatever the user's language, so a document
// reads the same in every language (ScheduledRecord::storedType). The two
// words differ for bank accounts on purpose: each is read where it is kept.
QString storedWord(int row);

} // namespace EditorType
