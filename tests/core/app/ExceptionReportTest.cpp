// Exception reports: the alert for each severity and answer, the numbered
// entries of the error list, the e-mail and its mailto address, and the
// guard against a report that keeps failing.
#include "RecordingHost.h"
#include "ScriptedPrompter.h"

#include "core/BuildConfig.h"
#include "core/app/App.h"
#include "core/base/ErrorReport.h"
#include "core/platform/FailureHandler.h"

#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <typeinfo>
#include <variant>

// Outside the anonymous namespace and never inlined, so the symbol table names
// it in every build type: the report's stack must start here.
[[gnu::noinline]] void failInReportTest(const QString &label, int severity,
                                        const QString &data = QString())
{
    // The exception is really thrown and caught, so HandleException runs inside a live handler
    // with the exception object still in existence, as it would from an ordinary catch block.
    // Building the exception without throwing it would leave that situation untested.
    try {
        throw std::runtime_error("boom");
    } catch (const std::exception &error) {
        App::HandleException(label, error, data, severity);
    }
}

namespace {

// A shorthand for the tests that do not look at which frame comes first. The data argument comes
// last here, unlike in HandleException, so that it can be left out.
void fail(const QString &label, int severity, const QString &data = QString())
{
    failInReportTest(label, severity, data);
}

// The label passed to the report is quoted inside this text, so the constant fits only a failure
// reported as "AddDataToTable Method". The failure's own words are not part of it; the tests
// append a blank line and the what() text.
const QString kSeriousExplanation = QStringLiteral(
    "Unfortunately a serious error has occured in the \"AddDataToTable Method\" and Fundlark will "
    "now have to quit. Would you like to email an error report to the author?");
const QString kExplanation = QStringLiteral(
    "Unfortunately an error has occured in the \"AddDataToTable Method\". Whilst not serious you "
    "should save your work and quit. Would you like to email an error report to the author?");

// Takes the exception by its concrete type, so the pointer keeps that type. Passed through a
// std::exception reference instead, make_exception_ptr would copy only the base part and every
// kind would look alike.
template<typename E> std::exception_ptr thrown(E error)
{
    return std::make_exception_ptr(error);
}

// An entry made for a caught exception: its numbered report line, the
// readable stack of where it was reported, the error data, a blank line.
void expectEntry(const QString &entry, const QString &firstLine,
                 const QString &errorData = QString())
{
    // The added newline makes this a match of the whole first line: a longer label that merely
    // begins with the expected one fails.
    EXPECT_TRUE(entry.startsWith(firstLine + QLatin1Char('\n'))) << entry.toStdString();
    const QString end = errorData.isEmpty()
        ? QStringLiteral("\n\n")
        : QStringLiteral("\nError Data: ") + errorData + QStringLiteral("\n\n");
    EXPECT_TRUE(entry.endsWith(end)) << entry.toStdString();
    // An entry ends in two newlines, so the split leaves two empty strings at the end. "1.
    // R\nf()\n\n" gives "1. R", "f()", "" and "": four parts, the least an entry with one stack
    // frame can have.
    const QStringList lines = entry.split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 4) << entry.toStdString();
    // Skips the first line and cuts off the tail. Three parts are not frames without error data
    // (first line and two empty strings), four with it. The size check above has to come first,
    // since a length of -1 would make mid() take everything to the end.
    QStringList stack = lines.mid(1, lines.size() - (errorData.isEmpty() ? 3 : 4));
    // The detail line is no frame and would fail the readability check below: "Detail: boom" has
    // neither a parenthesis nor "+0x".
    if (!stack.isEmpty() && stack.front().startsWith(QLatin1String("Detail: ")))
        stack.removeFirst();
    // An ASSERT in a helper returns from the helper alone; the calling test is marked failed but
    // runs on. Without this check an entry with no stack would pass both loops below untouched.
    ASSERT_FALSE(stack.isEmpty()) << entry.toStdString();
    // The stack starts where the exception was reported, not inside the reporting.
    for (const QString &frame : stack) {
        // Each name includes its opening parenthesis, so it matches the start of that function's
        // demangled signature and not a longer name. All frames are checked, not just the first.
        for (const char *reporting :
             {"App::CreateErrorReport(", "App::report(", "App::HandleException("})
            EXPECT_FALSE(frame.startsWith(QLatin1String(reporting))) << entry.toStdString();
    }
    // Every frame is readable: a demangled signature, or module and offset
    // for a function the symbol table does not name.
    for (const QString &frame : stack) {
        // "_Z" starts a C++ symbol name that has not been demangled.
        EXPECT_FALSE(frame.startsWith(QLatin1String("_Z"))) << frame.toStdString();
        EXPECT_TRUE(frame.contains(QLatin1Char('(')) || frame.contains(QLatin1String("+0x")))
            << frame.toStdString();
    }
}

