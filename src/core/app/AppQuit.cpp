/*
 * Decides whether a quit may go on and saves the preferences. The quit command counts the unsaved
 * documents, asks the user when QuitReview requires it, and returns true to stop the quit. A
 * choice to discard is left in QuitDiscardsChanges.
 */
#include "core/app/App.h"

#include "core/app/AppHost.h"
#include "core/app/QuitReview.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/prefs/PrefsSettings.h"
#include "core/texts/Locales.h"

bool App::fileQuitCommand()
{
    bool stop = false;
    reportFailures(QStringLiteral("FileQuitMenu Action"), 1, [&] {
        // Cleared on each attempt, so that a discard chosen in an earlier quit does not carry
        // over.
        QuitDiscardsChanges = false;
        qsizetype unsaved = 0;
        for (QObject *window : openWindows()) {
            if (m_host.documentUnsaved(window))
                ++unsaved;
        }
        // Leaves stop false: the quit goes on without a question.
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

void App::Close()
{
    if (!Prefs)
        return;
    // Prefs holds a separate list, which must be brought up to date before Write.
    Prefs->OpenRecentItems = OpenRecentItems;
    if (Prefs->Write())
        PrefsUpdated = true;
}
