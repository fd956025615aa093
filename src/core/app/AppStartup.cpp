#include "core/app/App.h"

#include "core/app/AppHost.h"
#include "core/document/DocumentNames.h"
#include "core/platform/ReportFailures.h"
#include "core/prefs/PrefsSettings.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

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
        // In the order handed over; the start-up file is open already.
        for (const QString &file : std::as_const(OpenThisDoc)) {
            if (startup.isEmpty()
                || DocumentNames::savedReference(file) != DocumentNames::savedReference(startup))
                OpenDocument(file);
        }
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
    return startup.isEmpty() ? OpenThisDoc.value(0) : startup;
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
