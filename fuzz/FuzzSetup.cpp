#include "FuzzSetup.h"
#include "PinnedEnvironment.h"

#include "core/platform/FailureHandler.h"
#include "core/platform/HeapTuning.h"

#include <QGuiApplication>

#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

std::int64_t realNanoseconds(clockid_t clock)
{
    timespec now {};
    syscall(SYS_clock_gettime, clock, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The day the clock is pinned to, as yyyymmdd: a target whose inputs hold
// dates may name a day near them.
#ifndef FUNDLARK_FUZZ_TODAY
#define FUNDLARK_FUZZ_TODAY 20260615
#endif
constexpr int kToday = FUNDLARK_FUZZ_TODAY;

QDate pinnedDay()
{
    return QDate(kToday / 10000, kToday / 100 % 100, kToday % 100);
}

// From the first reading on, the wall clock shows the pinned day's noon (UTC)
// plus the time passed since. It never jumps afterwards: libFuzzer times its
// runs and timeouts by this clock too.
std::int64_t pinnedNanoseconds(clockid_t clock)
{
    constexpr qint64 kUnixEpochJulianDay = 2440588;
    static const std::int64_t noon =
        (pinnedDay().toJulianDay() - kUnixEpochJulianDay) * 86400 + 43200;
    static const std::int64_t shift = noon * 1'000'000'000 - realNanoseconds(CLOCK_REALTIME);
    return realNanoseconds(clock) + shift;
}

} // namespace

// The C library's wall-clock readings, replaced in the whole program (Qt
// reads the date through them).
extern "C" int clock_gettime(clockid_t clock, timespec *time) noexcept
{
    if (clock != CLOCK_REALTIME && clock != CLOCK_REALTIME_COARSE)
        return int(syscall(SYS_clock_gettime, clock, time));
    const std::int64_t now = pinnedNanoseconds(clock);
    time->tv_sec = time_t(now / 1'000'000'000);
    time->tv_nsec = long(now % 1'000'000'000);
    return 0;
}

extern "C" int gettimeofday(timeval *__restrict time, void *__restrict) noexcept
{
    const std::int64_t now = pinnedNanoseconds(CLOCK_REALTIME);
    time->tv_sec = time_t(now / 1'000'000'000);
    time->tv_usec = suseconds_t(now % 1'000'000'000 / 1000);
    return 0;
}

extern "C" time_t time(time_t *out) noexcept
{
    const auto now = time_t(pinnedNanoseconds(CLOCK_REALTIME) / 1'000'000'000);
    if (out != nullptr)
        *out = now;
    return now;
}

namespace FuzzSetup {

QDate today()
{
    return pinnedDay();
}

void start(int *argc, char ***argv)
{
    pinTestEnvironment();
    static QGuiApplication application(*argc, *argv);
    tuneMemoryUse(); // as the program does
    static ScopedFailureHandler quiet(
        [](const QString &, const QString &, const QString &, int) {});
    if (QDate::currentDate() != today()) {
        std::fputs("the clock could not be pinned\n", stderr);
        std::abort();
    }
}

} // namespace FuzzSetup
