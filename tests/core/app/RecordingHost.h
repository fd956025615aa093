#pragma once

#include "core/app/AppHost.h"

#include "TestFiles.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// Stands in for the desktop: records what the application object asks of it,
// in order, one line per call ("showSplash", "openDocument /a.fdl", "quit 0"),
// makes plain objects as document windows and lets a test act while the
// splash is up or make a call fail.
class RecordingHost final : public AppHost
{
public:
    QStringList log;

    // Preferences the application object gets at Open.
    QString startupFile;
    bool checkVersionOnStartup = true;
    QStringList storedRecentItems;

    std::function<void()> duringSplash;
    std::function<void(const QString &call)> failOn; // may throw for a call
    bool mailProgramTakesUrl = true;
    QByteArray lastUrl;
    QString lastOfferedBody;

    std::vector<std::unique_ptr<QObject>> windows;
    TempFolder preferencesFolder; // a preferences file of this host's own

    // Log lines that start with prefix.
    QStringList calls(const QString &prefix) const;
    qsizetype indexOf(const QString &line) const { return log.indexOf(line); }

    std::unique_ptr<PrefsClass> makePreferences() override;
    void setMenuItemVisible(const QString &name, bool visible) override;
    void setMenuItemText(const QString &name, const QString &text) override;
    void appendHelpMenuItem(const QString &helpFile) override;
    void popOpenRecentMenu() override;
    void showSplash() override;
    void startVersionCheck() override;
    QObject *makeDocumentWindow() override;
    void initDocument(QObject *window) override;
    void openDocument(const QString &file) override;
    void quit(int exitCode) override;
    bool openUrl(const QByteArray &encodedUrl) override;
    void offerErrorReport(const QString &subject, const QString &body) override;

private:
    void record(const QString &line);
};
