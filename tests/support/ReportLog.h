#pragma once

#include <QList>
#include <QString>

// Collects the exception reports the code under test sends to
// App::HandleException. A report the test did not take fails it.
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
};
