#pragma once

#include <QString>
#include <QStringList>

// The rules of the Open Recent list (App::OpenRecentItems): absolute paths,
// the most recent first, each path once, at most kMaxItems; and the texts its
// menu shows. Pure list work, so the rules are checked without a menu.
class OpenRecentList
{
public:
    static constexpr qsizetype kMaxItems = 10;

    // The list after the file was opened or saved: the file (made absolute)
    // first, any entry with the same path taken out, the oldest dropped beyond
    // kMaxItems. An empty file leaves the list as it is.
    static QStringList pushed(const QStringList &items, const QString &file);
    // One menu text per entry, in the list's order: the file's display name,
    // or ".../" + its folder's name + "/" + its name when another entry has
    // the same display name (then every entry of that name gets the long form).
    static QStringList menuTexts(const QStringList &items);
};
