#pragma once

#include <QString>

// The review of unsaved documents when the user quits: whether to ask at all,
// the question, and what its answer means for the quit. The quit itself
// closes the windows one by one; each close check asks about its own document
// unless the review decided to discard every change.
class QuitReview
{
public:
    enum class Next {
        Quit, // go on; each unsaved document asks in its own close check
        StopQuit, // the user cancelled: nothing changes
        QuitDiscardingChanges, // go on; the close checks ask nothing
    };

    // Only two or more unsaved documents are reviewed: a single one is asked
    // about by its own close check.
    static bool needed(qsizetype unsavedCount);
    // The review question with the count filled in.
    static QString Message(qsizetype unsavedCount);
    // The caption of the button that discards every change.
    static QString discardCaption();
    // What an answer of App::StandardAlert (1 review, 2 cancel, 3 discard,
    // 0 no answer) means.
    static Next afterAnswer(int answer);
};
