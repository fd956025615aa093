// Start-up: the order of its steps, the requests held back while the splash
// is up, the first document, the version check, and the end of the run.
#include "RecordingHost.h"
#include "ScriptedPrompter.h"

#include "core/app/App.h"
#include "core/platform/OperationGate.h"
#include "core/prefs/PrefsSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Budget files that exist for the whole test program.
QString budget(const char *name)
{
    // A function-local static is built on the first call, so the namespace-scope paths below can
    // call this before main runs. It lasts until the program ends, which keeps the files available
    // to every test that uses those paths.
    static const TempFolder folder;
    const QString path = folder.filePath(QLatin1String(name));
    // The file is written the first time a name is asked for; a second call with the same name
    // returns the same path and leaves the content alone.
    if (!QFileInfo::exists(path))
        TestFiles::write(path, "budget");
    return path;
}

// Initialised in order of definition, ahead of the parameter tables further down that copy these
// paths into their cases.
const QString kA = budget("A.fdl");
const QString kB = budget("B.fdl");
const QString kStartup = budget("Home.fdl");

// A request the desktop makes before the splash has closed.
struct Request
{
    // The file is read for Open alone; New entries leave it empty.
    enum Kind { New, Open } kind;
    QString file;
};

// Hands the requests over in list order. New goes in as a Launch request, which gives way to a
// start-up file, unlike the Command request that File > New stands for.
void deliver(App &app, const QList<Request> &requests)
{
    for (const Request &request : requests) {
        if (request.kind == Request::New)
            app.NewDocument(App::NewDocumentRequest::Launch);
        else
            app.OpenDocument(request.file);
    }
}

} // namespace

// The launch request comes before Open here, so it has to be remembered in NewDocNeeded and acted
// on after the splash, not dropped or carried out early.
TEST(AppStartup, WithoutFilesOpensOneUntitledWindowAfterTheSplashInTheStatedOrder)
{
    RecordingHost host;
    App app(host);
    deliver(app, {{Request::New, {}}}); // the desktop's launch request
    EXPECT_TRUE(host.log.isEmpty()) << "a launch request makes nothing before the splash closed";
    EXPECT_TRUE(app.NewDocNeeded);

    app.Open();

    // The whole log is compared, so an added, missing or reordered host call fails the test. The
    // space at the end of the help item's line stays because the empty help file name follows it.
    const QStringList expected {
        QStringLiteral("makePreferences"),
        QStringLiteral("appendHelpMenuItem "), // no help file beside the test program
        QStringLiteral("popOpenRecentMenu"),
        QStringLiteral("setMenuItemText EditFindSubmenu Find"),
        QStringLiteral("showSplash"),
        QStringLiteral("splash closed"),
        QStringLiteral("makeDocumentWindow"),
        QStringLiteral("initDocument 1"),
        QStringLiteral("startVersionCheck"),
    };
    EXPECT_EQ(host.log, expected);
    EXPECT_TRUE(app.AboutBoxCompleted);
    EXPECT_EQ(app.UntitledNum, 1);
    // Stops the test here if the list is empty or too long, since front() on an empty list is
    // undefined.
    ASSERT_EQ(app.WindowMenuItems.size(), 1);
    EXPECT_EQ(app.WindowMenuItems.front(), app.firstWind);
    EXPECT_TRUE(app.errorArray.isEmpty()) << "no help-book registry is no error";
}

TEST(AppStartup, FileNewMakesTheNextUntitledWindowNewestFirstAndKeepsTheFirstWindow)
{
    RecordingHost host;
    App app(host);
    deliver(app, {{Request::New, {}}});
    app.Open();
    // Taken before the second window exists, so the checks below can tell a kept first window from
    // a replaced one.
    QObject *const first = app.firstWind;

    EXPECT_TRUE(app.fileNewCommand());

    EXPECT_EQ(app.UntitledNum, 2);
    EXPECT_EQ(host.calls(QStringLiteral("initDocument")),
              QStringList({QStringLiteral("initDocument 1"), QStringLiteral("initDocument 2")}));
    ASSERT_EQ(app.WindowMenuItems.size(), 2);
    // New windows go in at the front: after two of them the list reads document 2, document 1,
    // while firstWind still points at document 1.
    EXPECT_EQ(app.WindowMenuItems.at(0)->objectName(), QStringLiteral("document 2"));
    EXPECT_EQ(app.WindowMenuItems.at(1), first);
    EXPECT_EQ(app.firstWind, first);
}