QString prefixOf(const std::exception_ptr &error)
{
    // Rethrowing is how a reference to the stored object, with its real type, is had from an
    // exception_ptr. The pointer must not be null and must hold something derived from
    // std::exception; anything else would leave this function as an exception.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &caught) {
        return ErrorReport::kindPrefix(&caught);
    }
}

} // namespace

TEST(ErrorReport, EachKindOfExceptionGetsItsPrefix)
{
    struct Case
    {
        // The exception_ptr hides the concrete type, which lets unrelated exception classes share
        // one array.
        std::exception_ptr error;
        const char *prefix;
    };
    std::optional<int> empty;
    // Some kinds derive from others in the list: bad_any_cast from bad_cast, bad_array_new_length
    // from bad_alloc, and out_of_range from logic_error. The last row shows that a plain
    // logic_error keeps the general prefix although its subclass out_of_range has its own.
    const Case cases[] = {
        {thrown(std::bad_optional_access()), "NilObjectException in the "},
        {thrown(std::bad_weak_ptr()), "NilObjectException in the "},
        {thrown(std::out_of_range("index")), "OutOfBoundsException in the "},
        {thrown(std::bad_cast()), "IllegalCastException in the "},
        {thrown(std::bad_any_cast()), "IllegalCastException in the "},
        {thrown(std::bad_variant_access()), "TypeMismatchException in the "},
        {thrown(std::bad_alloc()), "outOfMemoryException in the "},
        {thrown(std::bad_array_new_length()), "outOfMemoryException in the "},
        {thrown(std::runtime_error("x")), "RuntimeException in the "},
        {thrown(std::logic_error("x")), "RuntimeException in the "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(prefixOf(c.error), QLatin1String(c.prefix));
    // A null pointer stands for a failure with no std::exception to inspect, and gets the general
    // prefix.
    EXPECT_EQ(ErrorReport::kindPrefix(nullptr), QStringLiteral("RuntimeException in the "));
}

TEST(ErrorReport, EntryHoldsOnlyItsNonEmptyPartsAndEndsWithABlankLine)
{
    EXPECT_EQ(ErrorReport::entry(3, QStringLiteral("RuntimeException in the X Method"), {}, {}),
              QStringLiteral("3. RuntimeException in the X Method\n\n"));
    // The order is fixed: numbered line, one line for each stack frame, then the error data.
    // Numbers follow the first argument, not any count kept by the function.
    EXPECT_EQ(ErrorReport::entry(1, QStringLiteral("R"),
                                 {QStringLiteral("Sub A.B( A )"), QStringLiteral("Sub C.D( C )")},
                                 QStringLiteral("find: total")),
              QStringLiteral("1. R\nSub A.B( A )\nSub C.D( C )\nError Data: find: total\n\n"));
    // With an empty first line the number goes too, and only the closing blank line is left.
    EXPECT_EQ(ErrorReport::entry(2, {}, {}, {}), QStringLiteral("\n"));
}

TEST(ErrorReport, BodyListsHeaderThenEveryEntryAndLeavesOutEmptySetupDetails)
{
    // Each entry brings its own blank line, so the body can string them together without a
    // separator.
    const QStringList entries {QStringLiteral("1. A\n\n"), QStringLiteral("2. B\n\n")};
    EXPECT_EQ(
        ErrorReport::emailBody(QStringLiteral("1.0.0"), QStringLiteral("Debian 12 (x86_64)"),
                               QStringLiteral("Default"), QStringLiteral("Tax Rate: 10%"), entries),
        QStringLiteral("Error Report for: Fundlark 1.0.0\nSystem Information: Debian 12 (x86_64)\n"
                       "Language: Default\nSetup Details: Tax Rate: 10%\n\n1. A\n\n2. B\n\n"));
    // Empty setup details drop the whole line, caption included. With no entries the body ends at
    // the blank line that closes the header.
    EXPECT_EQ(
        ErrorReport::emailBody(QStringLiteral("1.0.0"), QStringLiteral("S"),
                               QStringLiteral("Default"), QString(), {}),
        QStringLiteral(
            "Error Report for: Fundlark 1.0.0\nSystem Information: S\nLanguage: Default\n\n"));
}

TEST(ErrorReport, MailtoEncodesEachPartSoTheBodyCannotAddHeaders)
{
    // The text is full of characters that mean something in a URL: line breaks, "&", "?", "#" and
    // "%". If the percent sign were not encoded itself, "%41" would come back as "A" and the round
    // trip below would fail.
    const QString body =
        QStringLiteral("line 1\r\nBcc: all@example.org\n&cc=evil@example.org?x=1#frag %41 é");
    const QString subject = ErrorReport::subject();
    const QByteArray url =
        ErrorReport::mailtoAddress(QStringLiteral("bugs+fl@example.org"), subject, body);

    // The plus in the address has to become %2B, because some readers take a bare plus for a
    // space. For the same reason spaces are written %20.
    EXPECT_TRUE(url.startsWith(
        "mailto:bugs%2Bfl@example.org?subject=I%20found%20a%20bug%20in%20Fundlark%21&body="));
    // One "?" opens the query and one "&" parts subject from body. Any more would be characters of
    // the body that slipped through unencoded.
    EXPECT_EQ(url.count('?'), 1);
    EXPECT_EQ(url.count('&'), 1);
    EXPECT_FALSE(url.contains('\n'));
    EXPECT_FALSE(url.contains('\r'));
    EXPECT_FALSE(url.contains(' '));
    EXPECT_FALSE(url.contains('#'));

    // Strict mode refuses a malformed address instead of repairing it, so an encoding mistake
    // cannot be hidden by the parser.
    const QUrl parsed = QUrl::fromEncoded(url, QUrl::StrictMode);
    ASSERT_TRUE(parsed.isValid());
    EXPECT_EQ(parsed.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(parsed.path(QUrl::FullyDecoded), QStringLiteral("bugs+fl@example.org"));
    const QUrlQuery query(parsed);
    // A third item would mean that the "&cc=" in the body had been read as a field of its own.
    EXPECT_EQ(query.queryItems(QUrl::FullyDecoded).size(), 2);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), subject);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), body);
}

