/*
 * Runs the preferences dialog and then passes the stored preferences on to the open windows
 * through the caller's callback.
 */
#include "core/app/PrefsUpdate.h"

#include "core/app/App.h"
#include "core/platform/ReportFailures.h"
#include "core/prefs/PrefsDialogState.h"
#include "core/prefs/PrefsSettings.h"

namespace PrefsUpdate {

void UpdateDocPrefs(App &app, const Fonts &fonts, const ApplyToWindow &applyToWindow)
{
    PrefsSettings *prefs = app.Prefs.get();
    if (prefs == nullptr)
        return;
    // Read before the dialog runs, because the dialog works on this same object and the old month
    // would be lost.
    const int startedAt = prefs->FinYearStarts;
    if (PrefsDialogState::Run(*prefs, fonts.names, fonts.systemFont, fonts.systemFontSize))
        app.PrefsUpdated = true;
    if (!app.PrefsUpdated)
        return;
    reportFailures(QStringLiteral("UpdateDocPrefs Method"), 1, [&] {
        app.error_AppSetupInfo = prefs->Populate_AppErrorSetupInfo();
        const bool finYearChanged = prefs->FinYearStarts != startedAt;
        for (QObject *window : app.openWindows())
            applyToWindow(window, finYearChanged);
        // Must stay last inside the guarded body: an exception from a window skips it, so the flag
        // survives for the next call.
        app.PrefsUpdated = false;
    });
}

} // namespace PrefsUpdate
