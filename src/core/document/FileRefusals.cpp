/*
 * Pairs a writing function with the windows that follow a refusal. The writer is tried at one
 * place after another: a FileFailure it throws becomes an alert, and if the user agrees, a save
 * dialog supplies the next place to try. The loop ends when write returns or the user cancels in
 * either window. Other exceptions pass through to the caller.
 */
#include "core/document/FileRefusals.h"

#include "core/platform/Alerts.h"
#include "core/platform/FileFailure.h"
#include "core/platform/Prompter.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

#include <QFileInfo>

namespace FileRefusals {

bool offerAnotherPlace(const FileFailure &refused, QObject *window)
{
    return Alerts::StandardAlert({.icon = 1,
                                  .message = refused.title(),
                                  .explanation = refused.explanation(),
                                  .actionCaption = App_Locales::kButtonChooseAnotherPlace(),
                                  .cancelCaption = Locales::kButtonCancelCaption(),
                                  .parentWindow = window})
        == Prompter::ActionButton;
}

QString writeOrAskAnotherPlace(const QString &path, QObject *window, FileRequest request,
                               const std::function<bool(const QString &place)> &write)
{
    for (QString place = path;;) {
        try {
            return write(place) ? place : QString();
        } catch (const FileFailure &refused) {
            if (!offerAnotherPlace(refused, window))
                return QString();
            // Filled in from the place just refused, so after a second refusal the dialog shows
            // that file's name, folder and reason, not the first one's.
            request.suggestedName = QFileInfo(place).fileName();
            request.folder = FileRequest::folderNear(place);
            request.explanation = refused.explanation();
            request.parentWindow = window;
            place = Prompter::current().chooseSaveFile(request);
            if (place.isEmpty())
                return QString();
        }
    }
}

} // namespace FileRefusals
