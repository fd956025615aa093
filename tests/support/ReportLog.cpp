#include "ReportLog.h"

#include <gtest/gtest.h>

#include <utility>

ReportLog::ReportLog()
    : m_handler(
        [this](const QString &where, const QString &error, const QString &data, int severity) {
            m_reports.append({where, error, data, severity});
        })
{
}

ReportLog::~ReportLog()
{
    for (const Report &report : std::as_const(m_reports))
        ADD_FAILURE() << "unexpected report from " << report.where.toStdString() << ": "
                      << report.error.toStdString() << " (" << report.data.toStdString() << ")";
}

QList<ReportLog::Report> ReportLog::take()
{
    return std::exchange(m_reports, {});
}
