#pragma once

#include "core/platform/FailureHandler.h"

#include <QList>
#include <QString>

// Collects the failure reports the code under test sends to the installed
// FailureHandler. A report the test did not take fails it.
class ReportLog
{
public:
    struct Report
    {
        QString where;
        QString error;
        QString data;
        int severity = -1;
    };

    ReportLog();
    ~ReportLog();
    ReportLog(const ReportLog &) = delete;
    ReportLog &operator=(const ReportLog &) = delete;

    // Every report so far, oldest first; they count as checked.
    QList<Report> take();

private:
    QList<Report> m_reports;
    ScopedFailureHandler m_handler;
};
