#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class PrefsSettings;
class QObject;

// What the application object asks of the desktop it runs on: the menu bar,
// the windows, the splash and version check, the mail program and the quit.
// The ui answers with real windows; tests answer by recording the calls, so
// start-up and quitting can be checked without a display.
class AppHost
{
public:
    virtual ~AppHost() = default;

    // Makes the preferences object, which reads the preferences file.
    virtual std::unique_ptr<PrefsSettings> makePreferences() = 0;

    // Menu items by item name.
    virtual void setMenuItemVisible(const QString &name, bool visible) = 0;
    virtual void setMenuItemText(const QString &name, const QString &text) = 0;
    virtual void setMenuItemEnabled(const QString &name, bool enabled) = 0;
    // Appends the help item to the Help menu; an empty path gives a disabled item.
    virtual void appendHelpMenuItem(const QString &helpFile) = 0;
    // Rebuilds the Open Recent submenu from App::OpenRecentItems.
    virtual void popOpenRecentMenu() = 0;
    // Rebuilds the document items at the end of the Window menu: one per
    // window in the given order, only the checked one (if any) marked.
    virtual void popWindowsMenu(const QList<QObject *> &windows, QObject *checked) = 0;

    // Shows the splash modally and returns once it has closed; requests to
    // open or make documents may arrive while it is up. False when the splash
    // could not be set up (reported as a serious error).
    virtual bool showSplash() = 0;
    // Starts the background check for a newer version; nothing waits for it.
    virtual void startVersionCheck() = 0;

    // ---- Document windows ----
    // A new document window with the shared menu bar, not shown yet.
    virtual QObject *makeDocumentWindow() = 0;
    // Sets the window up as a fresh untitled document (title from
    // App::UntitledNum) and shows it.
    virtual void initDocument(QObject *window) = 0;
    // The open dialog of the window, offering document files only; an empty
    // text when the user cancelled.
    virtual QString chooseDocumentFile(QObject *window) = 0;
    // Loads the file into the window (set up afresh) and shows it. False when
    // the load did not complete; the loader has reported why.
    virtual bool loadDocument(QObject *window, const QString &file) = 0;
    // Closes the window. Its close check runs and, when it lets the window
    // close, takes the window out of App::WindowMenuItems.
    virtual void closeDocumentWindow(QObject *window) = 0;
    // The document's file (empty while untitled) and its unsaved flag.
    virtual QString documentFile(QObject *window) const = 0;
    virtual bool documentUnsaved(QObject *window) const = 0;

    // ---- The program's windows (documents, dialogs, the About box) ----
    // Every shown window of the program, the front one first.
    virtual QList<QObject *> programWindows() const = 0;
    virtual bool isWindowCollapsed(QObject *window) const = 0;
    virtual bool isWindowCollapsible(QObject *window) const = 0;
    virtual void collapseWindow(QObject *window) = 0;
    // Brings the window to the front (a collapsed one stays collapsed).
    virtual void showWindow(QObject *window) = 0;
    // The Zoom command on a document window: to the large state, or back to
    // the bounds it had before.
    virtual void zoomWindow(QObject *window) = 0;

    // ---- Commands that show their own windows ----
    virtual void showAboutBox() = 0;
    // The Preferences dialog; when the user confirms it, the new settings go
    // to every open document.
    virtual void updateDocPrefs() = 0;

    // The platform's quit: closes every window (each may refuse) and ends the
    // event loop with this exit code.
    virtual void quit(int exitCode) = 0;
    // Hands an encoded URL to the desktop; false when nothing took it.
    virtual bool openUrl(const QByteArray &encodedUrl) = 0;
    // Shows the report so that the user can copy it (no mail address is set,
    // or no mail program took the message).
    virtual void offerErrorReport(const QString &subject, const QString &body) = 0;
};
