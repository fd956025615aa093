#pragma once

#include <QString>

// What the progress window shows: a message line saying what is being done,
// a detail line naming the current step, and a bar filled value / maximum.
struct ProgressState
{
    QString message;
    QString detail;
    int maximum = 1000;
    int value = 0;
};

// Where the progress of a long operation shows. The ui installs one that
// drives the progress window; until then (and in tests that install none)
// progress shows nowhere. It is called on the main thread from inside the
// operation, so an implementation paints at once and never lets a user
// action through: no second command may start in the middle of a change.
class ProgressDisplay
{
public:
    virtual ~ProgressDisplay() = default;

    // The texts or the maximum changed: open the display when it is closed,
    // show the whole state and repaint everything at once.
    virtual void refresh(const ProgressState &state) = 0;
    // The bar moved on: repaint what changed at once.
    virtual void updateNow(const ProgressState &state) = 0;
    // Close the display; the next refresh opens a fresh one.
    virtual void close() = 0;

    // The display in force; a silent one until the application or a test
    // installs its own. The caller keeps ownership; install(nullptr) goes
    // back to the silent one. Returns the display installed before (nullptr
    // for the silent one).
    static ProgressDisplay &current();
    static ProgressDisplay *install(ProgressDisplay *display);
};
