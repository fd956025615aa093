#pragma once

#include "TestFiles.h"

#include "ui/app/DesktopApp.h"

#include <QList>
#include <QString>
#include <QStringList>

class DocumentWindow;

// The program past its start-up, without the splash: preferences of its own,
// no document yet. Its quit closes the windows but does not end the test's
// event loop (the exit codes are kept instead).
struct Desktop
{
    TempFolder preferences;
    DesktopApp desktop {preferences.path()};
    QList<int> exits;
    TempFolder files;

    Desktop();

    App &app() { return desktop.app(); }
    ProgramMenus &menus() { return desktop.menuBar(); }

    // File > New; the new window is made the active one.
    DocumentWindow *newDocument();
    // A file of that (relative) name in the test's folder, holding text only.
    QString budget(const QString &name);
    // A copy of the fixture document under that (relative) name.
    QString document(const QString &name);

    // Closed windows are deleted only when the event loop gets its turn.
    static void settle();

    // The Window menu's document items after an enabling pass, top to
    // bottom; "* " marks the checked one.
    QStringList windowMenuItems();
    // The shown items of the Open Recent submenu after an enabling pass.
    QStringList recentItems();
    bool enabled(const char *name);
};
