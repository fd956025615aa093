/*
 * Makes, opens, lists and closes document windows through the AppHost, and keeps WindowMenuItems
 * in step with them. Requests that come while the splash is up are only noted in NewDocNeeded or
 * OpenThisDoc. Otherwise a window is made first and then filled; one that cannot be filled is
 * closed again. The work runs inside reportFailures, so a failure becomes a report.
 */
#include "core/app/App.h"

#include "core/app/AppHost.h"
#include "core/document/DocumentNames.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

#include <QFileInfo>
#include <QPointer>

namespace {

// Holds a flag up for one scope, so an exception cannot leave it raised.
class RaisedFlag
{
public:
    explicit RaisedFlag(bool &flag) : m_flag(flag) { m_flag = true; }
    // Lowers the flag whatever it held before, so two scopes over the same flag must not nest.
    ~RaisedFlag() { m_flag = false; }
    RaisedFlag(const RaisedFlag &) = delete;
    RaisedFlag &operator=(const RaisedFlag &) = delete;

private:
    bool &m_flag;
};

} // namespace

void App::NewDocument(NewDocumentRequest request)
{
    reportFailures(QStringLiteral("NewDocument Event"), 1, [&] {
        // The request is kept as a flag, not a count: several requests during the splash leave one
        // note.
        if (!firstWind && !AboutBoxCompleted) {
            NewDocNeeded = true;
            return;
        }
        // Tested before the count goes up, so a launch that gives way to the start-up file uses no
        // untitled number.
        if (request == NewDocumentRequest::Launch && !startupFile().isEmpty())
            return;
        ++UntitledNum;
        QObject *window = m_host.makeDocumentWindow();
        // Only the first window of the run; a later one never takes its place.
        if (!m_firstWindMade) {
            firstWind = window;
            // The guarded pointer turns null when its window closes, so it cannot tell "none made
            // yet" from "closed"; this flag can.
            m_firstWindMade = true;
        }
        // Listed before it is set up, so a window whose set-up throws is still known to the
        // application.
        WindowMenuItems.prepend(window);
        m_host.initDocument(window);
    });
}

void App::OpenDocument(const QString &file)
{
    // Declared outside the guarded block so that the check after it can still find the window when
    // the block was left by an exception.
    QPointer<QObject> window;
    bool settled = false; // the new window was closed again or registered
    const auto closeNewWindow = [&] {
        // Set before the close, so a close that throws is not tried a second time at the end.
        settled = true;
        m_host.closeDocumentWindow(window);
    };
    reportFailures(QStringLiteral("OpenDocument Event"), 1, [&] {
        // An empty request, which would ask with the dialog, is dropped here and not held back.
        if (!AboutBoxCompleted) {
            // Every file named, in order: none may take another's place.
            if (!file.isEmpty())
                OpenThisDoc.append(file);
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
        // The new window is not in WindowMenuItems yet, so this search cannot find it.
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
                // The inner block lowers the flag before any window is closed or listed below.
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
        // Reached after a load that succeeded or returned false, and for a folder too; the returns
        // above and a load that throws skip it.
        PopOpenRecentList(path);
    });
    // No window may stay open that the application does not know of.
    if (window && !settled)
        reportFailures(QStringLiteral("OpenDocument Event"), 1, closeNewWindow);
}

QObject *App::windowShowing(const QString &file) const
{
    // Both paths go through savedReference, so they are compared in the same form. Untitled
    // windows have an empty file and are passed over.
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
    // A window can leave the list while its object still exists, so a non-null pointer alone does
    // not prove that it is open.
    if (first == nullptr || first == opened || !openWindows().contains(first))
        return;
    if (m_host.documentFile(first).isEmpty() && !m_host.documentUnsaved(first))
        m_host.closeDocumentWindow(first);
}

QList<QObject *> App::openWindows() const
{
    // The pointers handed out are plain ones: after a step that may destroy a window, take a new
    // snapshot.
    QList<QObject *> windows;
    windows.reserve(WindowMenuItems.size());
    for (const QPointer<QObject> &entry : WindowMenuItems) {
        if (entry)
            windows.append(entry.data());
    }
    return windows;
}

void App::DocumentSaved(const QString &file)
{
    // The list must change first, as the next call stores it as it then stands.
    PopOpenRecentList(file);
    storeOpenRecentList();
}

void App::DocumentWindowClosed(QObject *window)
{
    // An entry whose window is already destroyed holds null and does not match; it stays in the
    // list, where openWindows() skips it.
    WindowMenuItems.removeIf(
        [window](const QPointer<QObject> &entry) { return entry.data() == window; });
}

bool App::fileNewCommand()
{
    NewDocument(NewDocumentRequest::Command);
    return true;
}

bool App::fileOpenCommand()
{
    OpenDocument(QString());
    return true;
}

int App::SaveChanges(const QString &, const QString &documentName, int, const QString &,
                     QObject *window)
{
    // NoButton (0) is the result when the alert throws, so a failure stays distinct from the
    // answers 1, 2 and 3.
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
