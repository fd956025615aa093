/*
 * Joins the application object to Qt: menu choices go in through handlers bound by item name, and
 * the application's requests come back as calls on menus, windows, splash and quit. Start-up runs
 * from the event loop: requests are handed over, App::Open runs, and only then may the lack of a
 * document end the program. Document windows delete themselves on close, and their destruction
 * leads back to the check that quits. Windows travel as QObject pointers and are cast where they
 * are used, so null or an object of the wrong kind is passed over. A file read ahead during the
 * splash waits in m_staged for one load.
 */
#include "ui/app/DesktopApp.h"

#include "core/app/OpenRecentList.h"
#include "core/app/PrefsUpdate.h"
#include "core/base/CommonHelpers.h"
#include "core/base/Pictures.h"
#include "core/document/Document.h"
#include "core/platform/OperationGate.h"
#include "core/prefs/PrefsSettings.h"
#include "ui/about/AboutBox.h"
#include "ui/about/CheckVersion.h"
#include "ui/app/ErrorReportDialog.h"
#include "ui/app/HelpMenuItem.h"
#include "ui/app/RecentItem.h"
#include "ui/app/WindowMenuItem.h"
#include "ui/app/WindowUtils.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace {

// A menu shows "&" as a mnemonic mark; a file's name shows as it is.
QString menuText(QString text)
{
    // A file named "R&D.txt" becomes "R&&D.txt" here and reads "R&D.txt" in the menu.
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

DocumentWindowBase *documentWindow(QObject *window)
{
    return qobject_cast<DocumentWindowBase *>(window);
}

} // namespace

// m_menuBar is declared before m_app, so it is ready when the application object receives this
// host, and it is destroyed after it.
DesktopApp::DesktopApp(QString preferencesFolder, QObject *parent)
    : QObject(parent), m_preferencesFolder(std::move(preferencesFolder)), m_app(*this)
{
    // Closing the splash or an alert before the first document window exists
    // must not end the program; the rule below decides when it ends.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    m_menuBar.setQuitAction([this] { quit(0); });
    bindMenuHandlers();
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { m_app.Close(); });
}

DesktopApp::~DesktopApp()
{
    // Windows still open when the program ends go with it, without the
    // closing rules of a running program.
    const QList<QPointer<QWidget>> windows = std::exchange(m_windows, {});
    // Disconnecting first keeps destroyed() from reaching documentWindowGone, which could call
    // quit in the middle of the teardown. The entries are QPointers, so a window that went along
    // with an earlier one is skipped.
    for (const QPointer<QWidget> &window : windows) {
        if (window) {
            disconnect(window, nullptr, this, nullptr);
            delete window.data();
        }
    }
}

void DesktopApp::bindMenuHandlers()
{
    // The handler is a member function pointer that is called on m_app when the item is chosen;
    // its bool result goes back to the menu bar.
    const auto bind = [this](const char *name, bool (App::*handler)()) {
        m_menuBar.bindApplicationHandler(QLatin1String(name),
                                         [this, handler] { return (m_app.*handler)(); });
    };
    bind("AppleAboutMenu", &App::appleAboutCommand);
    bind("FileNewMenu", &App::fileNewCommand);
    bind("FileOpenMenu", &App::fileOpenCommand);
    bind("EditPrefsMenu", &App::editPrefsCommand);
    bind("OpenRecentClearMenu", &App::openRecentClearCommand);
    bind("FileQuitMenu", &App::fileQuitCommand);
    bind("WindowZoomMenu", &App::windowZoomCommand);
    bind("WindowMinimizeMenu", &App::windowMinimizeCommand);
    bind("WindowBringAllMenu", &App::windowBringAllCommand);
    connect(&m_menuBar, &ProgramMenus::enablingPass, this, [this] { m_app.EnableMenuItems(); });
    // Comes last, when the handlers are bound and enablingPass is connected to the application
    // object.
    m_menuBar.EnableMenuItems();
}

void DesktopApp::start(const QStringList &files)
{
    // The list is captured by value because the lambda runs after start() has returned. With this
    // object as the context, the call is dropped if the object is destroyed first.
    QTimer::singleShot(0, this, [this, files] { runStartup(files); });
}

void DesktopApp::runStartup(const QStringList &files)
{
    openHandedOver(files);
    m_app.Open();
    m_staged.reset(); // not opened after all
    // While this is false, quitWhenNoDocumentWindow does nothing, so a window closed during
    // start-up cannot end the program. The call below makes the check that was held off until now.
    m_startupDone = true;
    quitWhenNoDocumentWindow();
}

