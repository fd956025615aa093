/*
 * Changes to the recent files go into the App object's own list, and the submenu is then rebuilt
 * from it. The preferences learn of them only when that list is copied into Prefs and written.
 */
#include "core/app/App.h"

#include "core/app/AppHost.h"
#include "core/app/OpenRecentList.h"
#include "core/platform/ReportFailures.h"
#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsSettings.h"

void App::storeOpenRecentList()
{
    if (!Prefs)
        return;
    Prefs->OpenRecentItems = OpenRecentItems;
    Prefs->Write_OpenRecentList(PrefsKeys::ListVersion);
}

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
        // Assign before rebuilding, because the host reads OpenRecentItems to fill the submenu.
        OpenRecentItems = OpenRecentList::pushed(OpenRecentItems, file);
        PopOpenRecentMenu();
    });
}

bool App::openRecentClearCommand()
{
    // Stored with the next save of a document or at quit, not here.
    reportFailures(QStringLiteral("OpenRecentClearMenu Action"), 1, [&] {
        OpenRecentItems.clear();
        PopOpenRecentMenu();
    });
    return true;
}
