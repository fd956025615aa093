#pragma once

#include "core/app/App.h"
#include "core/app/AppHost.h"
#include "core/document/StagedFile.h"
#include "ui/app/ProgramMenus.h"
#include "ui/app/WindowOrder.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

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
// the splash has closed, so they are held back until it has. While the splash
// is up, the file its close opens first is read ahead (Document::stageFile),
// so the window only has to show it. Afterwards the
// program never runs on without a document: when no open document is left (or
// none came up at start), it quits.
//
// The quit closes the program's windows front to back; each document window's
// close check may stop it. Document windows are DocumentWindows; the
// program's window order is learnt by WindowOrder.
class DesktopApp final : public QObject, public AppHost
{
    Q_OBJECT

public:
    // preferencesFolder: where the preferences file lives; empty for the
    // program's configuration folder.
    explicit DesktopApp(QString preferencesFolder = QString(), QObject *parent = nullptr);
    ~DesktopApp() override;

    App &app() { return m_app; }
    ProgramMenus &menuBar() { return m_menuBar; }

    void start(const QStringList &files);
    // The launch requests and App::Open, at once (start() queues this).
    void runStartup(const QStringList &files);
    // What a launch hands over: its files, or the new-document request when
    // it named none. Also the files a later launch passes to this program.
    void openHandedOver(const QStringList &files);
    // What a later launch hands over, opened from the event loop once no
    // command or long operation is under way (OperationGate).
    void receiveHandOver(const QStringList &files);

    // The document windows this program made that are shown, oldest first.
    QList<QWidget *> documentWindows() const;
    HelpMenuItem *helpMenuItem() const { return m_helpItem; }

    // Stands in for the platform's quit (tests watch it here).
    void setQuitAction(std::function<void(int exitCode)> quit);
    // Stands in for ending the event loop at the end of the platform's quit,
    // after the windows have closed (tests).
    void setExitAction(std::function<void(int exitCode)> exit);
    // Every shown window of the program, the front one first.
    QList<QWidget *> windowsFrontToBack() const { return m_order.frontToBack(); }
    // Stands in for the splash (tests); its result is the splash's Setup's.
    void setSplash(std::function<bool()> splash);
    // Stands in for the report dialog (tests).
    void setReportOffer(std::function<void(const QString &subject, const QString &body)> offer);
    // How long the splash is up before the held-back file is read ahead: long
    // enough for the splash to be drawn first.
    static constexpr int kStagingDelayMs = 100;

    // AppHost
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

signals:
    // The splash's read-ahead has run: the held-back file is staged, or there
    // was none, or it could not be read (its load reports that).
    void startUpFileStaged();

private:
    void bindMenuHandlers();
    void platformQuit(int exitCode);
    void documentWindowGone(QObject *window);
    void quitWhenNoDocumentWindow();
    void stageHeldBackFile();

    const QString m_preferencesFolder;
    WindowOrder m_order;
    ProgramMenus m_menuBar;
    App m_app;
    QList<QPointer<QWidget>> m_windows;
    HelpMenuItem *m_helpItem = nullptr;
    bool m_startupDone = false;
    std::function<void(int)> m_quit;
    std::function<void(int)> m_exit;
    std::function<void(const QString &, const QString &)> m_offer;
    std::function<bool()> m_splash;
    std::unique_ptr<StagedFile> m_staged;
};
