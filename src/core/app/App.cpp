#include "core/app/App.h"

#include "core/BuildConfig.h"
#include "core/app/AppHost.h"
#include "core/app/OpenRecentList.h"
#include "core/app/QuitReview.h"
#include "core/app/StackCleaner2.h"
#include "core/base/ErrorReport.h"
#include "core/document/DocumentNames.h"
#include "core/platform/Alerts.h"
#include "core/platform/FailureHandler.h"
#include "core/platform/FileFailure.h"
#include "core/platform/PlatformFeatures.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/prefs/PrefsClass.h"
#include "core/prefs/PrefsKeys.h"
#include "core/prefs/ProgramPrefs.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QtGlobal>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

App *runningApp = nullptr;

// A report that fails while it is being made is reported once more; deeper
// than that it is only recorded, so a failure that repeats cannot recurse.
constexpr int kReportsWithAlert = 2;

// The first "%2" and then the first "%1" filled in, so that a label holding
// "%2" itself is shown as it is.
QString fillPlaceholders(const QString &text, const QString &label, const QString &name = QString())
{
    const QString named =
        name.isNull() ? text : Locales::textReplaceFirst(text, QStringLiteral("%2"), name);
    return Locales::textReplaceFirst(named, QStringLiteral("%1"), label);
}

// Holds a flag up for one scope, so an exception cannot leave it raised.
class RaisedFlag
{
public:
    explicit RaisedFlag(bool &flag) : m_flag(flag) { m_flag = true; }
    ~RaisedFlag() { m_flag = false; }
    RaisedFlag(const RaisedFlag &) = delete;
    RaisedFlag &operator=(const RaisedFlag &) = delete;

private:
    bool &m_flag;
};

QList<QPointer<QObject>> guarded(const QList<QObject *> &objects)
{
    QList<QPointer<QObject>> list;
    list.reserve(objects.size());
    for (QObject *object : objects)
        list.append(object);
    return list;
}

} // namespace

QString App::defaultReportAddress()
{
    return QStringLiteral(FUNDLARK_REPORT_ADDRESS);
}

class App::ReportingHandler final : public FailureHandler
{
public:
    explicit ReportingHandler(App &app) : m_app(app) { }

    void handleFailure(const QString &operation, const QString &errorText,
                       const std::exception *error, const QString &errorData, int severity) override
    {
        // The machine refused a file: nothing to report of the program, and
        // nothing to quit for.
        if (const auto *refused = dynamic_cast<const FileFailure *>(error)) {
            m_app.tellFileFailure(*refused);
            return;
        }
        m_app.report(ErrorReport::kindPrefix(error) + operation, operation, errorText, errorData,
                     severity, true);
    }

private:
    App &m_app;
};

App::App(AppHost &host, QString reportAddress)
    : m_host(host), m_reportAddress(std::move(reportAddress)),
      m_reporting(std::make_unique<ReportingHandler>(*this))
{
    Q_ASSERT(runningApp == nullptr);
    runningApp = this;
    m_reportingBefore = FailureHandler::install(m_reporting.get());
    m_prefsBefore = ProgramPrefs::install([this] { return Prefs.get(); });
}

App::~App()
{
    ProgramPrefs::install(std::move(m_prefsBefore));
    FailureHandler::install(m_reportingBefore);
    if (runningApp == this)
        runningApp = nullptr;
}

App *App::instance()
{
    return runningApp;
}

// ---- Start-up ----

void App::Open()
{
    reportFailures(QStringLiteral("Open Event"), 0, [&] {
        Prefs = m_host.makePreferences();
        if (Prefs) {
            OpenRecentItems = Prefs->OpenRecentItems;
            error_AppSetupInfo = Prefs->appErrorSetupInfo();
        }
        if (!IsMacOSX())
            m_host.setMenuItemVisible(QStringLiteral("AppleMenuSep"), false);
        if (RegisterCarbonHelp())
            m_host.setMenuItemVisible(QStringLiteral("HelpMenu"), false);
        else
            m_host.appendHelpMenuItem(GetHelpFileLocation());
        InitApp();
        InitSplashScreen();
    });
}

void App::InitApp()
{
    reportFailures(QStringLiteral("InitApp Method"), 1, [&] {
        App_Locales::Init_Locales();
        PopOpenRecentMenu();
        m_host.setMenuItemText(QStringLiteral("EditFindSubmenu"),
                               Locales::RemoveSpecialChars(Locales::kMenuEditFindText()));
    });
}