void DesktopApp::openHandedOver(const QStringList &files)
{
    // The files named on the command line, or else the request for a new document.
    if (files.isEmpty()) {
        m_app.NewDocument(App::NewDocumentRequest::Launch);
    } else {
        for (const QString &file : files)
            m_app.OpenDocument(QFileInfo(file).absoluteFilePath());
    }
}

void DesktopApp::receiveHandOver(const QStringList &files)
{
    // The files are copied into the lambda, since the gate may run it after this call has
    // returned.
    OperationGate::whenFree(this, [this, files] { openHandedOver(files); });
}

QList<QWidget *> DesktopApp::documentWindows() const
{
    QList<QWidget *> windows;
    // A window that makeDocumentWindow has created but initDocument has not yet shown is left out,
    // as is an entry that has gone null.
    for (const QPointer<QWidget> &window : m_windows) {
        if (window && window->isVisible())
            windows.append(window);
    }
    return windows;
}

void DesktopApp::setQuitAction(std::function<void(int)> quit)
{
    m_quit = std::move(quit);
}

void DesktopApp::setExitAction(std::function<void(int)> exit)
{
    m_exit = std::move(exit);
}

void DesktopApp::setSplash(std::function<bool()> splash)
{
    m_splash = std::move(splash);
}

void DesktopApp::setReportOffer(std::function<void(const QString &, const QString &)> offer)
{
    m_offer = std::move(offer);
}

// ---- AppHost ----

std::unique_ptr<PrefsSettings> DesktopApp::makePreferences()
{
    return m_preferencesFolder.isEmpty() ? std::make_unique<PrefsSettings>()
                                         : std::make_unique<PrefsSettings>(m_preferencesFolder);
}

void DesktopApp::setMenuItemVisible(const QString &name, bool visible)
{
    if (QAction *action = m_menuBar.item(name))
        action->setVisible(visible);
}

void DesktopApp::setMenuItemText(const QString &name, const QString &text)
{
    if (QAction *action = m_menuBar.item(name))
        action->setText(text);
}

void DesktopApp::setMenuItemEnabled(const QString &name, bool enabled)
{
    if (QAction *action = m_menuBar.item(name))
        action->setEnabled(enabled);
}

void DesktopApp::appendHelpMenuItem(const QString &helpFile)
{
    QMenu *help = m_menuBar.menu(QStringLiteral("HelpMenu"));
    // A second call replaces the item instead of adding another. Deleting the old QAction takes it
    // out of the menu and ends its enablingPass connection; on the first call the pointer is null
    // and delete does nothing.
    delete m_helpItem;
    m_helpItem = new HelpMenuItem(helpFile, help);
    help->addAction(m_helpItem);
    connect(&m_menuBar, &ProgramMenus::enablingPass, m_helpItem, &HelpMenuItem::EnableMenu);
    m_helpItem->EnableMenu();
}

void DesktopApp::popOpenRecentMenu()
{
    QMenu *submenu = m_menuBar.menu(QStringLiteral("FileOpenRecent"));
    const QList<QAction *> items = submenu->actions();
    for (QAction *item : items) {
        const QString name = item->objectName();
        if (name != QLatin1String("OpenRecentClearMenu")
            && name != QLatin1String("OpenRecentSep")) {
            submenu->removeAction(item);
            // Later: the item may be the one whose choice is running now.
            item->deleteLater();
        }
    }
    // After the removal this is the first fixed entry, and inserting each file before it keeps the
    // list's order: files A and B give A, B, then the fixed entries. With no entry left, value(0)
    // is null and insertAction appends.
    QAction *const first = submenu->actions().value(0);
    const QStringList files = m_app.OpenRecentItems;
    const QStringList texts = OpenRecentList::menuTexts(files);
    for (qsizetype i = 0; i < files.size(); ++i) {
        auto *item = new RecentItem(files.at(i), menuText(texts.at(i)), submenu);
        submenu->insertAction(first, item);
        connect(&m_menuBar, &ProgramMenus::enablingPass, item, &RecentItem::EnableMenu);
        item->EnableMenu();
    }
}

