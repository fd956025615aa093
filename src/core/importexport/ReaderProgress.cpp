/*
 * Moves an import's progress bar by item index and closes it when the reader gives up; without a
 * report, only the failure is passed on.
 */
#include "core/importexport/ReaderProgress.h"

#include "core/platform/ProgressReport.h"
#include "core/platform/ReportFailures.h"

#include <limits>
#include <stdexcept>

namespace {

constexpr int kStep = 40;

int clampToInt(qsizetype value)
{
    return int(qMin<qsizetype>(value, std::numeric_limits<int>::max()));
}

} // namespace

ReaderProgress::ReaderProgress(ProgressReport *report, qsizetype items) : m_report(report)
{
    if (m_report)
        m_report->setMaximum(clampToInt(2 * qMax<qsizetype>(items - 1, 0)),
                             m_report->state().value);
}

void ReaderProgress::tick(qsizetype index)
{
    // Passing index 0 always meets Tick's own multiple test, so each call adds 40: 101 items give
    // a maximum of 200, and indexes 0, 40 and 80 add 120.
    if (m_report && index % kStep == 0)
        m_report->Tick(0, kStep);
}

void ReaderProgress::fail(const QString &where, const QString &why)
{
    if (m_report)
        m_report->finish();
    Failures::report(where, std::invalid_argument(why.toStdString()), QString(), 1);
}
