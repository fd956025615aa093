/*
 * Puts a test in front of a running program and reads its menus back as plain texts. The
 * constructor replaces the preferences and collects exit codes; other methods open documents or
 * write files into the test's folder. The two list methods run an enabling pass themselves, while
 * enabled() reports the state as it stands, so its callers need a pass beforehand.
 */
#include "DesktopFixture.h"

#include "core/prefs/PrefsSettings.h"
#include "ui/app/RecentItem.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

Desktop::Desktop()
{
    // Comes first, because the next setting is made on this new object.
    desktop.app().Prefs = desktop.makePreferences();
    // Documents open as their files hold them: the fixture document's
    // scheduled items would otherwise be filled in up to today.
    desktop.app().Prefs->FillInAutoItems = false;
    desktop.app().AboutBoxCompleted = true;
    desktop.setExitAction([this](int code) { exits << code; });
}

DocumentWindow *Desktop::newDocument()
{
    app().fileNewCommand();
    // The newest document is at the front of openWindows().
    auto *window = qobject_cast<DocumentWindow *>(app().openWindows().front());
    window->activateWindow();
    // ASSERT macros work only in functions returning void, so a failed wait is reported and the
    // window still returned.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    return window;
}

QString Desktop::budget(const QString &name)
{
    const QString path = files.filePath(name);
    TestFiles::write(path, "budget");
    return path;
}

QString Desktop::document(const QString &name)
{
    const QString path = files.filePath(name);
    TestFiles::write(path,
                     TestFiles::readAll(TestFiles::dataPath(QStringLiteral("app/Household.fdl"))));
    return path;
}

void Desktop::settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList Desktop::windowMenuItems()
{
    menus().EnableMenuItems();
    QStringList texts;
    const QList<QAction *> items = menus().menu(QStringLiteral("WindMenu"))->actions();
    for (const QAction *item : items) {
        // Document items have no object name, which tells them from the menu's fixed commands.
        if (item->objectName().isEmpty())
            texts << (item->isChecked() ? QStringLiteral("* ") : QString()) + item->text();
    }
    return texts;
}

QStringList Desktop::recentItems()
{
    menus().EnableMenuItems();
    QStringList texts;
    const QList<QAction *> items = menus().menu(QStringLiteral("FileOpenRecent"))->actions();
    for (const QAction *item : items) {
        // The cast drops the separator and the clear command.
        if (qobject_cast<const RecentItem *>(item) && item->isVisible())
            texts << item->text();
    }
    return texts;
}

bool Desktop::enabled(const char *name)
{
    return menus().item(QLatin1String(name))->isEnabled();
}
