/*
 * Brings caught exceptions and failures given in words to the same handleFailure() call on the
 * handler in force.
 */
#include "core/platform/ReportFailures.h"

#include "core/platform/FailureHandler.h"

QString Failures::unknownExceptionText()
{
    return QStringLiteral("an exception of unknown type");
}

void Failures::reportCurrentException(const QString &where, int severity, const QString &errorData)
{
    // The lambda runs while the exception is still being handled, so error stays valid for the
    // call; it is null for a type outside std::exception.
    passCurrentException([&](const QString &text, const std::exception *error) {
        FailureHandler::current().handleFailure(where, text, error, errorData, severity);
    });
}

void Failures::report(const QString &where, const std::exception &error, const QString &errorData,
                      int severity)
{
    FailureHandler::current().handleFailure(where, QString::fromUtf8(error.what()), &error,
                                            errorData, severity);
}

void Failures::report(const QString &where, const QString &errorText, const QString &errorData,
                      int severity)
{
    // No exception object exists here, so the handler gets a null pointer and has only the text.
    FailureHandler::current().handleFailure(where, errorText, nullptr, errorData, severity);
}
