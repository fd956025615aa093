#pragma once

#include <QObject>

#include <functional>

// Whether a command or a long operation (an undo, a fill-in, an import) is
// under way on the program's one event loop. Such work gives the loop turns
// it did not ask for: a modal dialog or alert runs a loop of its own, the
// progress window lets the window system's news in. Work that arrives then
// from a socket, a timer, a network reply or another window must not start
// inside it: a second command is refused (busy()), and what cannot be
// refused (a hand-over, an alert of the version check, a close) waits
// (whenFree) and runs, from the event loop, once the last operation ended.
// Main thread only.
class OperationGate
{
public:
    // Marks an operation under way for as long as it lives; scopes nest.
    class Scope
    {
    public:
        Scope();
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;
    };

    static bool busy();
    // Runs work from the event loop, never inside the caller's stack: at the
    // next turn when nothing is under way, or else once the last operation
    // ended, in the order asked. The work runs inside a scope of its own, so
    // what arrives during its dialogs waits in turn. Dropped when context
    // goes first.
    static void whenFree(QObject *context, std::function<void()> work);
    // Drops whatever waits. The application object calls it as it starts and
    // as it goes, so work left waiting by one never runs inside the next.
    static void reset();
};
