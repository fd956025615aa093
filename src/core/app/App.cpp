#include "core/app/App.h"

#include "core/platform/Prompter.h"

#include <QtGlobal>

#include <utility>

namespace {

App::ExceptionHandler &exceptionHandler()
{
    static App::ExceptionHandler handler;
    return handler;
}

} // namespace

int App::StandardAlert(int icon, const QString &message, const QString &explanation,
                       const QString &actionCaption, const QString &cancelCaption,
                       const QString &alternateCaption, int, int, QObject *parentWindow)
{
    try {
        AlertRequest request;
        request.icon = icon;
        request.message = message;
        request.explanation = explanation;
        request.actionCaption = actionCaption;
        request.cancelCaption = cancelCaption;
        request.alternateCaption = alternateCaption;
        request.parentWindow = parentWindow;
        const int result = Prompter::current().standardAlert(request);
        return result >= Prompter::NoButton && result <= Prompter::AlternateButton ? result
                                                                                  : Prompter::NoButton;
    } catch (const std::exception &error) {
        HandleException(QStringLiteral("StandardAlert Method"), error, QString(), 1);
    } catch (...) {
        HandleException(QStringLiteral("StandardAlert Method"), QString(), QString(), 1);
    }
    return Prompter::NoButton;
}

void App::HandleException(const QString &operation, const std::exception &error,
                          const QString &errorData, int severity)
{
    HandleException(operation, QString::fromUtf8(error.what()), errorData, severity);
}

void App::HandleException(const QString &operation, const QString &errorText,
                          const QString &errorData, int severity)
{
    if (const auto &handler = exceptionHandler()) {
        handler(operation, errorText, errorData, severity);
        return;
    }
    qCritical("%s: %s (%s), severity %d", qUtf8Printable(operation), qUtf8Printable(errorText),
              qUtf8Printable(errorData), severity);
}

void App::installExceptionHandler(ExceptionHandler handler)
{
    exceptionHandler() = std::move(handler);
}

bool App::IsMacOSX()
{
    return true;
}
