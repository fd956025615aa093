/*
 * Maintains the most-recent-first list behind name completion, and names the preference key and
 * row type it is stored under.
 */
#include "core/entryeditor/RecentNames.h"

namespace RecentNames {

QStringList used(QStringList names, const QString &name)
{
    if (name.size() > kLongest)
        return names;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0) {
            names.removeAt(i);
            break;
        }
    }
    // Makes room before the prepend: a full list of 100 is cut to 99 and ends at 100 again.
    while (names.size() > kMost - 1)
        names.removeLast();
    names.prepend(name);
    return names;
}

QString key()
{
    return QStringLiteral("Autocomplete List");
}

QString rowType()
{
    return QStringLiteral("String");
}

} // namespace RecentNames
