#pragma once

#include <QString>

#include <exception>
#include <functional>

class QObject;

// What every part of the program asks of the running application: showing an
// alert and reporting a caught exception. Alerts go through the installed
// Prompter; exception reports go to the handler the application installs.
class App
{
public:
    // Returns 1 action, 2 cancel, 3 alternate, 0 none. The two integer
    // arguments are accepted for the callers' sake and have no effect.
    static int StandardAlert(int icon, const QString &message, const QString &explanation,
                             const QString &actionCaption, const QString &cancelCaption,
                             const QString &alternateCaption, int unused1 = 1, int unused2 = 2,
                             QObject *parentWindow = nullptr);

    // severity 0: serious, the program quits after the report; 1: the user may
    // carry on. Never throws.
    static void HandleException(const QString &operation, const std::exception &error,
                                const QString &errorData, int severity);
    // For exceptions of no known type (catch (...)).
    static void HandleException(const QString &operation, const QString &errorText,
                                const QString &errorData, int severity);

    // Which branch of the program's platform features to take (toolbar, dialog
    // margins, the progress window's look): on Linux always the modern one.
    static bool IsMacOSX();

    using ExceptionHandler = std::function<void(const QString &operation, const QString &errorText,
                                                const QString &errorData, int severity)>;
    // The application installs its reporter; an empty handler restores the
    // default, which only logs.
    static void installExceptionHandler(ExceptionHandler handler);
};