// ---- HandleException through the application object ----

struct SeverityCase
{
    // Becomes the last part of the test's name, so it has to be unique in the list and hold only
    // letters and digits.
    const char *name;
    int severity;
    bool alreadyQuitting; // an earlier exception has asked to quit
    // The scripted button: 1 for the action button, 2 for the cancel button, 3 for the alternate
    // button, 0 for an alert dismissed without a choice. What a number means to the user depends
    // on the captions, so "Quit" is 1 in the serious alert and 3 in the other.
    int answer;
    bool serious; // the serious alert: Quit and Email only
    bool mails;
    bool quits;
};

class HandleExceptionAnswers : public ::testing::TestWithParam<SeverityCase>
{
};

TEST_P(HandleExceptionAnswers, AlertFirstThenEntryThenWhatTheUserChose)
{
    const SeverityCase &c = GetParam();
    RecordingHost host;
    App app(host);
    // Has to be set before the failure is reported, since it decides which of the two alerts
    // appears.
    app.ExceptionAndQuit = c.alreadyQuitting;
    ScriptedPrompter prompter;
    prompter.answerAlert(c.answer);

    fail(QStringLiteral("AddDataToTable Method"), c.severity);

    ASSERT_EQ(prompter.alerts().size(), 1);
    const AlertRequest &shown = prompter.alerts().front();
    EXPECT_EQ(shown.icon, 0);
    EXPECT_EQ(shown.message, QStringLiteral("Fundlark Error!"));
    EXPECT_EQ(shown.parentWindow, nullptr);
    // Severity 0 alone does not make the alert serious: the rows with alreadyQuitting set expect
    // the milder alert for it.
    if (c.serious) {
        EXPECT_EQ(shown.explanation, kSeriousExplanation + QStringLiteral("\n\nboom"))
            << "the failure's own words follow";
        EXPECT_EQ(shown.actionCaption, QStringLiteral("&Quit"));
        EXPECT_EQ(shown.cancelCaption, QStringLiteral("&Email Error Report"));
        EXPECT_TRUE(shown.alternateCaption.isEmpty());
    } else {
        EXPECT_EQ(shown.explanation, kExplanation + QStringLiteral("\n\nboom"));
        EXPECT_EQ(shown.actionCaption, QStringLiteral("&Cancel"));
        EXPECT_EQ(shown.cancelCaption, QStringLiteral("&Email Error Report"));
        EXPECT_EQ(shown.alternateCaption, QStringLiteral("&Quit"));
    }
    // The entry is recorded whatever the answer, so a later e-mail holds it.
    ASSERT_EQ(app.errorArray.size(), 1);
    expectEntry(app.errorArray.front(),
                QStringLiteral("1. RuntimeException in the AddDataToTable Method"));
    // The detail comes directly below the numbered line, before the stack. value(1) gives an empty
    // string for a line that is missing, so a short entry fails the comparison instead of stopping
    // the program.
    EXPECT_EQ(app.errorArray.front().split(QLatin1Char('\n')).value(1),
              QStringLiteral("Detail: boom"));
    // The log is compared as a whole, so order counts and extra calls fail. For
    // "SeriousEmailThenQuit" it must be the offer of the report followed by "quit 0"; for
    // "NotSeriousCancel" it must be empty.
    QStringList expected;
    if (c.mails)
        expected << QStringLiteral("offerErrorReport I found a bug in Fundlark!");
    if (c.quits)
        expected << QStringLiteral("quit 0");
    EXPECT_EQ(host.log, expected);
    // Cancelling does not take back an earlier request to quit: in "SeriousWhileQuittingCancel"
    // the flag stays true although no quit is logged.
    EXPECT_EQ(app.ExceptionAndQuit, c.alreadyQuitting || c.quits);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, HandleExceptionAnswers,
    ::testing::Values(SeverityCase {"SeriousQuit", 0, false, 1, true, false, true},
                      SeverityCase {"SeriousEmailThenQuit", 0, false, 2, true, true, true},
                      SeverityCase {"SeriousDismissedStillQuits", 0, false, 0, true, false, true},
                      SeverityCase {"NotSeriousCancel", 1, false, 1, false, false, false},
                      SeverityCase {"NotSeriousEmailGoesOn", 1, false, 2, false, true, false},
                      SeverityCase {"NotSeriousQuit", 1, false, 3, false, false, true},
                      SeverityCase {"NotSeriousDismissed", 1, false, 0, false, false, false},
                      // While quitting, a serious error gets the alert that still offers Quit.
                      SeverityCase {"SeriousWhileQuittingCancel", 0, true, 1, false, false, false},
                      SeverityCase {"SeriousWhileQuittingQuit", 0, true, 3, false, false, true}),
    [](const ::testing::TestParamInfo<SeverityCase> &param) { return param.param.name; });

