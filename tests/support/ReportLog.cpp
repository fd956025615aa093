/*
 * Keeps each failure passed to handleFailure() in a list that take() hands over and empties; a
 * report still listed at destruction becomes a test failure of its own.
 */
#include "ReportLog.h"

#include "core/platform/FileFailure.h"

#include <gtest/gtest.h>

#include <utility>

ReportLog::ReportLog() : m_before(install(this)) { }

ReportLog::~ReportLog()
{
    install(m_before);
    for (const Report &report : std::as_const(m_reports))
        ADD_FAILURE() << "unexpected report from " << report.where.toStdString() << ": "
                      << report.error.toStdString() << " (" << report.data.toStdString() << ")";
}

QList<ReportLog::Report> ReportLog::take()
{
    return std::exchange(m_reports, {});
}

void ReportLog::handleFailure(const QString &operation, const QString &errorText,
                              const std::exception *error, const QString &errorData, int severity)
{
    // A null error gives refused = false, since dynamic_cast turns a null pointer into null.
    m_reports.append({operation, errorText, errorData, severity,
                      dynamic_cast<const FileFailure *>(error) != nullptr});
}
