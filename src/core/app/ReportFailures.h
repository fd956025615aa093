#pragma once

#include "core/app/App.h"

#include <QString>

#include <exception>

// The one guard around an operation that reports its own failures: runs body
// and gives its result; an exception thrown inside is handed to
// App::HandleException under where (with an empty error data) and fallback
// is given instead.
template<typename Result, typename Body>
Result reportFailures(const QString &where, int severity, Result fallback, Body body)
{
    try {
        return body();
    } catch (const std::exception &error) {
        App::HandleException(where, error, QString(), severity);
    } catch (...) {
        App::HandleException(where, QString(), QString(), severity);
    }
    return fallback;
}
