#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class PrefsClass;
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
    virtual std::unique_ptr<PrefsClass> makePreferences() = 0;

    // Menu items by item name.
    virtual void setMenuItemVisible(const QString &name, bool visible) = 0;
    virtual void setMenuItemText(const QString &name, const QString &text) = 0;
    // Appends the help item to the Help menu; an empty path gives a disabled item.
    virtual void appendHelpMenuItem(const QString &helpFile) = 0;
    // Rebuilds the Open Recent submenu from App::OpenRecentItems.
    virtual void popOpenRecentMenu() = 0;

    // Shows the splash modally and returns once it has closed; requests to
    // open or make documents may arrive while it is up.
    virtual void showSplash() = 0;
    // Starts the background check for a newer version; nothing waits for it.
    virtual void startVersionCheck() = 0;

    // A new, empty document window, shown, with the shared menu bar.
    virtual QObject *makeDocumentWindow() = 0;
    // Sets the window up as a fresh untitled document (title from App::UntitledNum).
    virtual void initDocument(QObject *window) = 0;
    // Opens a document file in a new window, once start-up is past the splash.
    virtual void openDocument(const QString &file) = 0;

    // The platform's quit: closes every window (each may refuse) and ends the
    // event loop with this exit code.
    virtual void quit(int exitCode) = 0;
    // Hands an encoded URL to the desktop; false when nothing took it.
    virtual bool openUrl(const QByteArray &encodedUrl) = 0;
    // Shows the report so that the user can copy it (no mail address is set,
    // or no mail program took the message).
    virtual void offerErrorReport(const QString &subject, const QString &body) = 0;
};
