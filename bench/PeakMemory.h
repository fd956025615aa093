// The peak resident memory of a stretch of a benchmark: the peak (VmHWM) is
// reset to the resident size before it, through /proc/self/clear_refs, and
// read after it.
#pragma once

#include <QByteArray>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace PeakMemory {

// A value of this process's status in kB ("VmRSS:", "VmHWM:"), 0 when it
// cannot be read.
double statusKb(const QByteArray &key);

// Hands what earlier runs freed back to the system, so it is not there to be
// reused, and resets the peak to the resident size; false when it cannot.
bool reset();

// Runs one timed stretch of a benchmark between a reset and a reading of the
// peak, raising peakKb to the resident memory it added at its peak (kB); false,
// the benchmark failed, when the peak cannot be reset.
template<class Stretch> bool measure(benchmark::State &state, double &peakKb, Stretch &&stretch)
{
    state.PauseTiming();
    if (!reset()) {
        state.SkipWithError("the peak memory cannot be reset");
        return false;
    }
    const double before = statusKb("VmRSS:");
    state.ResumeTiming();
    stretch();
    state.PauseTiming();
    peakKb = std::max(peakKb, statusKb("VmHWM:") - before);
    state.ResumeTiming();
    return true;
}

} // namespace PeakMemory