void App::InitSplashScreen()
{
    // A splash that throws must not hold every later request back for the
    // rest of the run: it is reported and start-up goes on as if it had
    // closed. One that could not be set up has reported a serious error: the
    // program quits and makes no window.
    bool splashClosed = true;
    reportFailures(QStringLiteral("InitSplashScreen Method"), 1,
                   [&] { splashClosed = m_host.showSplash(); });
    if (!splashClosed) {
        m_host.quit(0);
        return;
    }
    reportFailures(QStringLiteral("InitSplashScreen Method"), 1, [&] {
        AboutBoxCompleted = true;
        const QString startup = startupFile();
        if (NewDocNeeded && startup.isEmpty())
            NewDocument(NewDocumentRequest::Launch);
        else if (!startup.isEmpty())
            OpenDocument(startup);
        if (!OpenThisDoc.isEmpty()
            && (startup.isEmpty()
                || DocumentNames::savedReference(OpenThisDoc)
                    != DocumentNames::savedReference(startup)))
            OpenDocument(OpenThisDoc);
        if (Prefs && Prefs->CheckVersionOnStartup)
            m_host.startVersionCheck();
    });
}

QString App::startupFile() const
{
    return Prefs ? Prefs->DefaultFile : QString();
}

QString App::firstHeldBackFile() const
{
    const QString startup = startupFile();
    return startup.isEmpty() ? OpenThisDoc : startup;
}

DocumentSettings App::documentSettings() const
{
    DocumentSettings settings;
    if (Prefs) {
        settings.DefaultTaxRate = Prefs->DefaultTaxRate;
        settings.FinYearStarts = Prefs->FinYearStarts;
        settings.FillInAutoItems = Prefs->FillInAutoItems;
        settings.FillInAutoItemsConfirm = Prefs->FillInAutoItemsConfirm;
    }
    return settings;
}

void App::NewDocument(NewDocumentRequest request)
{
    reportFailures(QStringLiteral("NewDocument Event"), 1, [&] {
        if (!firstWind && !AboutBoxCompleted) {
            NewDocNeeded = true;
            return;
        }
        if (request == NewDocumentRequest::Launch && !startupFile().isEmpty())
            return;
        ++UntitledNum;
        QObject *window = m_host.makeDocumentWindow();
        // Only the first window of the run; a later one never takes its place.
        if (!m_firstWindMade) {
            firstWind = window;
            m_firstWindMade = true;
        }
        WindowMenuItems.prepend(window);
        m_host.initDocument(window);
    });
}

void App::OpenDocument(const QString &file)
{
    QPointer<QObject> window;
    bool settled = false; // the new window was closed again or registered
    const auto closeNewWindow = [&] {
        settled = true;
        m_host.closeDocumentWindow(window);
    };
    reportFailures(QStringLiteral("OpenDocument Event"), 1, [&] {
        if (!AboutBoxCompleted) {
            OpenThisDoc = file;
            return;
        }
        window = m_host.makeDocumentWindow();
        QString path = file;
        if (path.isEmpty()) {
            path = m_host.chooseDocumentFile(window);
            if (path.isEmpty()) {
                closeNewWindow();
                return;
            }
        }
        if (windowShowing(path) != nullptr) {
            closeNewWindow();
            StandardAlert({.message = Locales::kAlertFileOpenMessage(),
                           .explanation = Locales::TextReplace(Locales::kAlertFileOpenInfo(),
                                                               DocumentNames::displayName(path)),
                           .actionCaption = Locales::kButtonOKCaption()});
            return;
        }
        const QFileInfo info(path);
        if (!info.exists()) {
            // A file that is gone is said so, and is not made the most recent one.
            closeNewWindow();
            StandardAlert({.message = Locales::kAlertFileMissingMessage(),
                           .explanation = Locales::TextReplace(Locales::kAlertFileMissingInfo(),
                                                               DocumentNames::absolutePath(path)),
                           .actionCaption = Locales::kButtonOKCaption()});
            return;
        }
        if (info.isDir()) {
            // Said as a load refuses any file that is no document file.
            closeNewWindow();
            StandardAlert({.icon = 1,
                           .message = App_Locales::kAlertFileNotOpenedTitle(),
                           .explanation = Locales::TextReplace(App_Locales::kAlertNotAFileInfo(),
                                                               DocumentNames::absolutePath(path)),
                           .actionCaption = Locales::kButtonOKCaption()});
        } else {
            bool loaded = false;
            {
                const RaisedFlag loading(LoadingAFile);
                loaded = m_host.loadDocument(window, path);
            }
            if (!loaded) {
                closeNewWindow();
            } else {
                // The untitled window goes first, so the opened file is the newest entry.
                closeUntouchedFirstWindow(window);
                WindowMenuItems.prepend(window);
                settled = true;
            }
        }
        PopOpenRecentList(path);
    });
    // No window may stay open that the application does not know of.
    if (window && !settled)
        reportFailures(QStringLiteral("OpenDocument Event"), 1, closeNewWindow);
}

