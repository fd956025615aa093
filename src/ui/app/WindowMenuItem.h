#pragma once

#include <QAction>
#include <QPointer>

class DocumentWindowBase;

// One open document at the end of the Window menu: its window's title, and
// choosing it brings the window to the front (a minimized one is restored).
// Its item name (objectName) stays empty, which tells it from the menu's own
// items when the menu is rebuilt.
class WindowMenuItem final : public QAction
{
    Q_OBJECT

public:
    explicit WindowMenuItem(DocumentWindowBase *window, QObject *parent = nullptr);

    QPointer<QWidget> mWindow;
    QPointer<DocumentWindowBase> DocRef;

    // Gone window: the item takes itself out of its menu. Otherwise it shows
    // the window's current title and is enabled.
    void EnableMenu();
    void Action();
};
