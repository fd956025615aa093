#include "core/app/QuitReview.h"

#include "core/app/App.h"
#include "core/platform/Prompter.h"
#include "core/texts/Locales.h"

bool QuitReview::Needed(qsizetype unsavedCount)
{
    return unsavedCount >= 2;
}

QString QuitReview::Message(qsizetype unsavedCount)
{
    return Locales::TextReplaceFirst(Locales::kAlertReviewChangesMessage(), QStringLiteral("%1"),
                                     QString::number(unsavedCount));
}

QString QuitReview::DiscardCaption()
{
    return App::IsMacOSX() ? Locales::kButtonDiscardChangesCaption()
                           : Locales::kButtonDiscardCaption();
}

QuitReview::Next QuitReview::AfterAnswer(int answer)
{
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
