// The peak resident memory of a stretch of a benchmark: the peak (VmHWM) is
// reset to the resident size before it, through /proc/self/clear_refs, and
// read after it.
#pragma once

#include <QByteArray>

namespace PeakMemory {

// A value of this process's status in kB ("VmRSS:", "VmHWM:"), 0 when it
// cannot be read.
double statusKb(const QByteArray &key);

// Hands what earlier runs freed back to the system, so it is not there to be
// reused, and resets the peak to the resident size; false when it cannot.
bool reset();

} // namespace PeakMemory
