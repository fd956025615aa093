#include "RecordingHost.h"

#include "core/app/App.h"
#include "core/prefs/PrefsClass.h"

QStringList RecordingHost::calls(const QString &prefix) const
{
    QStringList found;
    for (const QString &line : log) {
        if (line.startsWith(prefix))
            found.append(line);
    }
    return found;
}

void RecordingHost::record(const QString &line)
{
    log.append(line);
    if (failOn)
        failOn(line);
}

std::unique_ptr<PrefsClass> RecordingHost::makePreferences()
{
    record(QStringLiteral("makePreferences"));
    auto prefs = std::make_unique<PrefsClass>(preferencesFolder.path());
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

void RecordingHost::appendHelpMenuItem(const QString &helpFile)
{
    record(QStringLiteral("appendHelpMenuItem ") + helpFile);
}

void RecordingHost::popOpenRecentMenu()
{
    record(QStringLiteral("popOpenRecentMenu"));
}

void RecordingHost::showSplash()
{
    record(QStringLiteral("showSplash"));
    if (duringSplash)
        duringSplash();
    log.append(QStringLiteral("splash closed"));
}

void RecordingHost::startVersionCheck()
{
    record(QStringLiteral("startVersionCheck"));
}

QObject *RecordingHost::makeDocumentWindow()
{
    record(QStringLiteral("makeDocumentWindow"));
    windows.push_back(std::make_unique<QObject>());
    return windows.back().get();
}

void RecordingHost::initDocument(QObject *window)
{
    record(QStringLiteral("initDocument %1").arg(App::instance()->UntitledNum));
    window->setObjectName(QStringLiteral("document %1").arg(App::instance()->UntitledNum));
}

void RecordingHost::openDocument(const QString &file)
{
    record(QStringLiteral("openDocument ") + file);
}

void RecordingHost::quit(int exitCode)
{
    record(QStringLiteral("quit %1").arg(exitCode));
}

bool RecordingHost::openUrl(const QByteArray &encodedUrl)
{
    lastUrl = encodedUrl;
    record(QStringLiteral("openUrl"));
    return mailProgramTakesUrl;
}

void RecordingHost::offerErrorReport(const QString &subject, const QString &body)
{
    lastOfferedBody = body;
    record(QStringLiteral("offerErrorReport ") + subject);
}