QObject *App::windowShowing(const QString &file) const
{
    const QString wanted = DocumentNames::savedReference(file);
    for (QObject *window : openWindows()) {
        const QString shown = m_host.documentFile(window);
        if (!shown.isEmpty() && DocumentNames::savedReference(shown) == wanted)
            return window;
    }
    return nullptr;
}

void App::closeUntouchedFirstWindow(const QObject *opened)
{
    // Untouched means no file and no change, whatever its title says.
    QObject *first = firstWind;
    if (first == nullptr || first == opened || !openWindows().contains(first))
        return;
    if (m_host.documentFile(first).isEmpty() && !m_host.documentUnsaved(first))
        m_host.closeDocumentWindow(first);
}

QList<QObject *> App::openWindows() const
{
    QList<QObject *> windows;
    windows.reserve(WindowMenuItems.size());
    for (const QPointer<QObject> &entry : WindowMenuItems) {
        if (entry)
            windows.append(entry.data());
    }
    return windows;
}

void App::Close()
{
    if (!Prefs)
        return;
    Prefs->OpenRecentItems = OpenRecentItems;
    if (Prefs->Write())
        PrefsUpdated = true;
}

void App::storeOpenRecentList()
{
    if (!Prefs)
        return;
    Prefs->OpenRecentItems = OpenRecentItems;
    Prefs->Write_OpenRecentList(PrefsKeys::ListVersion);
}

void App::DocumentSaved(const QString &file)
{
    PopOpenRecentList(file);
    storeOpenRecentList();
}

void App::DocumentWindowClosed(QObject *window)
{
    WindowMenuItems.removeIf(
        [window](const QPointer<QObject> &entry) { return entry.data() == window; });
}

bool App::_FileNewMenu_Action()
{
    NewDocument(NewDocumentRequest::Command);
    return true;
}

bool App::_FileOpenMenu_Action()
{
    OpenDocument(QString());
    return true;
}

// ---- Open Recent ----

void App::PopOpenRecentMenu()
{
    reportFailures(QStringLiteral("PopOpenRecentMenu Method"), 1,
                   [&] { m_host.popOpenRecentMenu(); });
}

void App::PopOpenRecentList(const QString &file)
{
    reportFailures(QStringLiteral("PopOpenRecentList Method"), 1, [&] {
        if (file.isEmpty())
            return;
        OpenRecentItems = OpenRecentList::pushed(OpenRecentItems, file);
        PopOpenRecentMenu();
    });
}

bool App::_OpenRecentClearMenu_Action()
{
    // Stored with the next save of a document or at quit, not here.
    reportFailures(QStringLiteral("OpenRecentClearMenu Action"), 1, [&] {
        OpenRecentItems.clear();
        PopOpenRecentMenu();
    });
    return true;
}

// ---- Menu enabling and the Window menu ----

void App::EnableMenuItems()
{
    const bool anyRecent = !OpenRecentItems.isEmpty();
    m_host.setMenuItemEnabled(QStringLiteral("FileOpenRecent"), anyRecent);
    m_host.setMenuItemVisible(QStringLiteral("OpenRecentSep"), anyRecent);
    if (anyRecent)
        m_host.setMenuItemEnabled(QStringLiteral("OpenRecentClearMenu"), true);

    m_host.setMenuItemText(QStringLiteral("EditFindSubmenu"),
                           Locales::RemoveSpecialChars(Locales::kMenuEditFindText()));

    const qsizetype documents = openWindows().size();
    if (documents == 0) {
        m_host.setMenuItemVisible(QStringLiteral("WindowMenuSep2"), false);
    } else if (GetCollapsedWindowCount() < documents) {
        m_host.setMenuItemEnabled(QStringLiteral("WindowZoomMenu"), true);
        m_host.setMenuItemEnabled(QStringLiteral("WindowMinimizeMenu"), true);
        m_host.setMenuItemVisible(QStringLiteral("WindowMenuSep2"), true);
        m_host.setMenuItemEnabled(QStringLiteral("WindowBringAllMenu"), true);
    } else {
        m_host.setMenuItemEnabled(QStringLiteral("WindowBringAllMenu"), true);
    }
    PopWindowsMenu();
}

