/*
 * Ties a menu action to one file path: triggering it passes the path to the running application,
 * and EnableMenu looks at the disk again on each call.
 */
#include "ui/app/RecentItem.h"

#include "core/app/App.h"

#include <QFileInfo>

RecentItem::RecentItem(const QString &file, const QString &text, QObject *parent)
    : QAction(text, parent), File(file)
{
    setMenuRole(QAction::NoRole);
    connect(this, &QAction::triggered, this, &RecentItem::Action);
}

void RecentItem::EnableMenu()
{
    const bool exists = QFileInfo::exists(File);
    setVisible(exists);
    setEnabled(exists);
}

void RecentItem::Action()
{
    if (App *app = App::instance())
        app->OpenDocument(File);
}
