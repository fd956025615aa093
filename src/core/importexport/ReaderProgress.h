#pragma once

#include <QString>

class ProgressReport;

// How an import reader moves its caller's progress report (which may be
// absent): the bar spans twice the index of the last item, moves on by 40
// before every fortieth item and is never set back; a reader that gives up
// closes it and reports why.
class ReaderProgress
{
public:
    ReaderProgress(ProgressReport *report, qsizetype items);

    void tick(qsizetype index);
    // Closes the report and sends the failure to Failures::report with
    // severity 1, naming the reader.
    void fail(const QString &where, const QString &why);

private:
    ProgressReport *m_report;
};
