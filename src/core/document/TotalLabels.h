#pragma once

#include <QString>
#include <QStringList>

// The five total lines every group carries and the built-in group "Totals".
// Each total line has one stored name, the fixed English text kept in records
// that the document file stores, and one shown label, the text in the user's
// language under which the working database and every list hold it. This is
// the one table of them; the working database, the document file and the
// conversions of Document all go through it, so the two forms always map to
// each other, in this order, whatever the language.
namespace TotalLabels {

constexpr int kCount = 5;
// Before version 1.8 a document file numbered four total lines per group (no
// Total Balance).
constexpr int kCountBefore18 = 4;

// The stored name of the built-in group, in the working database and in files.
QString totalsGroup();

// Stored name of total line i (0 Total Expenses, 1 Total Income, 2 Total Bank
// Accounts, 3 Total Taxes, 4 Total Balance); its position is also its sort
// priority in the working database.
QString storedName(int i);
// The shown label of total line i, read afresh from the texts at every call.
QString shownLabel(int i);
QStringList shownLabels();
QString shownTotalsGroup();

// The index of the total line whose shown label (or stored name) equals text,
// letter case ignored; -1 when none.
int indexOfShown(const QString &text);
int indexOfStored(const QString &text);

} // namespace TotalLabels