TEST(AppStartup, AWindowMadeAfterTheFirstClosedNeverBecomesTheFirstWindow)
{
    RecordingHost host;
    App app(host);
    deliver(app, {{Request::New, {}}});
    app.Open();
    // Clearing the host's list destroys the window, and firstWind is expected to turn null by
    // itself rather than dangle.
    host.windows.clear(); // the user closed the first window
    EXPECT_TRUE(app.firstWind.isNull());

    app.fileNewCommand();

    // A null firstWind therefore does not mean that no window was ever made; code that fills it
    // whenever it is null would fail here.
    EXPECT_TRUE(app.firstWind.isNull());
}

// What reaches the desktop after the splash for the requests handed over while it was up.
struct HeldBackCase
{
    const char *name;
    // Empty means that no start-up file is set.
    QString startupFile;
    QList<Request> duringSplash;
    QStringList afterSplash; // documents made or loaded after "splash closed", in order
};

// Each case gets a fresh host and App, so requests held back in one case cannot reach another.
class AppHeldBackRequests : public ::testing::TestWithParam<HeldBackCase>
{
};

TEST_P(AppHeldBackRequests, AreCarriedOutOnceTheSplashHasClosed)
{
    const HeldBackCase &c = GetParam();
    RecordingHost host;
    host.startupFile = c.startupFile;
    App app(host);
    // Set after the App is built because the lambda captures it by reference. The host runs it
    // while the splash is up, inside app.Open(), so these requests arrive in the middle of
    // start-up and not before it as in the first test.
    host.duringSplash = [&] {
        deliver(app, c.duringSplash);
        // Checked right after the requests are handed over: neither a window nor a load may happen
        // while the splash is still showing.
        EXPECT_TRUE(host.calls(QStringLiteral("makeDocumentWindow")).isEmpty());
        EXPECT_TRUE(host.calls(QStringLiteral("loadDocument")).isEmpty());
    };

    app.Open();

    QStringList documents;
    // Starts one past the splash marker and keeps just the lines that tell which document was made
    // or loaded. The makeDocumentWindow lines are skipped, so a new document counts once, by its
    // number.
    for (const QString &line : host.log.mid(host.indexOf(QStringLiteral("splash closed")) + 1)) {
        if (line.startsWith(QLatin1String("initDocument"))
            || line.startsWith(QLatin1String("loadDocument")))
            documents.append(line);
    }
    EXPECT_EQ(documents, c.afterSplash);
    EXPECT_EQ(host.log.last(), QStringLiteral("startVersionCheck")) << "the check starts last";
}

// The cases fix the order after the splash: start-up file, then a new window, then the opened
// documents in the order handed over. With Home set and B, Home, A requested, the loads are Home,
// B, A, because Home is already open when its own request comes up. The match is by file, not by
// text, so a path that leaves the folder and comes back still counts as Home. A launch request
// makes no window when a start-up file is set, and without any request or start-up file no
// document appears at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppHeldBackRequests,
    ::testing::Values(
        HeldBackCase {"NothingAsked", {}, {}, {}},
        HeldBackCase {"NewDocument", {}, {{Request::New, {}}}, {QStringLiteral("initDocument 1")}},
        HeldBackCase {"NewDocumentWhileAStartupFileIsSet",
                      kStartup,
                      {{Request::New, {}}},
                      {QStringLiteral("loadDocument ") + kStartup}},
        HeldBackCase {
            "StartupFileAlone", kStartup, {}, {QStringLiteral("loadDocument ") + kStartup}},
        HeldBackCase {"TwoDocumentsBothOpenInTheOrderHandedOver",
                      {},
                      {{Request::Open, kA}, {Request::Open, kB}},
                      {QStringLiteral("loadDocument ") + kA, QStringLiteral("loadDocument ") + kB}},
        HeldBackCase {"DocumentsAndTheStartupFileEachOpenOnceStartupFileFirst",
                      kStartup,
                      {{Request::Open, kB}, {Request::Open, kStartup}, {Request::Open, kA}},
                      {QStringLiteral("loadDocument ") + kStartup,
                       QStringLiteral("loadDocument ") + kB, QStringLiteral("loadDocument ") + kA}},
        HeldBackCase {
            "DocumentWhileAStartupFileIsSetStartupFileFirst",
            kStartup,
            {{Request::Open, kA}},
            {QStringLiteral("loadDocument ") + kStartup, QStringLiteral("loadDocument ") + kA}},
        HeldBackCase {"StartupFileHandedAgainIsOpenedOnce",
                      kStartup,
                      {{Request::Open, kStartup}},
                      {QStringLiteral("loadDocument ") + kStartup}},
        HeldBackCase {"StartupFileHandedAgainUnderAnotherSpellingIsOpenedOnce",
                      kStartup,
                      {{Request::Open,
                        QFileInfo(kStartup).path() + QStringLiteral("/../")
                            + QFileInfo(kStartup).dir().dirName() + QStringLiteral("/./Home.fdl")}},
                      {QStringLiteral("loadDocument ") + kStartup}},
        HeldBackCase {"DocumentAndNewDocumentNewWindowFirst",
                      {},
                      {{Request::Open, kA}, {Request::New, {}}},
                      {QStringLiteral("initDocument 1"), QStringLiteral("loadDocument ") + kA}}),
    [](const ::testing::TestParamInfo<HeldBackCase> &param) { return param.param.name; });

