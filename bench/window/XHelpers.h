#pragma once

// What both X helpers of the window probe need.
#include <X11/Xlib.h>

#include <ctime>

namespace XHelpers {

// Seconds on the monotonic clock the probe also reads.
inline double now()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Windows go away while they are watched: their errors mean nothing here.
inline int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

} // namespace XHelpers
