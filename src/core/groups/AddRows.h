#pragma once

#include <QString>

// The rows at the foot of a group, category or payment popup that ask for a
// new name through the group, category and payment dialog: the Edit menu's
// add texts without their "&". The entry editor and the import options offer
// them.
namespace AddRows {

QString group();
QString category();
QString payment();
// Whether text is one of the three, letter case ignored.
bool isAddRow(const QString &text);

} // namespace AddRows
