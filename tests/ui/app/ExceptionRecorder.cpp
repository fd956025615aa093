#include "ExceptionRecorder.h"

#include "core/app/App.h"

ExceptionRecorder::ExceptionRecorder()
{
    App::installExceptionHandler(
        [this](const QString &operation, const QString &, const QString &, int severity) {
            operations.append(operation);
            severities.append(severity);
        });
}

ExceptionRecorder::~ExceptionRecorder()
{
    App::installExceptionHandler({});
}
