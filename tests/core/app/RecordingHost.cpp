/*
 * Plays the desktop for tests of the application object, turning its requests into text lines in
 * log and giving back answers the test has set beforehand. Requests pass through record(), which
 * is also where a test can make a call throw, so the log keeps the order in which things were
 * asked. Document windows are plain objects held in windows until the host is destroyed, while
 * front keeps the stacking order separately. Some calls read or inform the App singleton, so that
 * object must exist before a document is initialised, loaded or closed.
 */
#include "RecordingHost.h"

#include "core/app/App.h"
#include "core/prefs/PrefsSettings.h"

namespace {

// The cast is unchecked: the pointer must be one that makeDocumentWindow() handed out, as any
// other QObject would be read as a FakeWindow it isn't.
FakeWindow *fake(QObject *window)
{
    return static_cast<FakeWindow *>(window);
}

// Null gives "none", so a log line or menu entry can be built without a check at the caller.
QString nameOf(const QObject *window)
{
    return window ? window->objectName() : QStringLiteral("none");
}

} // namespace

// The match is case-sensitive and keeps log order; "setMenuItem" finds the visibility, text and
// enabled lines together.
QStringList RecordingHost::calls(const QString &prefix) const
{
    QStringList found;
    for (const QString &line : log) {
        if (line.startsWith(prefix))
            found.append(line);
    }
    return found;
}

// Looks up the current name, which changes over a window's life: "window 1" when made, then
// "document 1" or the file name. Closed windows are still found, and of two with the same name the
// older wins.
FakeWindow *RecordingHost::window(const QString &name) const
{
    for (const auto &made : windows) {
        if (made->objectName() == name)
            return made.get();
    }
    return nullptr;
}

QList<FakeWindow *> RecordingHost::openWindows() const
{
    QList<FakeWindow *> open;
    for (const auto &made : windows) {
        if (!made->closed)
            open.append(made.get());
    }
    return open;
}

// The line goes in before failOn runs, so a call that throws still shows in the log, while
// whatever its caller does after record() is skipped.
void RecordingHost::record(const QString &line)
{
    log.append(line);
    if (failOn)
        failOn(line);
}

void RecordingHost::toFront(QObject *window)
{
    // Taking out the old entry first keeps a window from standing in the list twice.
    front.removeIf([window](const QPointer<QObject> &entry) { return entry == window; });
    front.prepend(window);
}

std::unique_ptr<PrefsSettings> RecordingHost::makePreferences()
{
    record(QStringLiteral("makePreferences"));
    auto prefs = std::make_unique<PrefsSettings>(preferencesFolder.path());
    if (preferencesAsStored)
        return prefs;
    prefs->DefaultFile = startupFile;
    prefs->CheckVersionOnStartup = checkVersionOnStartup;
    prefs->OpenRecentItems = storedRecentItems;
    return prefs;
}

void RecordingHost::setMenuItemVisible(const QString &name, bool visible)
{
    record(QStringLiteral("setMenuItemVisible %1 %2")
               .arg(name, visible ? QStringLiteral("true") : QStringLiteral("false")));
}

void RecordingHost::setMenuItemText(const QString &name, const QString &text)
{
    record(QStringLiteral("setMenuItemText %1 %2").arg(name, text));
}

void RecordingHost::setMenuItemEnabled(const QString &name, bool enabled)
{
    record(QStringLiteral("setMenuItemEnabled %1 %2")
               .arg(name, enabled ? QStringLiteral("true") : QStringLiteral("false")));
}

void RecordingHost::appendHelpMenuItem(const QString &helpFile)
{
    record(QStringLiteral("appendHelpMenuItem ") + helpFile);
}

void RecordingHost::popOpenRecentMenu()
{
    record(QStringLiteral("popOpenRecentMenu"));
}

void RecordingHost::popWindowsMenu(const QList<QObject *> &windowList, QObject *checked)
{
    // The menu is filled before the call is recorded, so a failOn hook already sees the new items.
    windowsMenu.clear();
    for (const QObject *window : windowList)
        windowsMenu.append(nameOf(window));
    checkedInWindowsMenu = checked ? nameOf(checked) : QString();
    record(QStringLiteral("popWindowsMenu"));
}

bool RecordingHost::showSplash()
{
    record(QStringLiteral("showSplash"));
    if (duringSplash)
        duringSplash();
    // Appended directly, so failOn isn't run for it. Calls made by duringSplash stand between
    // "showSplash" and this line, which lets a test tell them from later ones.
    log.append(QStringLiteral("splash closed"));
    return splashSetUp;
}

