#pragma once

#include "core/platform/ProgressDisplay.h"

// The progress of one long operation (a recalculation, an import, an undo),
// reported in the steps every such operation takes:
//   Start     texts and the amount of work ahead; the display opens;
//   Tick      on every item of the loop; on each index (from 0) that is a
//             multiple of the step the bar moves on by the step;
//   setValue  instead, where the work moves on in uneven steps;
//   setDetail when a further phase begins;
//   finish    the bar full, the display closed.
// It only reports through ProgressDisplay::current() and never gives the
// event loop a turn. A report made inactive (its caller asked for no
// progress) does nothing. The display is closed when the report ends, so an
// operation that stops on an exception does not leave the window up.
class ProgressReport
{
public:
    explicit ProgressReport(bool active = true);
    ~ProgressReport();
    ProgressReport(const ProgressReport &) = delete;
    ProgressReport &operator=(const ProgressReport &) = delete;

    void Start(const QString &message, const QString &detail, int maximum);
    void setMessage(const QString &message);
    void setDetail(const QString &detail);
    // A new amount of work; the bar starts again from value.
    void setMaximum(int maximum, int value = 0);
    void Tick(int index, int step);
    // The bar at value, for work that moves on in steps of its own.
    void setValue(int value);
    void finish();

    bool isActive() const { return m_active; }
    bool isOpen() const { return m_display != nullptr; }
    const ProgressState &state() const { return m_state; }

private:
    void refresh();

    bool m_active;
    ProgressDisplay *m_display = nullptr; // set while open
    ProgressState m_state;
};
