#pragma once

#include <QString>
#include <QStringList>

// The item names used last, as the preferences keep them under "Autocomplete
// List": most recent first, at most kMost names, no two equal ignoring case.
namespace RecentNames {

inline constexpr qsizetype kMost = 100;
// A longer name is no completion: no row of the name popup shows it, and the
// popup would measure it whole each time it opens.
inline constexpr qsizetype kLongest = 16384;

// The list with name moved (or put) at the front: the first name equal to it
// ignoring case is dropped, and the oldest one when the list would grow past
// kMost. A name longer than kLongest leaves the list as it was.
QStringList used(QStringList names, const QString &name);

// Where and how the preferences keep the list.
QString key(); // "Autocomplete List"
QString rowType(); // "String"
inline constexpr double kVersion = 1.5;

} // namespace RecentNames
