#pragma once

#include "core/app/App.h"
#include "core/app/AppHost.h"
#include "ui/app/MenuBar1.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class HelpMenuItem;
class QWidget;

// The running program on the desktop: owns the application object (App) and
// the one menu bar, binds the application's menu handlers by item name, and
// answers what the application object asks of the desktop (windows, splash,
// version check, mail program, quit).
//
// Start-up: start() queues one turn of the event loop that hands over the
// launch requests (the files given on the command line, or a new document
// when there are none) and then raises App::Open; the requests arrive before
// the splash has closed, so they are held back until it has. Afterwards the
// program never runs on without a document window: when none is left (or none
// came up at start), it quits.
class DesktopApp final : public QObject, public AppHost
{
    Q_OBJECT

public:
    // preferencesFolder: where the preferences file lives; empty for the
    // program's configuration folder.
    explicit DesktopApp(QString preferencesFolder = QString(), QObject *parent = nullptr);
    ~DesktopApp() override;

    App &app() { return m_app; }
    MenuBar1 &menuBar() { return m_menuBar; }

    void start(const QStringList &files);
    // The launch requests and App::Open, at once (start() queues this).
    void runStartup(const QStringList &files);

    // The document windows this program made that are still there, oldest first.
    QList<QWidget *> documentWindows() const;
    HelpMenuItem *helpMenuItem() const { return m_helpItem; }

    // Stands in for the platform's quit (tests watch it here).
    void setQuitAction(std::function<void(int exitCode)> quit);
    // Stands in for the report dialog (tests).
    void setReportOffer(std::function<void(const QString &subject, const QString &body)> offer);

    // AppHost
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
    void bindMenuHandlers();
    void platformQuit(int exitCode);
    void documentWindowGone(QObject *window);
    void quitWhenNoDocumentWindow();

    const QString m_preferencesFolder;
    MenuBar1 m_menuBar;
    App m_app;
    QList<QPointer<QWidget>> m_windows;
    HelpMenuItem *m_helpItem = nullptr;
    bool m_startupDone = false;
    std::function<void(int)> m_quit;
    std::function<void(const QString &, const QString &)> m_offer;
};