void App::PopWindowsMenu()
{
    reportFailures(QStringLiteral("PopWindowsMenu Method"), 1, [&] {
        QList<QObject *> oldestFirst = openWindows();
        std::reverse(oldestFirst.begin(), oldestFirst.end());
        QObject *checked = nullptr;
        const QList<QObject *> program = m_host.programWindows();
        if (!program.isEmpty() && oldestFirst.contains(program.front())
            && !m_host.isWindowCollapsed(program.front()))
            checked = program.front();
        m_host.popWindowsMenu(oldestFirst, checked);
    });
}

qint32 App::GetCollapsedWindowCount()
{
    return reportFailures(QStringLiteral("GetCollapsedWindowCount Method"), 1, 0, [&] {
        qint32 count = 0;
        const QList<QObject *> program = m_host.programWindows();
        const qsizetype positions = std::min(openWindows().size(), program.size());
        for (qsizetype i = 0; i < positions; ++i) {
            if (m_host.isWindowCollapsed(program.at(i)))
                ++count;
        }
        return count;
    });
}

// ---- The application's commands ----

bool App::_AppleAboutMenu_Action()
{
    m_host.showAboutBox();
    return false;
}

bool App::_EditPrefsMenu_Action()
{
    m_host.updateDocPrefs();
    return false;
}

bool App::_FileQuitMenu_Action()
{
    bool stop = false;
    reportFailures(QStringLiteral("FileQuitMenu Action"), 1, [&] {
        QuitDiscardsChanges = false;
        qsizetype unsaved = 0;
        for (QObject *window : openWindows()) {
            if (m_host.documentUnsaved(window))
                ++unsaved;
        }
        if (!QuitReview::needed(unsaved))
            return;
        const int answer = StandardAlert({.message = QuitReview::Message(unsaved),
                                          .explanation = Locales::kAlertReviewChangesInformation(),
                                          .actionCaption = Locales::kButtonReviewChangesCaption(),
                                          .cancelCaption = Locales::kButtonCancelCaption(),
                                          .alternateCaption = QuitReview::discardCaption()});
        switch (QuitReview::afterAnswer(answer)) {
        case QuitReview::Next::StopQuit:
            stop = true;
            break;
        case QuitReview::Next::QuitDiscardingChanges:
            QuitDiscardsChanges = true;
            break;
        case QuitReview::Next::Quit:
            break;
        }
    });
    return stop;
}

bool App::_WindowZoomMenu_Action()
{
    reportFailures(QStringLiteral("WindowZoomMenu Action"), 1, [&] {
        const QList<QObject *> program = m_host.programWindows();
        if (program.isEmpty())
            return;
        // A dialog or the About box in front matches no document: nothing happens.
        for (QObject *window : openWindows()) {
            if (window == program.front())
                m_host.zoomWindow(window);
        }
    });
    return false;
}

bool App::_WindowMinimizeMenu_Action()
{
    reportFailures(QStringLiteral("WindowMinimizeMenu Action"), 1, [&] {
        const QList<QObject *> program = m_host.programWindows();
        if (!program.isEmpty() && m_host.isWindowCollapsible(program.front()))
            m_host.collapseWindow(program.front());
        const qsizetype documents = openWindows().size();
        if (documents - 1 - GetCollapsedWindowCount() > 1) {
            const QList<QObject *> after = m_host.programWindows();
            if (!after.isEmpty())
                m_host.showWindow(after.front());
        }
    });
    return false;
}

bool App::_WindowBringAllMenu_Action()
{
    reportFailures(QStringLiteral("WindowBringAll Action"), 1, [&] {
        // Back to front, each brought forward in turn: all end up in front of
        // other programs in the order they had. A window that closes on the
        // way is skipped.
        const QList<QPointer<QObject>> windows = guarded(m_host.programWindows());
        for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
            if (*it)
                m_host.showWindow(it->data());
        }
    });
    return false;
}

