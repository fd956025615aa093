#pragma once

#include "core/platform/FailureHandler.h"

#include <QList>
#include <QString>

// Collects the failure reports the code under test sends to the installed
// FailureHandler. A report the test did not take fails it.
class ReportLog final : private FailureHandler
{
public:
    struct Report
    {
        QString where;
        QString error;
        QString data;
        int severity = -1;
        bool refused = false; // a FileFailure: the machine refused a file
    };

    ReportLog();
    ~ReportLog() override;
    ReportLog(const ReportLog &) = delete;
    ReportLog &operator=(const ReportLog &) = delete;

    // Every report so far, oldest first; they count as checked.
    QList<Report> take();

private:
    void handleFailure(const QString &operation, const QString &errorText,
                       const std::exception *error, const QString &errorData,
                       int severity) override;

    QList<Report> m_reports;
    FailureHandler *m_before = nullptr;
};