TEST(HandleException, TheStackStartsAtTheReportingSite)
{
    RecordingHost host;
    App app(host);
    ScriptedPrompter prompter;
    prompter.answerAlert(1);

    // Calls the function that is never inlined directly, because its frame is the one expected at
    // the top.
    failInReportTest(QStringLiteral("AddDataToTable Method"), 1);

    ASSERT_EQ(app.errorArray.size(), 1);
    const QStringList lines = app.errorArray.front().split(QLatin1Char('\n'));
    // Five parts at least: numbered line, detail, one frame and the two empty strings after the
    // final newlines.
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines.at(1), QStringLiteral("Detail: boom"));
    EXPECT_TRUE(lines.at(2).startsWith(QLatin1String("failInReportTest(QString const&, int, "
                                                     "QString const&)")))
        << app.errorArray.front().toStdString();
}

TEST(HandleException, EntriesAreNumberedInOrderAndTheEmailHoldsThemAll)
{
    RecordingHost host;
    App app(host);
    app.error_AppSetupInfo = QStringLiteral("Fin Year Starts: July, Tax Rate: 10%");
    ScriptedPrompter prompter;
    // Three answers serve four entries, as the one made through CreateErrorReport shows no alert.
    // The first two cancel; the last chooses the e-mail, once all four failures have happened.
    prompter.answerAlert(1).answerAlert(1).answerAlert(2);

    fail(QStringLiteral("First Method"), 1, QStringLiteral("search: rent"));
    app.CreateErrorReport(QStringLiteral("Error registering help (RegisterCarbonHelp method)"), {},
                          false);
    // This overload gets text in place of an exception, so there is no type to tell the kind from
    // and the general prefix is expected.
    App::HandleException(QStringLiteral("Third Method"), QStringLiteral("?"), QString(), 1);
    fail(QStringLiteral("Fourth Method"), 1);

    ASSERT_EQ(app.errorArray.size(), 4);
    expectEntry(app.errorArray.at(0), QStringLiteral("1. RuntimeException in the First Method"),
                QStringLiteral("search: rent"));
    EXPECT_EQ(app.errorArray.at(1),
              QStringLiteral("2. Error registering help (RegisterCarbonHelp method)\n\n"));
    expectEntry(app.errorArray.at(2), QStringLiteral("3. RuntimeException in the Third Method"));
    EXPECT_TRUE(app.errorArray.at(3).startsWith(QStringLiteral("4. ")));

    // The system information differs from machine to machine, so the body is checked around it:
    // its start, its middle and its end.
    const QString body = host.lastOfferedBody;
    EXPECT_TRUE(body.startsWith(QStringLiteral("Error Report for: Fundlark " FUNDLARK_VERSION "\n"
                                               "System Information: ")));
    EXPECT_TRUE(body.contains(
        QStringLiteral("\nLanguage: Default\n"
                       "Setup Details: Fin Year Starts: July, Tax Rate: 10%\n\n1. ")));
    // The fourth entry, for the failure whose alert led to this e-mail, is in the body as well. It
    // must therefore be recorded before the body is put together.
    EXPECT_TRUE(body.endsWith(app.errorArray.join(QString())));
}