TEST(AppStartup, AfterTheSplashRequestsAreCarriedOutAtOnce)
{
    RecordingHost host;
    host.startupFile = kStartup;
    App app(host);
    app.Open();
    // Drops the start-up lines, among them the load of the start-up file, so the counts below
    // cover the later requests alone.
    host.log.clear();

    app.OpenDocument(kA);
    // The launch request still yields to the start-up file after the splash, so it must leave no
    // initDocument line.
    app.NewDocument(App::NewDocumentRequest::Launch); // the start-up file took its place
    EXPECT_EQ(host.calls(QStringLiteral("loadDocument")),
              QStringList {QStringLiteral("loadDocument ") + kA});
    EXPECT_TRUE(host.calls(QStringLiteral("initDocument")).isEmpty());

    // Same method, other reason: the Command request is not held off by the start-up file.
    app.NewDocument(App::NewDocumentRequest::Command); // File > New always makes one
    EXPECT_EQ(host.calls(QStringLiteral("initDocument")).size(), 1);
}

TEST(AppStartup, VersionCheckRunsOnlyWhenThePreferencesAllowIt)
{
    // A new host and App on each pass keep the log of the first from being counted in the second.
    for (const bool allowed : {true, false}) {
        RecordingHost host;
        host.checkVersionOnStartup = allowed;
        App app(host);
        deliver(app, {{Request::New, {}}});
        app.Open();
        EXPECT_EQ(host.calls(QStringLiteral("startVersionCheck")).size(), allowed ? 1 : 0);
        // The order can be compared only when the check was started; in the other pass there is no
        // such line to find.
        if (allowed) {
            EXPECT_GT(host.indexOf(QStringLiteral("startVersionCheck")),
                      host.indexOf(QStringLiteral("initDocument 1")));
        }
    }
}

TEST(AppStartup, PreferencesFillOpenRecentAndSetupDetailsAndAreWrittenAtClose)
{
    RecordingHost host;
    host.storedRecentItems = {kA, kB};
    App app(host);
    // Close has to cope with a null Prefs, which stays null until Open has made the preferences.
    app.Close(); // before the preferences exist: nothing to write, no failure
    EXPECT_EQ(app.Prefs, nullptr);

    app.Open();
    // Open copies the stored list into the App, and the App's copy is the one that changes during
    // the run.
    EXPECT_EQ(app.OpenRecentItems, QStringList({kA, kB}));
    EXPECT_FALSE(app.error_AppSetupInfo.isEmpty());

    // Changes the App's copy only. Close has to carry it over to Prefs before writing, so the two
    // stored items become the single one set here.
    app.OpenRecentItems = {kB};
    app.Close();
    EXPECT_EQ(app.Prefs->OpenRecentItems, QStringList {kB});
    EXPECT_TRUE(app.PrefsUpdated);
}