void DesktopApp::popWindowsMenu(const QList<QObject *> &windows, QObject *checked)
{
    QMenu *menu = m_menuBar.menu(QStringLiteral("WindMenu"));
    const QList<QAction *> items = menu->actions();
    for (QAction *item : items) {
        // Window entries are told apart by having no object name, so a fixed item of this menu
        // needs a name to survive the rebuild.
        if (item->objectName().isEmpty()) {
            menu->removeAction(item);
            item->deleteLater();
        }
    }
    for (QObject *window : windows) {
        DocumentWindowBase *document = documentWindow(window);
        if (document == nullptr)
            continue;
        auto *item = new WindowMenuItem(document, menu);
        item->setChecked(window == checked);
        menu->addAction(item);
    }
}

bool DesktopApp::showSplash()
{
    const AboutBox::Pictures pictures {::Pictures::AppIcon(), ::Pictures::SplashScreen(),
                                       ::Pictures::AboutBadge()};
    // Fires inside the splash's own event loop.
    QTimer staging;
    staging.setSingleShot(true);
    connect(&staging, &QTimer::timeout, this, &DesktopApp::stageHeldBackFile);
    // The timer lives on the stack, so a splash closed before the delay of 100 ms has passed takes
    // it away unfired; nothing is staged then, and the first load is given a null staged file.
    staging.start(kStagingDelayMs);
    return m_splash ? m_splash() : AboutBox::Setup(AboutBox::SplashMode, pictures);
}

void DesktopApp::stageHeldBackFile()
{
    const QString file = m_app.firstHeldBackFile();
    if (!file.isEmpty())
        m_staged = Document::stageFile(file, m_app.documentSettings());
    emit startUpFileStaged();
}

void DesktopApp::startVersionCheck()
{
    // The application object has asked the preferences already.
    CheckVersion::startIfAllowed(true, this);
}

QObject *DesktopApp::makeDocumentWindow()
{
    auto *window = new DocumentWindow;
    // An accepted close deletes the window later, from the event loop. The destroyed() connection
    // below then tidies m_windows and checks whether the program should end.
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &QObject::destroyed, this, &DesktopApp::documentWindowGone);
    m_windows.append(window);
    return window;
}

void DesktopApp::initDocument(QObject *window)
{
    if (auto *document = qobject_cast<DocumentWindow *>(window)) {
        document->InitDocument();
        document->show();
    }
}

QString DesktopApp::chooseDocumentFile(QObject *window)
{
    auto *document = qobject_cast<DocumentWindow *>(window);
    return document ? document->OpenDoc() : QString();
}

bool DesktopApp::loadDocument(QObject *window, const QString &file)
{
    auto *document = qobject_cast<DocumentWindow *>(window);
    if (document == nullptr)
        return false;
    // Its fill-in may ask: what arrives meanwhile waits for the load's end.
    const OperationGate::Scope loading;
    // A close asked for during the load is put off by this scope. Scopes end in reverse order, so
    // when this one hands a waiting close to the gate, the loading scope above is still in force
    // and the close comes after the load.
    const DocumentWindowBase::CommandScope ownLoad(*document);
    // The staged file goes with the first load after the splash, which takes
    // it only when it is that file's.
    return document->LoadFile(file, false, std::exchange(m_staged, nullptr));
}

void DesktopApp::closeDocumentWindow(QObject *window)
{
    // The window may refuse to close, and callers do not learn of it here because the result of
    // close() is dropped.
    if (auto *widget = qobject_cast<QWidget *>(window))
        widget->close();
}

QString DesktopApp::documentFile(QObject *window) const
{
    const DocumentWindowBase *document = documentWindow(window);
    return document ? document->file() : QString();
}

bool DesktopApp::documentUnsaved(QObject *window) const
{
    const DocumentWindowBase *document = documentWindow(window);
    return document != nullptr && document->unsaved();
}

QList<QObject *> DesktopApp::programWindows() const
{
    QList<QObject *> windows;
    const QList<QWidget *> ordered = m_order.frontToBack();
    for (QWidget *window : ordered)
        windows.append(window);
    return windows;
}

bool DesktopApp::isWindowCollapsed(QObject *window) const
{
    auto *widget = qobject_cast<QWidget *>(window);
    return widget != nullptr && WindowUtils::IsWindowCollapsed(widget);
}

bool DesktopApp::isWindowCollapsible(QObject *window) const
{
    // Document windows can be minimized; dialogs and the About box cannot.
    const auto *widget = qobject_cast<QWidget *>(window);
    // Compared for equality because Qt::Dialog contains the Qt::Window bit, so a plain bit test
    // would let dialogs through.
    return widget != nullptr && widget->windowType() == Qt::Window;
}

void DesktopApp::collapseWindow(QObject *window)
{
    if (auto *widget = qobject_cast<QWidget *>(window))
        widget->showMinimized();
}