// A failure that keeps coming back fills the list only up to its cap: the
// latest entries stay, numbered in the order of the whole run.
TEST(HandleException, TheErrorListKeepsItsLatestEntriesUpToItsCap)
{
    RecordingHost host;
    App app(host);
    // Going 25 past the cap drops entries 1 to 25, so the oldest one left is number 26 whatever
    // the cap is. The numbers cannot be taken from the list's size, which stops growing.
    const qsizetype made = App::kMaxErrorEntries + 25;
    for (qsizetype i = 1; i <= made; ++i)
        app.CreateErrorReport(QStringLiteral("Failure %1").arg(i), {}, false);

    ASSERT_EQ(app.errorArray.size(), App::kMaxErrorEntries);
    EXPECT_EQ(app.errorArray.front(), QStringLiteral("26. Failure 26\n\n"));
    EXPECT_EQ(app.errorArray.back(), QStringLiteral("%1. Failure %1\n\n").arg(made));
}

TEST(HandleException, WithAMailboxTheReportGoesToTheMailProgramAndFallsBackToCopying)
{
    // New objects on each turn keep the error list at one entry and the recorded calls apart.
    for (const bool taken : {true, false}) {
        RecordingHost host;
        host.mailProgramTakesUrl = taken;
        App app(host, QStringLiteral("bugs@example.org"));
        ScriptedPrompter prompter;
        prompter.answerAlert(2);

        fail(QStringLiteral("X Method"), 1);

        EXPECT_TRUE(host.lastUrl.startsWith("mailto:bugs@example.org?subject=I%20found"));
        const QUrlQuery query(QUrl::fromEncoded(host.lastUrl, QUrl::StrictMode));
        EXPECT_TRUE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded)
                        .endsWith(app.errorArray.front()));
        // The address is tried on both turns; the offer to copy the report follows only when the
        // mail program does not take it.
        EXPECT_EQ(host.calls(QStringLiteral("offerErrorReport")).size(), taken ? 0 : 1);
    }
}

namespace {

class AlwaysFailingPrompter final : public Prompter
{
public:
    // Puts itself in place on construction and keeps the prompter it displaced, which the
    // destructor restores. Instances therefore have to be destroyed in the reverse order of their
    // creation, as local variables are.
    AlwaysFailingPrompter() : m_previous(Prompter::install(this)) { }
    ~AlwaysFailingPrompter() override { Prompter::install(m_previous); }
    int standardAlert(const AlertRequest &) override
    {
        // Counted before the throw, so failed attempts are included.
        ++calls;
        throw std::runtime_error("no dialogs today");
    }
    QString chooseOpenFile(const FileRequest &) override { return {}; }
    QString chooseSaveFile(const FileRequest &) override { return {}; }
    int calls = 0;

private:
    Prompter *m_previous;
};

} // namespace

