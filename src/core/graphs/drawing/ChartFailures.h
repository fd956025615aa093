#pragma once

#include "core/platform/ReportFailures.h"

#include <QString>

#include <functional>

// Where the chart's steps hand what failed inside them: the step's name and
// the failure in words. An empty report drops failures silently.
using ChartFailureReport = std::function<void(const QString &where, const QString &error)>;

namespace ChartFailures {

// Runs one step of the chart; what it throws goes to report under where, the
// rest of the step is skipped, and the caller goes on. True when the step
// ran through.
template<typename Body>
bool step(const ChartFailureReport &report, const QString &where, Body &&body)
{
    return Failures::guarded(
        false,
        [&] {
            body();
            return true;
        },
        [&](const QString &error, const std::exception *) {
            if (report)
                report(where, error);
        });
}

} // namespace ChartFailures