// A write at quit that fails is reported and does not count as written.
TEST(AppStartup, PreferencesThatCouldNotBeWrittenAtCloseAreNotMarkedUpdated)
{
    RecordingHost host;
    App app(host);
    app.Open();
    // Eleven entries, one more than OpenRecentList::pushed keeps. Appending them directly passes
    // by that limit, and the write at Close is then expected to fail. budget() creates each file,
    // so the entries name files that exist.
    for (int i = 0; i < 11; ++i)
        app.OpenRecentItems.append(budget(QStringLiteral("f%1.fdl").arg(i).toLatin1().constData()));
    // Made after Open, so that the alert counted below belongs to Close. The answer is queued
    // beforehand because the alert is answered inside the call to Close.
    ScriptedPrompter prompter;
    prompter.answerAlert(1); // the report of the failed write: Cancel

    app.Close();

    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_TRUE(prompter.alerts().front().explanation.contains(
        QStringLiteral("Write Method in the PrefsClass")));
    // PrefsUpdated may become true only after a write that succeeded; the test before this one
    // covers that side.
    EXPECT_FALSE(app.PrefsUpdated);
}

// A failing step of start-up is reported with its label and severity.
struct StartupFailureCase
{
    const char *name;
    // Compared with the beginning of the host call's text, so a call with arguments, such as
    // setMenuItemText, is matched by its name alone.
    const char *failingCall;
    // Has to appear both in the alert's explanation and in the entry kept in errorArray.
    const char *label;
    bool quits; // severity 0 quits
    // Separate from quits because a failed window leaves the program running with no document
    // made.
    bool windowAfterwards;
};

class AppStartupFailure : public ::testing::TestWithParam<StartupFailureCase>
{
};

TEST_P(AppStartupFailure, IsReportedWithItsLabel)
{
    const StartupFailureCase &c = GetParam();
    RecordingHost host;
    // Throws from inside the host call, so the exception passes through the very start-up step
    // that made the call and has to be caught and labelled there.
    host.failOn = [&](const QString &call) {
        if (call.startsWith(QLatin1String(c.failingCall)))
            throw std::runtime_error("step failed");
    };
    ScriptedPrompter prompter;
    // One answer is enough, as each case expects exactly one alert.
    prompter.answerAlert(1); // Quit (serious) or Cancel
    App app(host);
    // The launch request is waiting before start-up begins, so the count of initDocument lines
    // shows whether start-up got as far as carrying it out.
    deliver(app, {{Request::New, {}}});

    app.Open();

    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_TRUE(prompter.alerts().front().explanation.contains(QLatin1String(c.label)));
    // A single entry shows that the failure was recorded once and not again by an outer step. The
    // entry's text begins with its number, counted from 1.
    ASSERT_EQ(app.errorArray.size(), 1);
    EXPECT_TRUE(app.errorArray.front().startsWith(QStringLiteral("1. RuntimeException in the ")
                                                  + QLatin1String(c.label)));
    EXPECT_EQ(host.calls(QStringLiteral("quit")).size(), c.quits ? 1 : 0);
    EXPECT_EQ(app.ExceptionAndQuit, c.quits);
    // AboutBoxCompleted is what tells a start-up that got past the splash from one that was given
    // up, so it is the opposite of quits in every case here.
    EXPECT_EQ(app.AboutBoxCompleted, !c.quits);
    EXPECT_EQ(host.calls(QStringLiteral("initDocument")).size(), c.windowAfterwards ? 1 : 0);
}

// A failure in making the preferences is the one case that quits: no window follows and
// AboutBoxCompleted stays false. Failing menus or a failing splash are reported and start-up goes
// on to the requested window. In the last case makeDocumentWindow itself throws, so initDocument
// is never reached although the program keeps running.
INSTANTIATE_TEST_SUITE_P(
    Steps, AppStartupFailure,
    ::testing::Values(
        StartupFailureCase {"Preferences", "makePreferences", "Open Event", true, false},
        StartupFailureCase {"Menus", "setMenuItemText", "InitApp Method", false, true},
        StartupFailureCase {"OpenRecentMenu", "popOpenRecentMenu", "PopOpenRecentMenu Method",
                            false, true},
        // The splash failing must not hold the requests back for good.
        StartupFailureCase {"Splash", "showSplash", "InitSplashScreen Method", false, true},
        StartupFailureCase {"NewWindow", "makeDocumentWindow", "NewDocument Event", false, false}),
    [](const ::testing::TestParamInfo<StartupFailureCase> &param) { return param.param.name; });

