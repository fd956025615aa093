#pragma once

#include "core/app/AppHost.h"

#include "TestFiles.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// A document window as the recording host keeps it: what the application
// reads of it and what the platform would know.
class FakeWindow final : public QObject
{
public:
    QString file; // empty while untitled
    bool unsaved = false;
    bool collapsed = false;
    bool collapsible = true;
    bool closed = false;
    bool refusesClose = false; // its close check stops the close
};

// Stands in for the desktop: records what the application object asks of it,
// in order, one line per call ("showSplash", "loadDocument /a.fdl", "quit 0"),
// makes FakeWindows as document windows (a close runs the close check's
// bookkeeping: the window leaves App::WindowMenuItems), keeps the program's
// windows front to back, and lets a test act while the splash is up or make
// a call fail.
class RecordingHost final : public AppHost
{
public:
    QStringList log;

    // Preferences the application object gets at Open.
    QString startupFile;
    bool checkVersionOnStartup = true;
    QStringList storedRecentItems;

    // The preferences as the file holds them, not the three fields above.
    bool preferencesAsStored = false;

    std::function<void()> duringSplash;
    bool splashSetUp = true; // false: the splash reports that it could not be set up
    std::function<void(const QString &call)> failOn; // may throw for a call
    bool mailProgramTakesUrl = true;
    QByteArray lastUrl;
    QString lastOfferedBody;

    QString chosenFile; // the open dialog's answer; empty: cancelled
    QStringList filesFailingToLoad;
    bool loadingFlagDuringLoad = false; // App::LoadingAFile as the last load saw it

    std::vector<std::unique_ptr<FakeWindow>> windows; // every window made, oldest first
    QList<QPointer<QObject>> front; // the program's shown windows, front to back
    QStringList windowsMenu; // the Window menu's document items, top to bottom
    QString checkedInWindowsMenu;

    TempFolder preferencesFolder; // a preferences file of this host's own

    // Log lines that start with prefix.
    QStringList calls(const QString &prefix) const;
    qsizetype indexOf(const QString &line) const { return log.indexOf(line); }
    FakeWindow *window(const QString &name) const;
    // Windows not closed, oldest first.
    QList<FakeWindow *> openWindows() const;

    std::unique_ptr<PrefsSettings> makePreferences() override;
    void setMenuItemVisible(const QString &name, bool visible) override;
    void setMenuItemText(const QString &name, const QString &text) override;
    void setMenuItemEnabled(const QString &name, bool enabled) override;
    void appendHelpMenuItem(const QString &helpFile) override;
    void popOpenRecentMenu() override;
    void popWindowsMenu(const QList<QObject *> &windows, QObject *checked) override;
    bool showSplash() override;
    void startVersionCheck() override;
    QObject *makeDocumentWindow() override;
    void initDocument(QObject *window) override;
    QString chooseDocumentFile(QObject *window) override;
    bool loadDocument(QObject *window, const QString &file) override;
    void closeDocumentWindow(QObject *window) override;
    QString documentFile(QObject *window) const override;
    bool documentUnsaved(QObject *window) const override;
    QList<QObject *> programWindows() const override;
    bool isWindowCollapsed(QObject *window) const override;
    bool isWindowCollapsible(QObject *window) const override;
    void collapseWindow(QObject *window) override;
    void showWindow(QObject *window) override;
    void zoomWindow(QObject *window) override;
    void showAboutBox() override;
    void updateDocPrefs() override;
    void quit(int exitCode) override;
    bool openUrl(const QByteArray &encodedUrl) override;
    void offerErrorReport(const QString &subject, const QString &body) override;

private:
    void record(const QString &line);
    void toFront(QObject *window);
};
