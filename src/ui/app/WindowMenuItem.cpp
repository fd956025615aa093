/*
 * Keeps a checkable menu action tied to one document window, refreshing its title or withdrawing
 * it, and bringing the window forward when chosen. Both guarded pointers turn null once the window
 * is destroyed, so each method tests its own before use.
 */
#include "ui/app/WindowMenuItem.h"

#include "ui/app/DocumentWindowBase.h"

#include <QMenu>

namespace {

// The title as the menu should show it: "&" is no mnemonic mark here.
QString itemText(const DocumentWindowBase *window)
{
    return window->Title().replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

WindowMenuItem::WindowMenuItem(DocumentWindowBase *window, QObject *parent)
    : QAction(parent), mWindow(window), DocRef(window)
{
    setCheckable(true);
    setMenuRole(QAction::NoRole);
    if (window != nullptr)
        setText(itemText(window));
    connect(this, &QAction::triggered, this, &WindowMenuItem::Action);
}

void WindowMenuItem::EnableMenu()
{
    if (DocRef.isNull()) {
        // This list is a copy, so removing the action does not disturb the loop.
        const QList<QObject *> menus = associatedObjects();
        for (QObject *object : menus) {
            if (auto *menu = qobject_cast<QMenu *>(object))
                menu->removeAction(this);
        }
        return;
    }
    setText(itemText(DocRef));
    setEnabled(true);
}

void WindowMenuItem::Action()
{
    if (mWindow.isNull())
        return;
    // show alone would leave a minimized window minimized.
    if (mWindow->isMinimized())
        mWindow->showNormal();
    mWindow->show();
    mWindow->raise();
    mWindow->activateWindow();
}