// A splash that could not be set up has reported a serious error; the
// program then quits and makes no window, whatever was asked for meanwhile.
TEST(AppStartup, ASplashThatCouldNotBeSetUpQuitsAndMakesNoWindow)
{
    RecordingHost host;
    host.startupFile = kStartup;
    // Unlike the Splash case above, nothing is thrown: the splash runs and closes, but the host
    // tells the App that it was not set up.
    host.splashSetUp = false;
    App app(host);
    host.duringSplash = [&] {
        deliver(app, {{Request::New, {}}, {Request::Open, kA}});
    };

    app.Open();

    // The position is checked first, since the comparison below makes sense only from a marker
    // that was found.
    const qsizetype closed = host.indexOf(QStringLiteral("splash closed"));
    ASSERT_GE(closed, 0);
    // Quitting is the sole call after the splash: the start-up file, the new window, the opened
    // document and the version check are all skipped.
    EXPECT_EQ(host.log.mid(closed + 1), QStringList {QStringLiteral("quit 0")});
    EXPECT_TRUE(host.windows.empty());
    EXPECT_FALSE(app.AboutBoxCompleted);
}

// The start-up file is kept in the preferences file while it is missing for
// a run: the alert says so after the splash, and the next start opens it.
TEST(AppStartup, AStartupFileMissingForOneRunIsSaidAndKept)
{
    // A folder of its own, because this test removes and rewrites the file, which would disturb
    // other tests if it were one of the shared budget files.
    const TempFolder documents;
    const QString startup = documents.filePath(QStringLiteral("Home.fdl"));
    RecordingHost first;
    first.preferencesAsStored = true;
    {
        // Stores the start-up file through the same class and folder the App will use, before the
        // App exists. The file is written first, so it is there when its path is stored.
        PrefsSettings stored(first.preferencesFolder.path());
        TestFiles::write(startup, "budget");
        stored.DefaultFile = startup;
        ASSERT_TRUE(stored.Write());
    }
    ASSERT_TRUE(QFile::remove(startup)); // on a drive that is not mounted today

    {
        App app(first);
        ScriptedPrompter prompter;
        // Queued before Open because the missing file is reported during start-up, and that alert
        // needs an answer.
        prompter.answerAlert(1);
        app.Open();
        ASSERT_EQ(prompter.alerts().size(), 1);
        EXPECT_EQ(prompter.alerts().front().message, QStringLiteral("File not found"));
        EXPECT_TRUE(prompter.alerts().front().explanation.contains(startup));
        EXPECT_GT(first.indexOf(QStringLiteral("splash closed")), 0);
        EXPECT_TRUE(first.calls(QStringLiteral("loadDocument")).isEmpty());
        // The path must survive the failed opening in memory as well; if it were cleared here,
        // Close would write the empty value over the stored one.
        EXPECT_EQ(app.Prefs->DefaultFile, startup);
        app.Close();
    }

    TestFiles::write(startup, "budget"); // the drive is back
    // A fresh object reads the preferences folder again, so this checks what Close left on disk
    // rather than what the first App held in memory.
    PrefsSettings next(first.preferencesFolder.path());
    EXPECT_EQ(next.DefaultFile, startup);
}

TEST(AppStartup, SystemTestsTakeTheModernBranch)
{
    // Static calls with fixed answers, so neither a host nor an App is needed.
    EXPECT_TRUE(App::IsMacOSX());
    EXPECT_FALSE(App::IsMacClassic());
    EXPECT_FALSE(App::IsRosetta());
    EXPECT_FALSE(App::RegisterCarbonHelp());
}