TEST(HandleException, AReportThatKeepsFailingEndsInsteadOfRecursing)
{
    RecordingHost host;
    App app(host);
    AlwaysFailingPrompter prompter;

    // The first alert throws and is reported as a failure of "StandardAlert Method"; the alert for
    // that report throws too, and this time no third alert is tried. Entries are made after their
    // alerts, so the innermost failure becomes number 1 and the outer one number 3.
    fail(QStringLiteral("Outer Method"), 1);

    // The outer report, one report of its failed alert, then the failures are
    // only recorded.
    EXPECT_EQ(prompter.calls, 2);
    ASSERT_EQ(app.errorArray.size(), 3);
    EXPECT_TRUE(app.errorArray.at(0).startsWith(
        QStringLiteral("1. RuntimeException in the StandardAlert Method")));
    EXPECT_TRUE(
        app.errorArray.at(2).startsWith(QStringLiteral("3. RuntimeException in the Outer Method")));
    EXPECT_TRUE(host.log.isEmpty());

    // The guard is released: the next failure is reported normally again.
    ScriptedPrompter script;
    // This prompter now stands in front of the failing one, which is still alive. Being declared
    // later it is destroyed first.
    script.answerAlert(1);
    fail(QStringLiteral("Later Method"), 1);
    EXPECT_EQ(script.alerts().size(), 1);
}

TEST(HandleException, UncaughtExceptionsAreSeriousWithTheirKind)
{
    struct Case
    {
        std::exception_ptr error;
        const char *entry;
    };
    // Besides a standard exception, the handler has to cope with a thrown value that is no
    // std::exception, here the int 42, and with a null pointer. Neither has a kind to read, so
    // both get the general prefix.
    const Case cases[] = {
        {std::make_exception_ptr(std::bad_alloc()),
         "1. outOfMemoryException in the unknown event/method"},
        {std::make_exception_ptr(42), "1. RuntimeException in the unknown event/method"},
        {std::exception_ptr(), "1. RuntimeException in the unknown event/method"},
    };
    for (const Case &c : cases) {
        RecordingHost host;
        App app(host);
        ScriptedPrompter prompter;
        prompter.answerAlert(1);
        EXPECT_FALSE(App::UnhandledException(c.error));
        EXPECT_EQ(prompter.alerts().front().actionCaption, QStringLiteral("&Quit"));
        ASSERT_EQ(app.errorArray.size(), 1);
        expectEntry(app.errorArray.front(), QLatin1String(c.entry));
        EXPECT_EQ(host.calls(QStringLiteral("quit")), QStringList {QStringLiteral("quit 0")});
    }
}

TEST(HandleException, AnInstalledHandlerTakesTheReportInstead)
{
    RecordingHost host;
    App app(host);
    QStringList seen;
    {
        ScopedFailureHandler watch(
            [&](const QString &operation, const QString &text, const QString &data, int severity) {
                // The severity is turned into text so that all four arguments fit one list and are
                // compared at once, order included. The list is declared outside the block because
                // the handler writes to it by reference.
                seen << operation << text << data << QString::number(severity);
            });
        // Severity 0 would otherwise bring up the serious alert and quit. No answer is scripted,
        // as the handler is expected to take the failure before any alert.
        fail(QStringLiteral("Y Method"), 0, QStringLiteral("d"));
    }

    EXPECT_EQ(seen,
              QStringList({QStringLiteral("Y Method"), QStringLiteral("boom"), QStringLiteral("d"),
                           QStringLiteral("0")}));
    EXPECT_TRUE(app.errorArray.isEmpty());
    EXPECT_TRUE(host.log.isEmpty());
}

TEST(HandleException, WithoutAnApplicationObjectOnlyLogs)
{
    // A precondition: an application object still alive would receive the report, and this test
    // would check something else. The other tests hold theirs as local variables, so none outlasts
    // its test.
    ASSERT_EQ(App::instance(), nullptr);
    fail(QStringLiteral("Z Method"), 0); // the strict prompter fails the test on any alert
}
