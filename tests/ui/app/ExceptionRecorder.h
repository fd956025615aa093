#pragma once

#include "core/platform/FailureHandler.h"

#include <QString>
#include <QStringList>

// Takes every failure report while it lives, so that a test can see which
// operations reported a failure (and no alert is shown).
class ExceptionRecorder
{
public:
    ExceptionRecorder();
    ~ExceptionRecorder();
    ExceptionRecorder(const ExceptionRecorder &) = delete;
    ExceptionRecorder &operator=(const ExceptionRecorder &) = delete;

    QStringList operations; // in the order reported
    QList<int> severities;

private:
    ScopedFailureHandler m_handler;
};
