/*
 * Runs CheckVersion against a local server that gives a prepared response, and looks at three
 * results: the requests the server got, the alerts the prompter recorded and the addresses the
 * check wanted to open. CheckRun does one check from start to Finished and collects the addresses
 * instead of opening them. Tests that expect an offer script its answer in a ScriptedPrompter of
 * their own; the others leave the one from main() in place, which fails on a question. Nothing
 * happens without the event loop, so each test waits on the Finished signal.
 */
#include "ui/about/CheckVersion.h"

#include "core/platform/OperationGate.h"

#include "LoopbackServer.h"
#include "ScriptedPrompter.h"

#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Twice the default timeout in CheckRun::run(), so a check that gets no answer ends by its own
// timeout before the wait gives up.
constexpr int kWaitMs = 10'000;

// The address sits between line breaks and tabs on purpose: the offer test expects exactly the
// bare address to be opened, so the check has to drop the white space around it.
QByteArray versionDocument(const QByteArray &version, const QByteArray &address)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
           "\t<key>productVersion</key>\n\t<string>"
        + version + "</string>\n\t<key>productDownloadURL</key>\n\t<array>\n\t\t<string>\n\t\t"
        + address + "\n\t\t</string>\n\t</array>\n</dict>\n</plist>\n";
}

// An https address that the check accepts. The silent cases swap it for one on another host and
// for a plain http one, and neither may be offered.
const QByteArray kDownload = "https://127.0.0.1/fundlark/download";

// Runs one check against the stand-in server and records what it opened.
struct CheckRun
{
    QList<QUrl> opened;
    bool finished = false;

    void run(const QUrl &document, const char *running, int timeoutMs = 5'000,
             bool allowLoopbackHttp = true)
    {
        CheckVersion::Settings settings;
        settings.documentUrl = document;
        settings.running = VersionNumber::fromText(QString::fromUtf8(running));
        settings.timeoutMs = timeoutMs;
        settings.allowLoopbackHttp = allowLoopbackHttp;
        // Takes the place of opening the address for real, so a test run starts no browser.
        settings.openAddress = [this](const QUrl &address) {
            opened.append(address);
        };
        CheckVersion check(settings);
        // The spy is connected before Run(), so count() also sees a signal sent during that call.
        // wait() returns true only for a signal that arrives while it waits, so finished also says
        // that the check ended from the event loop.
        QSignalSpy done(&check, &CheckVersion::Finished);
        check.Run();
        finished = done.wait(kWaitMs);
        EXPECT_EQ(done.count(), 1);
    }
};

