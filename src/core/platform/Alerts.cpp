/*
 * Hands an alert to the current Prompter inside the failure guard and turns its answer into a
 * button number that fits the captions. The overload with separate arguments only packs them into
 * a request.
 */
#include "core/platform/Alerts.h"

#include "core/platform/PlatformFeatures.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"

int Alerts::StandardAlert(int icon, const QString &message, const QString &explanation,
                          const QString &actionCaption, const QString &cancelCaption,
                          const QString &alternateCaption, int, int, QObject *parentWindow)
{
    return StandardAlert(
        {icon, message, explanation, actionCaption, cancelCaption, alternateCaption, parentWindow});
}

int Alerts::StandardAlert(const AlertRequest &request)
{
    // NoButton is also the result of a failure, so a caller cannot tell a failed alert from an
    // unanswered one.
    return reportFailures(QStringLiteral("StandardAlert Method"), 1, int(Prompter::NoButton), [&] {
        AlertRequest shown = request;
        if (!PlatformFeatures::IsMacOSX())
            shown.parentWindow = nullptr;
        // Only a button that was shown can have been pressed.
        switch (Prompter::current().standardAlert(shown)) {
        case Prompter::ActionButton:
            return int(Prompter::ActionButton);
        // With an empty cancelCaption an answer of 2 comes back as 0; the action button has no
        // such test, so its answer stands whatever its caption.
        case Prompter::CancelButton:
            return int(request.cancelCaption.isEmpty() ? Prompter::NoButton
                                                       : Prompter::CancelButton);
        case Prompter::AlternateButton:
            return int(request.alternateCaption.isEmpty() ? Prompter::NoButton
                                                          : Prompter::AlternateButton);
        default:
            return int(Prompter::NoButton);
        }
    });
}
