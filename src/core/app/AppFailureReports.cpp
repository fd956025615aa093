#include "core/app/App.h"

#include "core/BuildConfig.h"
#include "core/app/AppHost.h"
#include "core/app/CallStacks.h"
#include "core/base/ErrorReport.h"
#include "core/platform/FileFailure.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/texts/Locales.h"

#include <QtGlobal>

#include <algorithm>
#include <iterator>

namespace {

// A report that fails while it is being made is reported once more; deeper
// than that it is only recorded, so a failure that repeats cannot recurse.
constexpr int kReportsWithAlert = 2;

// The first "%2" and then the first "%1" filled in, so that a label holding
// "%2" itself is shown as it is.
QString fillPlaceholders(const QString &text, const QString &label, const QString &name = QString())
{
    const QString named =
        name.isNull() ? text : Locales::textReplaceFirst(text, QStringLiteral("%2"), name);
    return Locales::textReplaceFirst(named, QStringLiteral("%1"), label);
}

} // namespace

QString App::defaultReportAddress()
{
    return QStringLiteral(FUNDLARK_REPORT_ADDRESS);
}

bool App::UnhandledException(const std::exception_ptr &error)
{
    const QString label = QStringLiteral("unknown event/method");
    if (!error) {
        HandleException(label, Failures::unknownExceptionText(), QString(), 0);
        return false;
    }
    try {
        std::rethrow_exception(error);
    } catch (...) {
        Failures::reportCurrentException(label, 0);
    }
    return false;
}

void App::HandleException(const QString &operation, const std::exception &error,
                          const QString &errorData, int severity)
{
    Failures::report(operation, error, errorData, severity);
}

void App::HandleException(const QString &operation, const QString &errorText,
                          const QString &errorData, int severity)
{
    Failures::report(operation, errorText, errorData, severity);
}

void App::report(const QString &reportText, const QString &operation, const QString &detail,
                 const QString &errorData, int severity, bool withStack)
{
    struct Depth
    {
        int &value;
        explicit Depth(int &v) : value(++v) { }
        ~Depth() { --value; }
    } depth(m_reportDepth);

    try {
        if (depth.value > kReportsWithAlert) {
            appendError(ErrorReport::entry(m_errorCount + 1, reportText, {}, errorData, detail));
            return;
        }
        const QString message = QStringLiteral("Fundlark ") + Locales::kLabelError();
        // The failure's own words follow the alert's text, so the user reads
        // what failed and why.
        const auto withDetail = [&detail](const QString &explanation) {
            return detail.isEmpty() ? explanation : explanation + QStringLiteral("\n\n") + detail;
        };
        if (severity == 0 && !ExceptionAndQuit) {
            const QString explanation = fillPlaceholders(Locales::kAlertExceptionSeriousError(),
                                                         operation, QStringLiteral("Fundlark"));
            const int answer = StandardAlert({.message = message,
                                              .explanation = withDetail(explanation),
                                              .actionCaption = Locales::kMenuFileQuitText(),
                                              .cancelCaption = Locales::kButtonErrorReport()});
            CreateErrorReport(reportText, errorData, withStack, detail);
            if (answer == Prompter::CancelButton)
                CreateErrorEmail();
            askToQuit();
            return;
        }
        const QString explanation = fillPlaceholders(Locales::kAlertExceptionError(), operation);
        const int answer = StandardAlert({.message = message,
                                          .explanation = withDetail(explanation),
                                          .actionCaption = Locales::kButtonCancelCaption(),
                                          .cancelCaption = Locales::kButtonErrorReport(),
                                          .alternateCaption = Locales::kMenuFileQuitText()});
        CreateErrorReport(reportText, errorData, withStack, detail);
        if (answer == Prompter::CancelButton)
            CreateErrorEmail();
        else if (answer == Prompter::AlternateButton)
            askToQuit();
    } catch (...) {
        // Reporting must never throw into the operation that failed; what
        // went wrong here has nowhere else to go.
        qCritical("Error report failed: %s", qUtf8Printable(reportText));
    }
}

void App::tellFileFailure(const FileFailure &failure)
{
    try {
        StandardAlert({.icon = 1,
                       .message = failure.title(),
                       .explanation = failure.explanation(),
                       .actionCaption = Locales::kButtonOKCaption()});
    } catch (...) {
        qCritical("File failure not shown: %s", qUtf8Printable(failure.explanation()));
    }
}

void App::appendError(const QString &entry)
{
    // A failure that repeats (one per entry of a long list, one per timer
    // tick) must not grow the report without end; the latest entries tell
    // what went on last, and their numbers show how many came before.
    ++m_errorCount;
    errorArray.append(entry);
    if (errorArray.size() > kMaxErrorEntries)
        errorArray.remove(0, errorArray.size() - kMaxErrorEntries);
}

void App::askToQuit()
{
    ExceptionAndQuit = true;
    m_host.quit(0);
}

void App::CreateErrorReport(const QString &reportText, const QString &errorData, bool withStack,
                            const QString &detail)
{
    reportFailures(QStringLiteral("CreateErrorReport Method"), 1, [&] {
        QStringList stack = withStack ? CallStacks::currentStack() : QStringList();
        // The report's own frames say nothing about the failure.
        static const QLatin1String reporting[] = {
            QLatin1String("App::CreateErrorReport("), QLatin1String("App::report("),
            QLatin1String("App::HandleException("), QLatin1String("App::ReportingHandler::"),
            QLatin1String("Failures::")};
        // Unnamed frames (the guard's lambdas) lie among them, so the report's
        // part ends at the last reporting frame before the first named other one.
        qsizetype reportingFrames = 0;
        for (qsizetype i = 0; i < stack.size(); ++i) {
            const QString &frame = stack.at(i);
            if (std::any_of(std::begin(reporting), std::end(reporting),
                            [&](QLatin1String name) { return frame.contains(name); }))
                reportingFrames = i + 1;
            else if (!frame.contains(QLatin1String("+0x")))
                break;
        }
        stack.remove(0, reportingFrames);
        appendError(ErrorReport::entry(m_errorCount + 1, reportText, stack, errorData, detail));
    });
}

void App::CreateErrorEmail()
{
    reportFailures(QStringLiteral("CreateErrorEmail Method"), 1, [&] {
        const QString body = ErrorReport::emailBody(
            QStringLiteral(FUNDLARK_VERSION), ErrorReport::systemInformation(),
            Locales::kCurrentLanguage(), error_AppSetupInfo, errorArray);
        // Without a mailbox, or when no mail program takes the message, the
        // report is still offered so the user can pass it on.
        if (m_reportAddress.isEmpty()
            || !m_host.openUrl(
                ErrorReport::mailtoAddress(m_reportAddress, ErrorReport::subject(), body)))
            m_host.offerErrorReport(ErrorReport::subject(), body);
    });
}
