#pragma once

#include <QString>

#include <exception>
#include <type_traits>
#include <utility>

// The one failure guard of the program. An operation's body runs inside it;
// whatever the body throws goes to one sink as a text in words (the
// exception's own text, or unknownExceptionText() for an exception of no
// known type) together with the exception when it is a std::exception, and
// the guard answers with the fallback. reportFailures() is the usual form: its
// sink is the installed FailureHandler under a label naming the operation.

namespace Failures {

// The text an exception of no known type is reported with.
QString unknownExceptionText();

// Hands the exception being handled to sink(text, const std::exception *).
// Call only inside a catch block.
template<typename Sink> void passCurrentException(Sink &&sink)
{
    try {
        throw;
    } catch (const std::exception &error) {
        sink(QString::fromUtf8(error.what()), &error);
    } catch (...) {
        sink(unknownExceptionText(), static_cast<const std::exception *>(nullptr));
    }
}

// Reports the exception being handled through the installed FailureHandler.
// Call only inside a catch block.
void reportCurrentException(const QString &where, int severity,
                            const QString &errorData = QString());

// Reports a failure caught elsewhere through the installed FailureHandler:
// an exception, or a failure of no known type in words.
void report(const QString &where, const std::exception &error, const QString &errorData,
            int severity);
void report(const QString &where, const QString &errorText, const QString &errorData, int severity);

// Runs body; on an exception hands it to sink and answers fallback.
template<typename Body, typename Sink>
auto guarded(std::invoke_result_t<Body &> fallback, Body &&body, Sink &&sink)
{
    try {
        return body();
    } catch (...) {
        passCurrentException(sink);
    }
    return fallback;
}

} // namespace Failures

// Runs body and gives its result; what it throws is reported through the
// installed FailureHandler under where with the severity (and an empty error
// data), and the answer is then fallback.
template<typename Result, typename Body>
Result reportFailures(const QString &where, int severity, Result fallback, Body &&body)
{
    try {
        return body();
    } catch (...) {
        Failures::reportCurrentException(where, severity);
    }
    return fallback;
}

// The same for a body without an answer.
template<typename Body>
requires std::is_void_v<std::invoke_result_t<Body &>>
void reportFailures(const QString &where, int severity, Body &&body)
{
    try {
        body();
    } catch (...) {
        Failures::reportCurrentException(where, severity);
    }
}
