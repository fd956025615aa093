/*
 * Keeps the recent files as a plain list of paths and derives the menu texts from it, leaving the
 * caller's list unchanged.
 */
#include "core/app/OpenRecentList.h"

#include "core/document/DocumentNames.h"

#include <QDir>
#include <QFileInfo>

QStringList OpenRecentList::pushed(const QStringList &items, const QString &file)
{
    if (file.isEmpty())
        return items;
    const QString path = DocumentNames::absolutePath(file);
    QStringList pushed = items;
    // Taking the path out before prepending it moves a reopened file to the front instead of
    // listing it twice; the match is on the exact absolute text.
    pushed.removeAll(path);
    pushed.prepend(path);
    while (pushed.size() > kMaxItems)
        pushed.removeLast();
    return pushed;
}

QStringList OpenRecentList::menuTexts(const QStringList &items)
{
    QStringList names;
    names.reserve(items.size());
    for (const QString &item : items)
        names.append(DocumentNames::displayName(item));

    QStringList texts;
    texts.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        // The count includes the entry itself, so only 2 or more means a clash: two files named
        // Books in folders 2022 and 2023 become ".../2022/Books" and ".../2023/Books".
        if (names.count(names.at(i)) > 1) {
            const QString folder = QFileInfo(items.at(i)).dir().dirName();
            texts.append(QStringLiteral(".../") + folder + QLatin1Char('/') + names.at(i));
        } else {
            texts.append(names.at(i));
        }
    }
    return texts;
}
