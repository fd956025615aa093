#include "core/app/ProgressDisplay.h"

#include <utility>

namespace {

class SilentDisplay final : public ProgressDisplay
{
public:
    void refresh(const ProgressState &) override { }
    void updateNow(const ProgressState &) override { }
    void close() override { }
};

SilentDisplay silentDisplay;
ProgressDisplay *installedDisplay = nullptr;

} // namespace

ProgressDisplay &ProgressDisplay::current()
{
    return installedDisplay ? *installedDisplay : silentDisplay;
}

ProgressDisplay *ProgressDisplay::install(ProgressDisplay *display)
{
    // Returns the previous display so that a caller can put it back; nullptr restores the silent
    // one. Nothing is deleted here.
    return std::exchange(installedDisplay, display);
}
