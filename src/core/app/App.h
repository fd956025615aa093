#pragma once

#include "core/document/DocumentSettings.h"
#include "core/platform/Alerts.h"
#include "core/platform/PlatformFeatures.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>

class AppHost;
class FailureHandler;
class FileFailure;
class PrefsSettings;
class QObject;
struct AlertRequest;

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
// Open documents are known only through WindowMenuItems; every walk over it
// works on a snapshot (openWindows()), so a window that closes during the
// walk is simply skipped, and no walk gives the event loop a turn.
//
// The members are defined in one file per idea: App.cpp (the object's life),
// AppStartup, AppDocuments, AppOpenRecent, AppWindowMenu, AppQuit,
// AppFailureReports and AppHelpFile. The alert and the platform tests only
// hand over to Alerts and PlatformFeatures and are defined below.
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
    std::unique_ptr<PrefsSettings> Prefs; // made by Open
    qint32 UntitledNum = 0; // untitled documents made so far
    bool PrefsUpdated = false;
    bool LoadingAFile = false; // true while a file loads into a new window
    // The first window NewDocument made (only that one); null once it has closed.
    QPointer<QObject> firstWind;
    bool AboutBoxCompleted = false; // the splash has closed; requests are no longer held back
    bool NewDocNeeded = false; // a new document was asked for while the splash was up
    // The files handed over while the splash was up, in the order they came;
    // each is opened once it has closed.
    QStringList OpenThisDoc;
    // The error reports of this run, oldest first: the last kMaxErrorEntries,
    // each numbered in the order of the whole run.
    QStringList errorArray;
    static constexpr qsizetype kMaxErrorEntries = 100;
    QString error_AppSetupInfo; // set-up details for the error report (from the preferences)
    QStringList OpenRecentItems; // absolute paths, most recent first, at most 10
    QList<QPointer<QObject>> WindowMenuItems; // open document windows, newest first
    bool ExceptionAndQuit = false; // an exception has asked the program to quit
    // The quit review's Discard: while the quit that follows runs, the close
    // checks let unsaved documents go without asking. The unsaved flags stay
    // as they are, so a quit stopped on the way loses nothing; the desktop
    // clears this when its quit has run.
    bool QuitDiscardsChanges = false;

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
    // The application's part of every menu-enabling pass: Open Recent, the
    // Find submenu's title, the Window menu's commands and its documents.
    void EnableMenuItems();
    // A request to open a file; an empty one asks for the file in the open
    // dialog. While the splash is up the file is only added to OpenThisDoc.
    // Afterwards a new window loads the file unless
    // it is already open (an alert says so) or no longer exists (an alert says
    // so); the untouched first untitled window gives way to it; the file goes
    // to the top of Open Recent (not after a cancelled dialog, an open or a
    // missing file).
    void OpenDocument(const QString &file);
    // The program is quitting: the preferences are written.
    void Close();

    // ---- Application menu handlers, bound by item name; true: handled ----
    bool appleAboutCommand();
    bool fileNewCommand();
    bool fileOpenCommand();
    bool editPrefsCommand();
    bool openRecentClearCommand();
    // Reviews the unsaved documents before the platform's quit. True (stop the
    // quit) only when the user cancelled the review.
    bool fileQuitCommand();
    bool windowZoomCommand();
    bool windowMinimizeCommand();
    bool windowBringAllCommand();

    // ---- Methods ----
    // Alerts::StandardAlert: shows an alert through the installed Prompter.
    // Returns 1 action, 2 cancel, 3 alternate, 0 none (also when the alert
    // failed).
    static int StandardAlert(const AlertRequest &request);
    // The same in the program's own argument order; the two integer
    // arguments have no effect.
    static int StandardAlert(int icon, const QString &message, const QString &explanation,
                             const QString &actionCaption, const QString &cancelCaption,
                             const QString &alternateCaption, int unused1 = 1, int unused2 = 2,
                             QObject *parentWindow = nullptr);
    // Rebuilds the Window menu's document items, the oldest first; the front
    // window's item carries the mark unless that window is collapsed.
    void PopWindowsMenu();
    // Reports a caught exception through the installed FailureHandler. The
    // application object installs its own while it lives: an alert, an entry
    // in errorArray, on request an error-report e-mail, and for severity 0 the
    // quit. The alert and the entry carry the exception's own text (or
    // errorText), which says what failed in words. A FileFailure (the machine
    // refused a file) is only told in an ordinary alert. Never throws. Operations
    // reach it through reportFailures (ReportFailures.h).
    static void HandleException(const QString &operation, const std::exception &error,
                                const QString &errorData, int severity);
    // For exceptions of no known type (catch (...)).
    static void HandleException(const QString &operation, const QString &errorText,
                                const QString &errorData, int severity);
    // There is no help-book registry on Linux: always false, nothing recorded.
    static bool RegisterCarbonHelp();
    void InitApp();
    void PopOpenRecentMenu();
    // Puts the file at the top of the Open Recent list (see OpenRecentList)
    // and rebuilds the submenu; an empty file does nothing.
    void PopOpenRecentList(const QString &file);
    // The Open Recent list as it now stands goes to the preferences file.
    void storeOpenRecentList();
    // A document window has saved its document to file: the file heads Open
    // Recent, which is stored at once.
    void DocumentSaved(const QString &file);
    // A document window has closed: it leaves the Window menu's list.
    void DocumentWindowClosed(QObject *window);
    // Whether to save a document before it closes: 1 Save, 2 Cancel, 3 Don't Save,
    // 0 when the alert failed. The first, third and fourth arguments have no effect.
    static int SaveChanges(const QString &programName, const QString &documentName, int unused1,
                           const QString &unused2, QObject *window);
    // How many of the first positions of the program's window list (as many
    // as there are open documents) hold a collapsed window; 0 on failure.
    qint32 GetCollapsedWindowCount();
    void InitSplashScreen();
    // Appends one entry to errorArray; withStack adds the readable call stack,
    // detail the failure's own words.
    void CreateErrorReport(const QString &reportText, const QString &errorData, bool withStack,
                           const QString &detail = QString());
    // Composes the report of every entry so far and hands it to the mail
    // program, or offers it for copying when no mailbox is set.
    void CreateErrorEmail();
    // The user guide of the running program (see helpFileIn), or an empty
    // text when there is none.
    static QString GetHelpFileLocation();
    // The absolute path of "Help/Fundlark Help.html" beside the program (the
    // build tree keeps it there), else in the data folder of an installed
    // program ("../share/fundlark/Help"); empty when neither file exists.
    static QString helpFileIn(const QString &programFolder);
    // Shows the help file through open (the desktop's viewer for it). When
    // open cannot show it, says so and where the file is, so the user can open
    // it themselves. Returns whether it was shown.
    static bool ShowHelp(const QString &helpFile, const std::function<bool(const QString &)> &open);
    // Which branch of the program's platform features to take: the modern one.
    static bool IsMacOSX();
    static bool IsMacClassic();
    static bool IsRosetta();

    // ---- Seams ----
    // The open document windows still there, newest first: a snapshot to walk.
    QList<QObject *> openWindows() const;
    // The file the splash's close opens first: the start-up file, else the
    // first one handed over while it was up; empty when there is none.
    QString firstHeldBackFile() const;
    // What the preferences give a document's set-up and load (the defaults
    // without preferences).
    DocumentSettings documentSettings() const;