void RecordingHost::startVersionCheck()
{
    record(QStringLiteral("startVersionCheck"));
}

QObject *RecordingHost::makeDocumentWindow()
{
    record(QStringLiteral("makeDocumentWindow"));
    // Each window is held by pointer, so its address stays valid when the vector grows. The number
    // is taken after the push, making the first one "window 1"; the window joins front once it is
    // initialised, loaded or shown.
    windows.push_back(std::make_unique<FakeWindow>());
    windows.back()->setObjectName(QStringLiteral("window %1").arg(windows.size()));
    return windows.back().get();
}

void RecordingHost::initDocument(QObject *window)
{
    record(QStringLiteral("initDocument %1").arg(App::instance()->UntitledNum));
    window->setObjectName(QStringLiteral("document %1").arg(App::instance()->UntitledNum));
    toFront(window);
}

QString RecordingHost::chooseDocumentFile(QObject *)
{
    record(QStringLiteral("chooseDocumentFile"));
    return chosenFile;
}

bool RecordingHost::loadDocument(QObject *window, const QString &file)
{
    // Sampled before record(), so the value is kept even when failOn throws for this load.
    loadingFlagDuringLoad = App::instance()->LoadingAFile;
    record(QStringLiteral("loadDocument ") + file);
    // A failed load leaves the window's name, file and place in front as they were, though the
    // attempt is in the log.
    if (filesFailingToLoad.contains(file))
        return false;
    fake(window)->file = file;
    window->setObjectName(file.section(QLatin1Char('/'), -1));
    toFront(window);
    return true;
}

void RecordingHost::closeDocumentWindow(QObject *window)
{
    // Recorded ahead of the checks, so a refused or repeated close is logged too.
    record(QStringLiteral("closeDocumentWindow ") + nameOf(window));
    FakeWindow *closing = fake(window);
    if (closing->closed || closing->refusesClose)
        return;
    // Set before App is told, so openWindows() no longer lists the window during that call and a
    // nested close returns early. The object itself lives on, which keeps pointers to it valid.
    closing->closed = true;
    App::instance()->DocumentWindowClosed(window);
    front.removeIf([window](const QPointer<QObject> &entry) { return entry == window; });
}

QString RecordingHost::documentFile(QObject *window) const
{
    return fake(window)->file;
}

bool RecordingHost::documentUnsaved(QObject *window) const
{
    return fake(window)->unsaved;
}

QList<QObject *> RecordingHost::programWindows() const
{
    QList<QObject *> list;
    for (const QPointer<QObject> &entry : front) {
        // A QPointer turns null when its object is destroyed, so such entries are passed over.
        if (entry)
            list.append(entry.data());
    }
    return list;
}

bool RecordingHost::isWindowCollapsed(QObject *window) const
{
    return fake(window)->collapsed;
}

bool RecordingHost::isWindowCollapsible(QObject *window) const
{
    return fake(window)->collapsible;
}

void RecordingHost::collapseWindow(QObject *window)
{
    record(QStringLiteral("collapseWindow ") + nameOf(window));
    fake(window)->collapsed = true;
    // The platform brings the next window forward: the collapsed one goes back.
    front.removeIf([window](const QPointer<QObject> &entry) { return entry == window; });
    front.append(window);
}

void RecordingHost::showWindow(QObject *window)
{
    record(QStringLiteral("showWindow ") + nameOf(window));
    toFront(window);
}

void RecordingHost::zoomWindow(QObject *window)
{
    record(QStringLiteral("zoomWindow ") + nameOf(window));
}

void RecordingHost::showAboutBox()
{
    record(QStringLiteral("showAboutBox"));
}

void RecordingHost::updateDocPrefs()
{
    record(QStringLiteral("updateDocPrefs"));
}

void RecordingHost::quit(int exitCode)
{
    record(QStringLiteral("quit %1").arg(exitCode));
}

bool RecordingHost::openUrl(const QByteArray &encodedUrl)
{
    // The address is kept here and left out of the log line; it is stored first so that it
    // survives a throw from failOn.
    lastUrl = encodedUrl;
    record(QStringLiteral("openUrl"));
    return mailProgramTakesUrl;
}

void RecordingHost::offerErrorReport(const QString &subject, const QString &body)
{
    lastOfferedBody = body;
    record(QStringLiteral("offerErrorReport ") + subject);
}
