#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>

class AppHost;
class PrefsClass;
class QObject;

// The running program. There is one per run, made by the ui at start and
// reached through App::instance(); it owns what lives as long as the program
// (preferences, open documents, Open Recent, the untitled count, the error
// list) and carries start-up from the event loop's first turn to the first
// document. It reaches the desktop only through its AppHost.
//
// The static functions (alerts, exception reports, system tests) may be called
// from anywhere in the program, also when no application object exists: an
// exception report then only goes to the log.
//
// Operations marked "later" belong to the work on opening documents, the
// Window and Open Recent menus and the application's commands; they are
// declared here, in their place, for that work to define.
class App
{
public:
    // The error-report mailbox of this build (empty: reports are offered for copying).
    static QString defaultReportAddress();

    explicit App(AppHost &host, QString reportAddress = defaultReportAddress());
    ~App();
    App(const App &) = delete;
    App &operator=(const App &) = delete;

    // The running application object, or nullptr.
    static App *instance();

    // ---- Properties, for the whole run ----
    std::unique_ptr<PrefsClass> Prefs; // made by Open
    qint32 UntitledNum = 0; // untitled documents made so far
    bool PrefsUpdated = false;
    bool LoadingAFile = false; // true while a file loads into a new window
    // The first window NewDocument made (only that one); null once it has closed.
    QPointer<QObject> firstWind;
    bool AboutBoxCompleted = false; // the splash has closed; requests are no longer held back
    bool NewDocNeeded = false; // a new document was asked for while the splash was up
    QString OpenThisDoc; // the file handed over while the splash was up (the last one)
    QStringList errorArray; // the error reports of this run, oldest first
    QString error_AppSetupInfo; // set-up details for the error report (from the preferences)
    QStringList OpenRecentItems; // absolute paths, most recent first, at most 10
    QList<QPointer<QObject>> WindowMenuItems; // open document windows, newest first
    bool ExceptionAndQuit = false; // an exception has asked the program to quit

    // Where a new-document request comes from. The launch request makes no
    // window while a start-up file is set (the start-up file takes its place);
    // File > New always makes one.
    enum class NewDocumentRequest { Launch, Command };

    // ---- Events ----
    // An exception that nothing caught: reported as serious. Returns false.
    static bool UnhandledException(const std::exception_ptr &error);
    // The event loop's first act: preferences, help, menus, splash, first document.
    void Open();
    void NewDocument(NewDocumentRequest request = NewDocumentRequest::Command);
    // Menus are about to be shown (the Window and Open Recent work).
    void EnableMenuItems(); // later
    // A request to open a file. While the splash is up the file is only kept
    // in OpenThisDoc (a later one replaces it); afterwards it opens at once.
    void OpenDocument(const QString &file);
    // The program is quitting: the preferences are written.
    void Close();

    // ---- Application menu handlers, bound by item name; true: handled ----
    bool _AppleAboutMenu_Action(); // later
    bool _FileNewMenu_Action();
    bool _FileOpenMenu_Action(); // later
    bool _EditPrefsMenu_Action(); // later
    bool _OpenRecentClearMenu_Action(); // later
    bool _FileQuitMenu_Action(); // later
    bool _WindowZoomMenu_Action(); // later
    bool _WindowMinimizeMenu_Action(); // later
    bool _WindowBringAllMenu_Action(); // later

    // ---- Methods ----
    // Shows an alert through the installed Prompter. Returns 1 action, 2 cancel,
    // 3 alternate, 0 none (also when the alert failed). The cancel and
    // alternate buttons exist only when their caption is not empty. The two
    // integer arguments are accepted for the callers' sake and have no effect.
    // With a parent window the alert is window-modal on it.
    static int StandardAlert(int icon, const QString &message, const QString &explanation,
                             const QString &actionCaption, const QString &cancelCaption,
                             const QString &alternateCaption, int unused1 = 1, int unused2 = 2,
                             QObject *parentWindow = nullptr);
    void PopWindowsMenu(); // later
    // Reports a caught exception: an alert, an entry in errorArray, on request
    // an error-report e-mail, and for severity 0 the quit. Never throws.
    static void HandleException(const QString &operation, const std::exception &error,
                                const QString &errorData, int severity);
    // For exceptions of no known type (catch (...)).
    static void HandleException(const QString &operation, const QString &errorText,
                                const QString &errorData, int severity);
    // There is no help-book registry on Linux: always false, nothing recorded.
    static bool RegisterCarbonHelp();
    void InitApp();
    void PopOpenRecentMenu();
    void PopOpenRecentList(const QString &file); // later
    // Whether to save a document before it closes: 1 Save, 2 Cancel, 3 Don't Save,
    // 0 when the alert failed. The first, third and fourth arguments have no effect.
    static int SaveChanges(const QString &programName, const QString &documentName, int unused1,
                           const QString &unused2, QObject *window);
    qint32 GetCollapsedWindowCount(); // later
    void InitSplashScreen();
    // Appends one entry to errorArray; withStack adds the readable call stack.
    void CreateErrorReport(const QString &reportText, const QString &errorData, bool withStack);
    // Composes the report of every entry so far and hands it to the mail
    // program, or offers it for copying when no mailbox is set.
    void CreateErrorEmail();
    // The absolute path of "Help/Fundlark Help.html" beside the program, or an
    // empty text when the file does not exist.
    static QString GetHelpFileLocation();
    // Which branch of the program's platform features to take: the modern one.
    static bool IsMacOSX();
    static bool IsMacClassic();
    static bool IsRosetta();

    // ---- Seams ----
    using ExceptionHandler = std::function<void(const QString &operation, const QString &errorText,
                                                const QString &errorData, int severity)>;
    // A handler installed here takes every exception report in place of the
    // application object (tests use it to watch reports); an empty handler
    // restores the default.
    static void installExceptionHandler(ExceptionHandler handler);

private:
    void report(const QString &reportText, const QString &operation, const QString &errorData,
                int severity, bool withStack);
    void askToQuit();
    QString startupFile() const;

    AppHost &m_host;
    const QString m_reportAddress;
    int m_reportDepth = 0;
    bool m_firstWindMade = false;
};
