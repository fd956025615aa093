#include "ui/app/DesktopApp.h"

#include "core/app/Pictures.h"
#include "core/document/Document.h"
#include "core/prefs/PrefsClass.h"
#include "core/texts/Locales.h"
#include "ui/about/AboutBox.h"
#include "ui/about/CheckVersion.h"
#include "ui/app/ErrorReportDialog.h"
#include "ui/app/HelpMenuItem.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <utility>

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
    for (const QPointer<QWidget> &window : windows) {
        if (window) {
            disconnect(window, nullptr, this, nullptr);
            delete window.data();
        }
    }
}

void DesktopApp::bindMenuHandlers()
{
    // The application's handlers, by item name. About, Open, Preferences,
    // Clear Menu, Quit's review, Zoom, Minimize and Bring All to Front join
    // them with the work on documents and the application's commands; until
    // then their items stay disabled (Quit still quits).
    m_menuBar.bindApplicationHandler(QStringLiteral("FileNewMenu"),
                                     [this] { return m_app._FileNewMenu_Action(); });
    m_menuBar.EnableMenuItems();
}

void DesktopApp::start(const QStringList &files)
{
    QTimer::singleShot(0, this, [this, files] { runStartup(files); });
}

void DesktopApp::runStartup(const QStringList &files)
{
    // What the desktop hands over at launch: the files named on the command
    // line, or else the request for a new document.
    if (files.isEmpty()) {
        m_app.NewDocument(App::NewDocumentRequest::Launch);
    } else {
        for (const QString &file : files)
            m_app.OpenDocument(QFileInfo(file).absoluteFilePath());
    }
    m_app.Open();
    m_startupDone = true;
    quitWhenNoDocumentWindow();
}

QList<QWidget *> DesktopApp::documentWindows() const
{
    QList<QWidget *> windows;
    for (const QPointer<QWidget> &window : m_windows) {
        if (window)
            windows.append(window);
    }
    return windows;
}

void DesktopApp::setQuitAction(std::function<void(int)> quit)
{
    m_quit = std::move(quit);
}

void DesktopApp::setReportOffer(std::function<void(const QString &, const QString &)> offer)
{
    m_offer = std::move(offer);
}

// ---- AppHost ----

std::unique_ptr<PrefsClass> DesktopApp::makePreferences()
{
    return m_preferencesFolder.isEmpty() ? std::make_unique<PrefsClass>()
                                         : std::make_unique<PrefsClass>(m_preferencesFolder);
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

void DesktopApp::appendHelpMenuItem(const QString &helpFile)
{
    QMenu *help = m_menuBar.menu(QStringLiteral("HelpMenu"));
    delete m_helpItem;
    m_helpItem = new HelpMenuItem(helpFile, help);
    help->addAction(m_helpItem);
    connect(&m_menuBar, &MenuBar1::enablingPass, m_helpItem, &HelpMenuItem::EnableMenu);
    m_helpItem->EnableMenu();
}

void DesktopApp::popOpenRecentMenu()
{
    // The Open Recent submenu is filled with the work on documents.
}

void DesktopApp::showSplash()
{
    const AboutBox::Pictures pictures {::Pictures::AppIcon(), ::Pictures::SplashScreen(),
                                       ::Pictures::AboutBadge()};
    AboutBox::Setup(AboutBox::SplashMode, pictures);
}

void DesktopApp::startVersionCheck()
{
    // The application object has asked the preferences already.
    CheckVersion::StartIfAllowed(true, this);
}

QObject *DesktopApp::makeDocumentWindow()
{
    // An empty document window with the shared menu bar; the document's own
    // window, with its tabs, takes its place with the document work.
    auto *window = new QMainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setMenuBar(m_menuBar.createMenuBar(window));
    window->setWindowTitle(Locales::kDefaultFilename());
    connect(window, &QObject::destroyed, this, &DesktopApp::documentWindowGone);
    m_windows.append(window);
    window->show();
    return window;
}

void DesktopApp::initDocument(QObject *window)
{
    auto *widget = qobject_cast<QWidget *>(window);
    if (widget == nullptr)
        return;
    // The window's document: the data half of setting up a new document.
    auto *document = new Document(widget);
    DocumentSettings settings;
    if (m_app.Prefs)
        settings.DefaultTaxRate = m_app.Prefs->DefaultTaxRate;
    document->InitDocument(settings);

    const QString base = Locales::kDefaultFilename();
    widget->setWindowTitle(m_app.UntitledNum == 1
                               ? base
                               : base + QLatin1Char(' ') + QString::number(m_app.UntitledNum));
    if (const QScreen *screen = widget->screen()) {
        const QRect available = screen->availableGeometry();
        widget->resize(available.width() - 15, available.height() - 27);
    }
}

void DesktopApp::openDocument(const QString &)
{
    // Opening document files comes with the work on documents.
}

void DesktopApp::quit(int exitCode)
{
    if (m_quit)
        m_quit(exitCode);
    else
        platformQuit(exitCode);
}

void DesktopApp::platformQuit(int exitCode)
{
    // Every window is asked to close; one that refuses (a document whose
    // close the user cancelled) stops the quit.
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible() && window->isWindow() && !window->close())
            return;
    }
    QCoreApplication::exit(exitCode);
}

bool DesktopApp::openUrl(const QByteArray &encodedUrl)
{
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
    m_windows.removeIf([window](const QPointer<QWidget> &entry) {
        return entry.isNull() || entry.data() == window;
    });
    quitWhenNoDocumentWindow();
}

void DesktopApp::quitWhenNoDocumentWindow()
{
    if (m_startupDone && m_app.AboutBoxCompleted && documentWindows().isEmpty())
        quit(0);
}
