#pragma once

#include <QString>

#include <exception>
#include <functional>

// Where the failure guard (ReportFailures.h) sends a failure it caught. The
// application object installs one that alerts the user and keeps the error
// report; tests install one that records. While none is installed a failure
// only goes to the log.
class FailureHandler
{
public:
    virtual ~FailureHandler() = default;

    // operation names what failed, errorText says why in words (the
    // exception's own text, or Failures::unknownExceptionText()); error is the
    // exception when it is a std::exception, else nullptr. Never throws.
    virtual void handleFailure(const QString &operation, const QString &errorText,
                               const std::exception *error, const QString &errorData,
                               int severity) = 0;

    // The handler in force; one that logs until the application or a test
    // installs its own. The caller keeps ownership; install(nullptr) goes back
    // to the logging one. Returns the handler installed before (nullptr for
    // the logging one).
    static FailureHandler &current();
    static FailureHandler *install(FailureHandler *handler);
};

// A function installed as the handler while this object lives (tests and
// tools watch or silence reports with it); the handler installed before comes
// back when it goes.
class ScopedFailureHandler final : public FailureHandler
{
public:
    using Function = std::function<void(const QString &operation, const QString &errorText,
                                        const QString &errorData, int severity)>;

    explicit ScopedFailureHandler(Function function);
    ~ScopedFailureHandler() override;
    ScopedFailureHandler(const ScopedFailureHandler &) = delete;
    ScopedFailureHandler &operator=(const ScopedFailureHandler &) = delete;

    void handleFailure(const QString &operation, const QString &errorText, const std::exception *,
                       const QString &errorData, int severity) override;

private:
    Function m_function;
    FailureHandler *m_before = nullptr;
};