private:
    class ReportingHandler;

    void report(const QString &reportText, const QString &operation, const QString &detail,
                const QString &errorData, int severity, bool withStack);
    // A file the machine refused, told in an ordinary alert (FileFailure).
    void tellFileFailure(const FileFailure &failure);
    void appendError(const QString &entry);
    void askToQuit();
    QString startupFile() const;
    QObject *windowShowing(const QString &file) const;
    void closeUntouchedFirstWindow(const QObject *opened);

    AppHost &m_host;
    const QString m_reportAddress;
    // Takes the failure reports while the application object lives.
    const std::unique_ptr<ReportingHandler> m_reporting;
    FailureHandler *m_reportingBefore = nullptr;
    std::function<PrefsSettings *()> m_prefsBefore;
    int m_reportDepth = 0;
    qsizetype m_errorCount = 0;
    bool m_firstWindMade = false;
};

inline int App::StandardAlert(const AlertRequest &request)
{
    return Alerts::StandardAlert(request);
}

inline int App::StandardAlert(int icon, const QString &message, const QString &explanation,
                              const QString &actionCaption, const QString &cancelCaption,
                              const QString &alternateCaption, int unused1, int unused2,
                              QObject *parentWindow)
{
    return Alerts::StandardAlert(icon, message, explanation, actionCaption, cancelCaption,
                                 alternateCaption, unused1, unused2, parentWindow);
}

inline bool App::IsMacOSX()
{
    return PlatformFeatures::IsMacOSX();
}

inline bool App::IsMacClassic()
{
    return PlatformFeatures::IsMacClassic();
}

inline bool App::IsRosetta()
{
    return false;
}
