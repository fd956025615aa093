/*
 * Ties two program-wide hooks, the failure handler and the source of the preferences, to the life
 * of the one App object. The constructor puts its own in place and keeps the former ones, which
 * the destructor restores in reverse order.
 */
#include "core/app/App.h"

#include "core/app/AppHost.h"
#include "core/base/ErrorReport.h"
#include "core/platform/FailureHandler.h"
#include "core/platform/FileFailure.h"
#include "core/platform/OperationGate.h"
#include "core/prefs/PrefsSettings.h"
#include "core/prefs/ProgramPrefs.h"

#include <QtGlobal>

#include <utility>

namespace {

App *runningApp = nullptr;

} // namespace

class App::ReportingHandler final : public FailureHandler
{
public:
    explicit ReportingHandler(App &app) : m_app(app) { }

    void handleFailure(const QString &operation, const QString &errorText,
                       const std::exception *error, const QString &errorData, int severity) override
    {
        // The machine refused a file: nothing to report of the program, and
        // nothing to quit for.
        if (const auto *refused = dynamic_cast<const FileFailure *>(error)) {
            m_app.tellFileFailure(*refused);
            return;
        }
        // A failure reported without an exception object has a null error; the cast then yields
        // null as well, and it ends here.
        m_app.report(ErrorReport::kindPrefix(error) + operation, operation, errorText, errorData,
                     severity, true);
    }

private:
    App &m_app;
};

App::App(AppHost &host, QString reportAddress)
    : m_host(host), m_reportAddress(std::move(reportAddress)),
      m_reporting(std::make_unique<ReportingHandler>(*this))
{
    Q_ASSERT(runningApp == nullptr);
    runningApp = this;
    OperationGate::reset();
    m_reportingBefore = FailureHandler::install(m_reporting.get());
    // Prefs is still empty here and is filled by Open, so the hook looks it up at each call
    // instead of keeping the pointer.
    m_prefsBefore = ProgramPrefs::install([this] { return Prefs.get(); });
}

App::~App()
{
    OperationGate::reset();
    // The hook captures this object, so it must be gone before the members are destroyed.
    ProgramPrefs::install(std::move(m_prefsBefore));
    FailureHandler::install(m_reportingBefore);
    if (runningApp == this)
        runningApp = nullptr;
}

App *App::instance()
{
    return runningApp;
}

bool App::appleAboutCommand()
{
    m_host.showAboutBox();
    return false;
}

bool App::editPrefsCommand()
{
    m_host.updateDocPrefs();
    return false;
}