struct OfferCase
{
    const char *name;
    QByteArray version;
    const char *running;
    const char *shownVersion;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OfferCase. Without it a failure would print the raw bytes of the parameter.
void PrintTo(const OfferCase &c, std::ostream *os)
{
    *os << c.name;
}

class CheckVersionOffers : public ::testing::TestWithParam<OfferCase>
{
};

TEST_P(CheckVersionOffers, NewerVersionIsOfferedAndOkOpensTheDownloadPage)
{
    const OfferCase &c = GetParam();
    LoopbackServer server(LoopbackServer::httpResponse(200, versionDocument(c.version, kDownload)));
    ScriptedPrompter prompter;
    // 1 accepts the offer and 2, used in the tests below, declines it.
    prompter.answerAlert(1);

    CheckRun check;
    check.run(server.url(), c.running);
    // These are ASSERTs because first() below needs a list that is not empty.
    ASSERT_TRUE(check.finished);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(
        server.requests().first().startsWith("GET /plimb_software/Fundlark.xml HTTP/1.1\r\n"));
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_TRUE(prompter.alerts().first().explanation.startsWith(
        QStringLiteral("A new version (%1) of Fundlark is")
            .arg(QString::fromUtf8(c.shownVersion))));
    EXPECT_EQ(check.opened, QList<QUrl> {QUrl(QString::fromLatin1(kDownload))});
}

// The versions are picked so that comparing them as text goes wrong: "1.10.0" sorts before
// "1.9.0", yet minor 10 is above minor 9. "2.1" has no third field and still beats "2.0.5" on the
// minor number, and it is shown as written, not as 2.1.0. The names become part of the test names,
// so only letters, digits and underscores may be used.
INSTANTIATE_TEST_SUITE_P(Server, CheckVersionOffers,
                         ::testing::Values(OfferCase {"MajorStep", "2.0.0", "1.9.9", "2.0.0"},
                                           OfferCase {"TwoDigitMinor", "1.10.0", "1.9.0", "1.10.0"},
                                           OfferCase {"TwoFields", "2.1", "2.0.5", "2.1"}),
                         [](const auto &param) { return std::string(param.param.name); });

TEST(CheckVersion, CancelOpensNothing)
{
    LoopbackServer server(LoopbackServer::httpResponse(200, versionDocument("9.0.0", kDownload)));
    ScriptedPrompter prompter;
    prompter.answerAlert(2);
    CheckRun check;
    check.run(server.url(), "1.0.0");
    EXPECT_TRUE(check.finished);
    EXPECT_EQ(prompter.alerts().size(), 1);
    EXPECT_TRUE(check.opened.isEmpty());
}

// An answer that came while a command was under way (a long undo showing
// its progress window, a dialog) showed its alert inside that command. It
// now asks once the command has ended.
TEST(CheckVersion, TheOfferWaitsForTheCommandUnderWay)
{
    LoopbackServer server(LoopbackServer::httpResponse(200, versionDocument("9.0.0", kDownload)));
    ScriptedPrompter prompter;
    prompter.answerAlert(2);
    // Set up by hand because CheckRun::run() waits for the end itself, while here the run must
    // start inside the command and end after it.
    CheckVersion::Settings settings;
    settings.documentUrl = server.url();
    settings.running = VersionNumber::fromText(QStringLiteral("1.0.0"));
    settings.allowLoopbackHttp = true;
    CheckVersion check(settings);
    QSignalSpy done(&check, &CheckVersion::Finished);
    {
        // Counts as a command under way until the closing brace, so the checks on silence must
        // stay inside this block.
        const OperationGate::Scope command;
        check.Run();
        // The command's own loops let the reply in, until it has gone.
        EXPECT_TRUE(QTest::qWaitFor([&] { return check.findChildren<QNetworkReply *>().isEmpty(); },
                                    kWaitMs));
        // One more round of events, so that an alert queued when the reply went away would have
        // shown by now.
        QCoreApplication::processEvents();
        EXPECT_TRUE(prompter.alerts().isEmpty()) << "nothing asked during the command";
        EXPECT_EQ(done.count(), 0);
    }
    // Finished is held back together with the alert, so it can only arrive now that the scope has
    // ended.
    EXPECT_TRUE(done.wait(kWaitMs));
    EXPECT_EQ(prompter.alerts().size(), 1);
}

// The strict prompter fails the test on any alert: each of these ends silently.
TEST(CheckVersion, AnswersThatOfferNothingEndSilently)
{
    struct Case
    {
        const char *name;
        QByteArray response;
        const char *running;
        bool mayRetry = false; // Qt retries a connection closed before any answer
    };
    QByteArray tooLong = versionDocument("9.0.0", kDownload);
    // The padding alone is as long as the cap, so document and padding together exceed it however
    // short the document is. The spaces follow a complete document, so only the length can stop
    // the offer.
    tooLong += QByteArray(VersionCheckPolicy::kMaxAnswerBytes, ' ');
    // Where something other than the version must stop the offer, the document names 9.0.0 against
    // a running 1.0.0, or the running version is as low as 0.0.1. An offer that slips through thus
    // cannot be hidden by the version comparison.
    const Case cases[] = {
        {"same version", LoopbackServer::httpResponse(200, versionDocument("2.0.0", kDownload)),
         "2.0.0"},
        {"older version", LoopbackServer::httpResponse(200, versionDocument("1.5.0", kDownload)),
         "2.0.0"},
        {"empty body", LoopbackServer::httpResponse(200, QByteArray()), "0.0.1"},
        {"no version key", LoopbackServer::httpResponse(200, "<plist><dict/></plist>"), "0.0.1"},
        {"not found", LoopbackServer::httpResponse(404, versionDocument("9.0.0", kDownload)),
         "1.0.0"},
        {"answer over the cap", LoopbackServer::httpResponse(200, tooLong), "1.0.0"},
        {"address on another host",
         LoopbackServer::httpResponse(200, versionDocument("9.0.0", "https://evil.example.net/x")),
         "1.0.0"},
        {"plain http address",
         LoopbackServer::httpResponse(200, versionDocument("9.0.0", "http://127.0.0.1/x")),
         "1.0.0"},
        {"mark-up in the version",
         LoopbackServer::httpResponse(200, versionDocument("9.0<a href=\"x\">y</a>", kDownload)),
         "1.0.0"},
        {"connection closed without an answer", "\r\n", "1.0.0", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server(c.response);
        CheckRun check;
        check.run(server.url(), c.running);
        EXPECT_TRUE(check.finished);
        if (c.mayRetry)
            EXPECT_GE(server.requests().size(), 1);
        else
            EXPECT_EQ(server.requests().size(), 1);
        EXPECT_TRUE(check.opened.isEmpty());
    }
}

TEST(CheckVersion, SilentServerTimesOut)
{
    // Braces are needed: with parentheses this line would declare a function. The empty response
    // makes a server that takes the request and never answers.
    LoopbackServer server {QByteArray()};
    CheckRun check;
    // 300 ms keeps the test short and is far below kWaitMs, so finished can only come from the
    // check's own timeout.
    check.run(server.url(), "1.0.0", 300);
    EXPECT_TRUE(check.finished);
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(check.opened.isEmpty());
}

TEST(CheckVersion, UntrustedDocumentAddressIsNeverFetched)
{
    LoopbackServer server(LoopbackServer::httpResponse(200, versionDocument("9.0.0", kDownload)));
    // The same server and port under a host name, to show that the allowance for plain http covers
    // the numeric loopback address only.
    QUrl byName = server.url();
    byName.setHost(QStringLiteral("localhost"));
    struct Case
    {
        const char *name;
        QUrl address;
        bool allowLoopbackHttp;
    };
    const Case cases[] = {
        {"no address configured", QUrl(), true},
        {"plain http without the test allowance", server.url(), false},
        {"plain http to a host name", byName, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CheckRun check;
        check.run(c.address, "1.0.0", 5'000, c.allowLoopbackHttp);
        EXPECT_TRUE(check.finished);
        EXPECT_TRUE(check.opened.isEmpty());
    }
    // One server is shared by the three cases and looked at last, so a request from one of them
    // would show here. Finished must still come each time, even though nothing was fetched.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST(CheckVersion, StartIfAllowedFollowsThePreferenceAndCleansUp)
{
    EXPECT_EQ(CheckVersion::startIfAllowed(false), nullptr);

    // The test build names no version document, so the check ends at once.
    ASSERT_TRUE(CheckVersion::buildSettings().documentUrl.isEmpty());
    // A QPointer turns null when its object is destroyed, which is how the end of the test sees
    // the clean-up.
    QPointer<CheckVersion> check = CheckVersion::startIfAllowed(true);
    ASSERT_TRUE(check);
    // Connecting after the start is early enough, because the check reports its end from the event
    // loop and not inside startIfAllowed().
    QSignalSpy done(check.data(), &CheckVersion::Finished);
    ASSERT_TRUE(done.wait(kWaitMs));
    // Deferred deletes are otherwise carried out only when control returns to a suitable event
    // loop, which does not happen inside this test, so they are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(check.isNull());
}

} // namespace
