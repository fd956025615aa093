/*
 * Reports the exception being handled to App::HandleException, under the caller's place, severity
 * and error data.
 */
#include "core/app/ReportFailures.h"

#include "core/app/App.h"

QString Failures::unknownExceptionText()
{
    return QStringLiteral("an exception of unknown type");
}

void Failures::reportCurrentException(const QString &where, int severity, const QString &errorData)
{
    passCurrentException([&](const QString &text, const std::exception *error) {
        // The exception object is passed on where there is one; otherwise only the text describes
        // the failure.
        if (error != nullptr)
            App::HandleException(where, *error, errorData, severity);
        else
            App::HandleException(where, text, errorData, severity);
    });
}
