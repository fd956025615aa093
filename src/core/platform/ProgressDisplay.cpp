/*
 * Keeps the process-wide progress display, with a fallback whose methods do nothing, so progress
 * can be reported before anything is installed.
 */
#include "core/platform/ProgressDisplay.h"

#include "core/platform/InstalledService.h"

namespace {

class SilentDisplay final : public ProgressDisplay
{
public:
    void refresh(const ProgressState &) override { }
    void updateNow(const ProgressState &) override { }
    void close() override { }
};

InstalledService<ProgressDisplay> &service()
{
    // Must be built before installed, which keeps a reference to it.
    static SilentDisplay silent;
    static InstalledService<ProgressDisplay> installed(silent);
    return installed;
}

} // namespace

ProgressDisplay &ProgressDisplay::current()
{
    return service().current();
}

ProgressDisplay *ProgressDisplay::install(ProgressDisplay *display)
{
    return service().install(display);
}
