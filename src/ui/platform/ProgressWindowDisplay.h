#pragma once

#include "core/platform/ProgressDisplay.h"

// Shows the progress that core operations report in ProgressWindow. The
// application installs one (ProgressDisplay::install) for its whole run.
// A value beyond the maximum shows a full bar; a maximum of 0 or less an
// empty one.
class ProgressWindowDisplay final : public ProgressDisplay
{
public:
    void refresh(const ProgressState &state) override;
    void updateNow(const ProgressState &state) override;
    void close() override;
};
