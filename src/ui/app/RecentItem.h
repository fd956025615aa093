#pragma once

#include <QAction>
#include <QString>

// One file of the Open Recent submenu. Choosing it asks the application to
// open the file. While the file does not exist the item is hidden; it stays in
// the list and shows again once the file is back. Its item name stays empty.
class RecentItem final : public QAction
{
    Q_OBJECT

public:
    // text: the menu text (the file's name, or the longer form that tells two
    // files of one name apart).
    RecentItem(const QString &file, const QString &text, QObject *parent = nullptr);

    const QString File;

    void EnableMenu();
    void Action();
};
