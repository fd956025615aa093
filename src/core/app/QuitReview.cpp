/*
 * Turns the number of unsaved documents into a decision to ask, a question and a button caption,
 * and the user's answer into the next step of the quit.
 */
#include "core/app/QuitReview.h"

#include "core/app/App.h"
#include "core/platform/Prompter.h"
#include "core/texts/Locales.h"

bool QuitReview::needed(qsizetype unsavedCount)
{
    return unsavedCount >= 2;
}

QString QuitReview::Message(qsizetype unsavedCount)
{
    return Locales::textReplaceFirst(Locales::kAlertReviewChangesMessage(), QStringLiteral("%1"),
                                     QString::number(unsavedCount));
}

QString QuitReview::discardCaption()
{
    return App::IsMacOSX() ? Locales::kButtonDiscardChangesCaption()
                           : Locales::kButtonDiscardCaption();
}

QuitReview::Next QuitReview::afterAnswer(int answer)
{
    // Only an explicit cancel or discard has a special effect, so an unexpected answer can't throw
    // changes away without the close checks asking.
    switch (answer) {
    case Prompter::CancelButton:
        return Next::StopQuit;
    case Prompter::AlternateButton:
        return Next::QuitDiscardingChanges;
    default:
        // Review Changes, or no answer at all: every document still asks.
        return Next::Quit;
    }
}