// ---- Alerts ----

int App::StandardAlert(int icon, const QString &message, const QString &explanation,
                       const QString &actionCaption, const QString &cancelCaption,
                       const QString &alternateCaption, int unused1, int unused2,
                       QObject *parentWindow)
{
    return Alerts::StandardAlert(icon, message, explanation, actionCaption, cancelCaption,
                                 alternateCaption, unused1, unused2, parentWindow);
}

int App::StandardAlert(const AlertRequest &request)
{
    return Alerts::StandardAlert(request);
}

int App::SaveChanges(const QString &, const QString &documentName, int, const QString &,
                     QObject *window)
{
    return reportFailures(QStringLiteral("SaveChanges Method"), 1, int(Prompter::NoButton), [&] {
        return StandardAlert(
            {.icon = 1,
             .message = Locales::kAlertSaveChangesMessage(),
             .explanation =
                 Locales::TextReplace(Locales::kAlertSaveChangesInformation(), documentName),
             .actionCaption = Locales::RemoveSpecialChars(Locales::kMenuFileSaveText()),
             .cancelCaption = Locales::kButtonCancelCaption(),
             .alternateCaption = Locales::kButtonDontSaveCaption(),
             .parentWindow = window});
    });
}

// ---- Exceptions and error reports ----

bool App::UnhandledException(const std::exception_ptr &error)
{
    const QString label = QStringLiteral("unknown event/method");
    if (!error) {
        HandleException(label, Failures::unknownExceptionText(), QString(), 0);
        return false;
    }
    try {
        std::rethrow_exception(error);
    } catch (...) {
        Failures::reportCurrentException(label, 0);
    }
    return false;
}

void App::HandleException(const QString &operation, const std::exception &error,
                          const QString &errorData, int severity)
{
    Failures::report(operation, error, errorData, severity);
}

void App::HandleException(const QString &operation, const QString &errorText,
                          const QString &errorData, int severity)
{
    Failures::report(operation, errorText, errorData, severity);
}

void App::report(const QString &reportText, const QString &operation, const QString &detail,
                 const QString &errorData, int severity, bool withStack)
{
    struct Depth
    {
        int &value;
        explicit Depth(int &v) : value(++v) { }
        ~Depth() { --value; }
    } depth(m_reportDepth);

    try {
        if (depth.value > kReportsWithAlert) {
            appendError(ErrorReport::entry(m_errorCount + 1, reportText, {}, errorData, detail));
            return;
        }
        const QString message = QStringLiteral("Fundlark ") + Locales::kLabelError();
        // The failure's own words follow the alert's text, so the user reads
        // what failed and why.
        const auto withDetail = [&detail](const QString &explanation) {
            return detail.isEmpty() ? explanation : explanation + QStringLiteral("\n\n") + detail;
        };
        if (severity == 0 && !ExceptionAndQuit) {
            const QString explanation = fillPlaceholders(Locales::kAlertExceptionSeriousError(),
                                                         operation, QStringLiteral("Fundlark"));
            const int answer = StandardAlert({.message = message,
                                              .explanation = withDetail(explanation),
                                              .actionCaption = Locales::kMenuFileQuitText(),
                                              .cancelCaption = Locales::kButtonErrorReport()});
            CreateErrorReport(reportText, errorData, withStack, detail);
            if (answer == Prompter::CancelButton)
                CreateErrorEmail();
            askToQuit();
            return;
        }
        const QString explanation = fillPlaceholders(Locales::kAlertExceptionError(), operation);
        const int answer = StandardAlert({.message = message,
                                          .explanation = withDetail(explanation),
                                          .actionCaption = Locales::kButtonCancelCaption(),
                                          .cancelCaption = Locales::kButtonErrorReport(),
                                          .alternateCaption = Locales::kMenuFileQuitText()});
        CreateErrorReport(reportText, errorData, withStack, detail);
        if (answer == Prompter::CancelButton)
            CreateErrorEmail();
        else if (answer == Prompter::AlternateButton)
            askToQuit();
    } catch (...) {
        // Reporting must never throw into the operation that failed; what
        // went wrong here has nowhere else to go.
        qCritical("Error report failed: %s", qUtf8Printable(reportText));
    }
}

