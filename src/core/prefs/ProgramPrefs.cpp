/*
 * Keeps one replaceable callback in a function-local static and calls it anew for each lookup, so
 * no preferences pointer is cached here.
 */
#include "core/prefs/ProgramPrefs.h"

#include <utility>

namespace {

ProgramPrefs::Source &installed()
{
    static ProgramPrefs::Source source;
    return source;
}

} // namespace

PrefsSettings *ProgramPrefs::current()
{
    const ProgramPrefs::Source &source = installed();
    return source ? source() : nullptr;
}

ProgramPrefs::Source ProgramPrefs::install(Source source)
{
    return std::exchange(installed(), std::move(source));
}