void DesktopApp::showWindow(QObject *window)
{
    auto *widget = qobject_cast<QWidget *>(window);
    if (widget == nullptr)
        return;
    // Qt counts a minimized window as visible, so for such a window neither show() nor
    // activateWindow() is called and only raise() applies.
    if (!widget->isVisible())
        widget->show();
    widget->raise();
    if (!widget->isMinimized())
        widget->activateWindow();
}

void DesktopApp::zoomWindow(QObject *window)
{
    DocumentWindowBase *document = documentWindow(window);
    if (document == nullptr)
        return;
    // A window without a screen falls back to the primary one; with no screen at all nothing is
    // zoomed. The rectangle matters only when the window grows, since Zoom goes back to the saved
    // bounds on the next call.
    const QScreen *shown =
        document->screen() ? document->screen() : QGuiApplication::primaryScreen();
    if (shown != nullptr)
        document->Zoom(shown->availableGeometry());
}

void DesktopApp::showAboutBox()
{
    const AboutBox::Pictures pictures {::Pictures::AppIcon(), ::Pictures::SplashScreen(),
                                       ::Pictures::AboutBadge()};
    AboutBox::Setup(AboutBox::AboutMode, pictures);
}

void DesktopApp::updateDocPrefs()
{
    PrefsUpdate::Fonts fonts;
    for (const QString &family : QFontDatabase::families()) {
        if (!QFontDatabase::isPrivateFamily(family))
            fonts.names.append(family);
    }
    fonts.systemFont = CommonHelpers::GetSystemFontName();
    fonts.systemFontSize = CommonHelpers::GetSystemFontSize();
    // A window sees for itself whether the financial years start elsewhere.
    PrefsUpdate::UpdateDocPrefs(m_app, fonts, [](QObject *window, bool) {
        if (auto *document = qobject_cast<DocumentWindow *>(window))
            document->applyPreferences();
    });
}

void DesktopApp::quit(int exitCode)
{
    // QuitDiscardsChanges has to stay set until the windows have been closed, because CancelClose
    // reads it for each of them. Clearing it afterwards makes a later close ask again, even when
    // this quit was stopped half way.
    if (m_quit)
        m_quit(exitCode);
    else
        platformQuit(exitCode);
    // A quit that the review let discard every change is over, finished or stopped.
    m_app.QuitDiscardsChanges = false;
}

void DesktopApp::platformQuit(int exitCode)
{
    // Every window is asked to close, front to back; one that refuses (a
    // document whose close the user cancelled) stops the quit. Windows that
    // close on the way are skipped.
    QList<QPointer<QWidget>> windows;
    // The order is copied up front because closing windows changes it, and the QPointers cover a
    // window destroyed along the way.
    const QList<QWidget *> ordered = m_order.frontToBack();
    for (QWidget *window : ordered)
        windows.append(window);
    // With three windows, a refusal by the second leaves the first closed, the third unasked and
    // the event loop running. A document window with a command under way refuses too, and tries
    // its close again when the command has ended.
    for (const QPointer<QWidget> &window : windows) {
        if (window && window->isVisible() && !window->close())
            return;
    }
    if (m_exit)
        m_exit(exitCode);
    else
        QCoreApplication::exit(exitCode);
}

bool DesktopApp::openUrl(const QByteArray &encodedUrl)
{
    // StrictMode turns a malformed address into an invalid QUrl instead of repairing it, so the
    // bytes must arrive percent-encoded.
    return QDesktopServices::openUrl(QUrl::fromEncoded(encodedUrl, QUrl::StrictMode));
}

void DesktopApp::offerErrorReport(const QString &subject, const QString &body)
{
    if (m_offer) {
        m_offer(subject, body);
        return;
    }
    ErrorReportDialog dialog(subject, body);
    dialog.exec();
}

void DesktopApp::documentWindowGone(QObject *window)
{
    // QPointers to a dying object are cleared before destroyed() is emitted, so the entry is found
    // by being null. The argument serves for its address alone, as the object is no longer a whole
    // window by then.
    m_windows.removeIf([window](const QPointer<QWidget> &entry) {
        return entry.isNull() || entry.data() == window;
    });
    quitWhenNoDocumentWindow();
}

void DesktopApp::quitWhenNoDocumentWindow()
{
    // Asks the application object's own list, not m_windows, and waits until start-up and the
    // splash are over; before that, having no document is normal.
    if (m_startupDone && m_app.AboutBoxCompleted && m_app.openWindows().isEmpty())
        quit(0);
}