// The user guide is found beside the program (the build tree) or in the data
// folder of an installed program; a folder or a missing file is no guide.
TEST(AppHelp, TheGuideIsFoundBesideTheProgramOrInItsDataFolder)
{
    struct Case
    {
        const char *name;
        const char *guide; // relative to the prefix; empty: none
        bool asFolder;
        bool found;
    };
    // The name has to match in full: Help.html in the right folder is not accepted. The Folder
    // case uses the accepted path but puts a folder there, so a mere test for existence would not
    // do.
    const Case cases[] = {
        {"Beside", "bin/Help/Fundlark Help.html", false, true},
        {"Installed", "share/fundlark/Help/Fundlark Help.html", false, true},
        {"Missing", "", false, false},
        {"OtherName", "share/fundlark/Help/Help.html", false, false},
        {"Folder", "bin/Help/Fundlark Help.html", true, false},
    };
    for (const Case &c : cases) {
        const TempFolder prefix;
        // Made in every case, because the search starts from the program's folder even when the
        // guide lies under share.
        ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
        const QString guide = prefix.filePath(QLatin1String(c.guide));
        if (c.asFolder)
            ASSERT_TRUE(QDir().mkpath(guide));
        else if (*c.guide != '\0')
            TestFiles::write(guide, "<html></html>");
        const QString found = App::helpFileIn(prefix.filePath(QStringLiteral("bin")));
        // The expected path is canonical, so it still matches when the temporary folder is reached
        // through a link. Where no guide is expected the result has to be empty.
        EXPECT_EQ(found, c.found ? QFileInfo(guide).canonicalFilePath() : QString()) << c.name;
    }
}

// Help that cannot be shown says so and names the file; help that can says nothing.
TEST(AppHelp, HelpThatCannotBeShownSaysSoAndWhereTheFileIs)
{
    // Serves as text only: the function passed to ShowHelp stands in for the viewer, so no file
    // has to exist at this path.
    const QString guide = QStringLiteral("/opt/fundlark/Help/Fundlark Help.html");
    {
        ScriptedPrompter prompter;
        prompter.answerAlert(Prompter::ActionButton);
        QStringList asked;
        // The callback's false means that the guide could not be shown. ShowHelp is expected to
        // return that result and raise the alert itself, after asking once with the unchanged
        // path.
        EXPECT_FALSE(App::ShowHelp(guide, [&](const QString &file) {
            asked << file;
            return false;
        }));
        EXPECT_EQ(asked, QStringList {guide});
        ASSERT_EQ(prompter.alerts().size(), 1);
        EXPECT_EQ(prompter.alerts().front().message, QStringLiteral("The help could not be shown"));
        EXPECT_TRUE(prompter.alerts().front().explanation.contains(u'"' + guide + u'"'))
            << prompter.alerts().front().explanation.toStdString();
    }
    // Has no answer queued, as a guide that was shown must raise no alert. The block above ends
    // first, so its prompter is gone by now.
    ScriptedPrompter quiet;
    EXPECT_TRUE(App::ShowHelp(guide, [](const QString &) { return true; }));
    EXPECT_TRUE(quiet.alerts().isEmpty());
}

// The build tree keeps the guide beside the program, so the Help item works
// from the build as it does when installed.
TEST(AppHelp, TheBuiltProgramFindsItsGuide)
{
    // The program's folder comes from the build as a macro, so this looks at the real build tree
    // and not at a prepared folder.
    const QString guide = App::helpFileIn(QStringLiteral(FUNDLARK_PROGRAM_DIR));
    ASSERT_FALSE(guide.isEmpty());
    const QByteArray text = TestFiles::readAll(guide);
    EXPECT_TRUE(text.contains("<title>Fundlark Help</title>"));
    // A few topics are looked for so that an empty or cut-off guide with the right title does not
    // pass.
    for (const char *topic :
         {"Fundbook", "Yearly Summary", "Scheduled Entries", "Graph", "Import", "Undo"})
        EXPECT_TRUE(text.contains(topic)) << topic;
}

TEST(AppLifetime, WorkLeftWaitingByOneApplicationObjectNeverRunsInTheNext)
{
    // Outlives both App objects, so the work cannot be dropped merely because its context was
    // destroyed.
    QObject context;
    bool ran = false;
    {
        RecordingHost host;
        App app(host);
        // Keeps the gate occupied, so the work has to wait. Locals go in reverse order: the scope
        // ends first and frees the gate, then the App is destroyed before any event has been
        // processed. Work that became due in between must be discarded with that App.
        const OperationGate::Scope command;
        OperationGate::whenFree(&context, [&] { ran = true; });
    }
    RecordingHost host;
    App next(host);
    // Gives work that was left behind a chance to run; without this the check below would pass
    // even if a call were still queued.
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
    bool nextRan = false;
    // Shows that the waiting work was discarded without leaving the gate closed for the next App.
    OperationGate::whenFree(&context, [&] { nextRan = true; });
    QCoreApplication::processEvents();
    EXPECT_TRUE(nextRan) << "the next one's own work runs";
}