void App::tellFileFailure(const FileFailure &failure)
{
    try {
        StandardAlert({.icon = 1,
                       .message = failure.title(),
                       .explanation = failure.explanation(),
                       .actionCaption = Locales::kButtonOKCaption()});
    } catch (...) {
        qCritical("File failure not shown: %s", qUtf8Printable(failure.explanation()));
    }
}

void App::appendError(const QString &entry)
{
    // A failure that repeats (one per entry of a long list, one per timer
    // tick) must not grow the report without end; the latest entries tell
    // what went on last, and their numbers show how many came before.
    ++m_errorCount;
    errorArray.append(entry);
    if (errorArray.size() > kMaxErrorEntries)
        errorArray.remove(0, errorArray.size() - kMaxErrorEntries);
}

void App::askToQuit()
{
    ExceptionAndQuit = true;
    m_host.quit(0);
}

void App::CreateErrorReport(const QString &reportText, const QString &errorData, bool withStack,
                            const QString &detail)
{
    reportFailures(QStringLiteral("CreateErrorReport Method"), 1, [&] {
        QStringList stack = withStack ? StackCleaner2::currentStack() : QStringList();
        // The report's own frames say nothing about the failure.
        static const QLatin1String reporting[] = {
            QLatin1String("App::CreateErrorReport("), QLatin1String("App::report("),
            QLatin1String("App::HandleException("), QLatin1String("App::ReportingHandler::"),
            QLatin1String("Failures::")};
        // Unnamed frames (the guard's lambdas) lie among them, so the report's
        // part ends at the last reporting frame before the first named other one.
        qsizetype reportingFrames = 0;
        for (qsizetype i = 0; i < stack.size(); ++i) {
            const QString &frame = stack.at(i);
            if (std::any_of(std::begin(reporting), std::end(reporting),
                            [&](QLatin1String name) { return frame.contains(name); }))
                reportingFrames = i + 1;
            else if (!frame.contains(QLatin1String("+0x")))
                break;
        }
        stack.remove(0, reportingFrames);
        appendError(ErrorReport::entry(m_errorCount + 1, reportText, stack, errorData, detail));
    });
}

void App::CreateErrorEmail()
{
    reportFailures(QStringLiteral("CreateErrorEmail Method"), 1, [&] {
        const QString body = ErrorReport::emailBody(
            QStringLiteral(FUNDLARK_VERSION), ErrorReport::systemInformation(),
            Locales::kCurrentLanguage(), error_AppSetupInfo, errorArray);
        // Without a mailbox, or when no mail program takes the message, the
        // report is still offered so the user can pass it on.
        if (m_reportAddress.isEmpty()
            || !m_host.openUrl(
                ErrorReport::mailtoAddress(m_reportAddress, ErrorReport::subject(), body)))
            m_host.offerErrorReport(ErrorReport::subject(), body);
    });
}

// ---- Help and system ----

bool App::RegisterCarbonHelp()
{
    return false;
}

QString App::GetHelpFileLocation()
{
    return reportFailures(QStringLiteral("GetHelpFileLocation Method"), 1, QString(),
                          [&] { return helpFileIn(QCoreApplication::applicationDirPath()); });
}

QString App::helpFileIn(const QString &programFolder)
{
    const QString file =
        Locales::TextReplace(QStringLiteral("Help/%1 Help.html"), QStringLiteral("Fundlark"));
    const QDir folder(programFolder);
    for (const QString &path :
         {folder.filePath(file), folder.filePath(QStringLiteral("../share/fundlark/") + file)}) {
        const QFileInfo info(path);
        if (info.isFile())
            return info.canonicalFilePath();
    }
    return QString();
}

bool App::ShowHelp(const QString &helpFile, const std::function<bool(const QString &)> &open)
{
    if (!helpFile.isEmpty() && open(helpFile))
        return true;
    StandardAlert({.icon = 1,
                   .message = QStringLiteral("The help could not be shown"),
                   .explanation = helpFile.isEmpty()
                       ? QStringLiteral("The help file was not found beside the program.")
                       : QStringLiteral("No program to show it was found. The help is the "
                                        "file \"%1\"; open it in a web browser.")
                             .arg(QDir::toNativeSeparators(helpFile)),
                   .actionCaption = Locales::kButtonOKCaption()});
    return false;
}

bool App::IsMacOSX()
{
    return PlatformFeatures::IsMacOSX();
}

bool App::IsMacClassic()
{
    return PlatformFeatures::IsMacClassic();
}

bool App::IsRosetta()
{
    return false;
}
