/*
 * Holds the process-wide failure handler, with a logging one as the fallback. ScopedFailureHandler
 * installs itself when built and puts back what it replaced when destroyed, so nested ones must
 * end in reverse order.
 */
#include "core/platform/FailureHandler.h"

#include "core/platform/InstalledService.h"

#include <QtGlobal>

#include <utility>

namespace {

class LoggingHandler final : public FailureHandler
{
public:
    void handleFailure(const QString &operation, const QString &errorText, const std::exception *,
                       const QString &errorData, int severity) override
    {
        qCritical("%s: %s (%s), severity %d", qUtf8Printable(operation), qUtf8Printable(errorText),
                  qUtf8Printable(errorData), severity);
    }
};

InstalledService<FailureHandler> &service()
{
    // Built on first use, so a failure during another file's static initialisation still finds a
    // handler; logging comes first because installed refers to it.
    static LoggingHandler logging;
    static InstalledService<FailureHandler> installed(logging);
    return installed;
}

} // namespace

FailureHandler &FailureHandler::current()
{
    return service().current();
}

FailureHandler *FailureHandler::install(FailureHandler *handler)
{
    return service().install(handler);
}

// m_function is declared before m_before, so it is ready when install() makes this object
// reachable.
ScopedFailureHandler::ScopedFailureHandler(Function function)
    : m_function(std::move(function)), m_before(install(this))
{
}

ScopedFailureHandler::~ScopedFailureHandler()
{
    install(m_before);
}

void ScopedFailureHandler::handleFailure(const QString &operation, const QString &errorText,
                                         const std::exception *, const QString &errorData,
                                         int severity)
{
    m_function(operation, errorText, errorData, severity);
}
