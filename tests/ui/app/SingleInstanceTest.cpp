// One program per session: a second launch hands its files to the running
// program (which opens them, already-open test included) and ends; with no
// program running, or only a dead one's socket left, the launch runs itself.
// A busy running program is waited for, never replaced, and launches that
// race leave one of them serving: shown with launches in real processes.
#include "DesktopFixture.h"
#include "LaunchProcess.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/app/App.h"
#include "ui/app/SingleInstance.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QDir>
#include <QLocalSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

// A second launch runs in another process; here in another thread, so the
// running program's event loop can answer while the launch waits.
bool launchHandingOver(const QString &socket, const QStringList &files)
{
    std::atomic<int> result {-1};
    std::thread launch([&] { result = SingleInstance(socket).handOver(files) ? 1 : 0; });
    const bool ended = QTest::qWaitFor([&] { return result != -1; }, 20000);
    launch.join();
    EXPECT_TRUE(ended);
    return result == 1;
}

// The cut-down launch, in a process of its own.
class Launch : public LaunchProcess
{
public:
    Launch(const TempFolder &runtime, const QStringList &arguments)
        : LaunchProcess(QString::fromUtf8(FUNDLARK_LAUNCH_HELPER), arguments, session(runtime))
    {
    }
};

} // namespace

TEST(SingleInstance, ALaunchWaitsForTheBusyProgramAndHandsItsFilesOverOnceItIsFree)
{
    const TempFolder runtime;
    Launch first(runtime, {QStringLiteral("--busy")});
    ASSERT_TRUE(first.says(QStringLiteral("serving")));

    // The running program is busy far longer than a launch would wait for a
    // program that cannot answer.
    Launch second(runtime, {QStringLiteral("/budgets/Home.fdl")});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return second.errors().contains(SingleInstance::waitingNotice())
                || second.said(QStringLiteral("serving"));
        },
        60000));
    EXPECT_FALSE(second.said(QStringLiteral("serving")));
    EXPECT_FALSE(first.said(QStringLiteral("received /budgets/Home.fdl")));

    first.free();
    EXPECT_TRUE(second.says(QStringLiteral("handed over")));
    EXPECT_TRUE(second.ended());
    EXPECT_TRUE(first.says(QStringLiteral("received /budgets/Home.fdl")));
    EXPECT_TRUE(first.ended());
    EXPECT_FALSE(second.said(QStringLiteral("serving")));
}

TEST(SingleInstance, AWaitingLaunchKeepsItsNoticeUpUntilTheBusyProgramTakesItsFiles)
{
    const TempFolder runtime;
    Launch first(runtime, {QStringLiteral("--busy")});
    ASSERT_TRUE(first.says(QStringLiteral("serving")));

    // This launch, as the program makes it, in the test itself.
    SingleInstance launch(
        runtime.filePath(QStringLiteral("fundlark-") + qEnvironmentVariable("USER")));
    int notices = 0;
    const SingleInstance::Launch started = launch.start({QStringLiteral("/budgets/Home.fdl")}, [&] {
        if (++notices == 2)
            first.free();
    });
    EXPECT_EQ(started, SingleInstance::Launch::HandedOver);
    EXPECT_GE(notices, 2);
    EXPECT_FALSE(launch.isListening());
    EXPECT_TRUE(first.says(QStringLiteral("received /budgets/Home.fdl")));
}

TEST(SingleInstance, LaunchesStartedTogetherLeaveOneServingAndTheOthersHandOverToIt)
{
    const TempFolder runtime;
    constexpr int kLaunches = 6;
    std::vector<std::unique_ptr<Launch>> launches;
    for (int i = 0; i < kLaunches; ++i)
        launches.push_back(std::make_unique<Launch>(
            runtime,
            QStringList {QStringLiteral("--expect"), QString::number(kLaunches - 1),
                         QStringLiteral("/budgets/%1.fdl").arg(i)}));

    for (const auto &launch : launches)
        ASSERT_TRUE(launch->ended()) << launch->errors().toStdString();
    std::vector<int> serving;
    QStringList handed;
    QStringList received;
    for (int i = 0; i < kLaunches; ++i) {
        const QStringList lines = launches[i]->lines();
        if (lines.contains(QStringLiteral("serving"))) {
            serving.push_back(i);
            for (const QString &line : lines) {
                if (line.startsWith(QStringLiteral("received ")))
                    received << line.mid(9);
            }
        } else {
            EXPECT_EQ(lines, QStringList {QStringLiteral("handed over")});
            handed << QStringLiteral("/budgets/%1.fdl").arg(i);
        }
    }
    ASSERT_EQ(serving.size(), 1U);
    received.sort();
    EXPECT_EQ(received, handed);
}

TEST(SingleInstance, AKilledProgramLeavesItsPlaceToTheNextLaunchAndAWaitingOneTakesIt)
{
    const TempFolder runtime;
    {
        Launch gone(runtime, {});
        ASSERT_TRUE(gone.says(QStringLiteral("serving")));
        gone.kill();
    }
    ASSERT_TRUE(QFileInfo::exists(runtime.filePath(
        QStringLiteral("fundlark-") + qEnvironmentVariable("USER") + QStringLiteral(".lock"))));
    Launch busy(runtime, {QStringLiteral("--busy")});
    ASSERT_TRUE(busy.says(QStringLiteral("serving")));

    // The program ends while a launch waits for it: the launch serves in its
    // place, its files not lost.
    Launch waiting(runtime, {QStringLiteral("/budgets/Work.fdl")});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return waiting.errors().contains(SingleInstance::waitingNotice()); }, 60000));
    busy.kill();
    ASSERT_TRUE(waiting.says(QStringLiteral("serving")));
    Launch next(runtime, {QStringLiteral("/budgets/Home.fdl")});
    EXPECT_TRUE(next.says(QStringLiteral("handed over")));
    EXPECT_TRUE(waiting.says(QStringLiteral("received /budgets/Home.fdl")));
}

TEST(SingleInstance, ASecondLaunchHandsItsFilesToTheRunningProgram)
{
    Desktop run;
    const TempFolder sockets;
    const QString socket = sockets.filePath(QStringLiteral("instance"));
    SingleInstance running(socket);
    ASSERT_TRUE(running.listen());
    QObject::connect(&running, &SingleInstance::filesHandedOver, &run.desktop,
                     &DesktopApp::openHandedOver);
    const QString home = run.document(QStringLiteral("Home.fdl"));
    const QString work = run.document(QStringLiteral("Work.fdl"));
    run.app().OpenDocument(home);
    ASSERT_EQ(run.app().openWindows().size(), 1);

    // The second launch was started in the documents' folder with relative names.
    const QString launchedIn = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(run.files.path()));
    ScriptedPrompter prompter;
    prompter.answerAlert(1); // Home.fdl is open already
    const bool handed =
        launchHandingOver(socket, {QStringLiteral("Work.fdl"), QStringLiteral("Home.fdl")});
    QDir::setCurrent(launchedIn);
    ASSERT_TRUE(handed);
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.app().openWindows().size() == 2; }));
    Desktop::settle();

    QStringList shown;
    for (QObject *window : run.app().openWindows())
        shown << qobject_cast<DocumentWindow *>(window)->file();
    EXPECT_EQ(shown, (QStringList {work, home}));
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().front().message, QStringLiteral("File already open"));
}

TEST(SingleInstance, ALaunchWithoutFilesAsksTheRunningProgramForANewDocument)
{
    Desktop run;
    const TempFolder sockets;
    SingleInstance running(sockets.filePath(QStringLiteral("instance")));
    ASSERT_TRUE(running.listen());
    QObject::connect(&running, &SingleInstance::filesHandedOver, &run.desktop,
                     &DesktopApp::openHandedOver);

    ASSERT_TRUE(launchHandingOver(sockets.filePath(QStringLiteral("instance")), {}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.app().openWindows().size() == 1; }));
    EXPECT_TRUE(qobject_cast<DocumentWindow *>(run.app().openWindows().front())->file().isEmpty());
}

TEST(SingleInstance, WithNoProgramRunningOrOnlyADeadOnesSocketTheLaunchRunsItself)
{
    const TempFolder sockets;
    const QString socket = sockets.filePath(QStringLiteral("instance"));
    // Nothing there.
    EXPECT_FALSE(SingleInstance(socket).handOver({QStringLiteral("a.fdl")}));

    // A program that ended without closing its socket left it behind.
    TestFiles::write(socket, QByteArray());
    EXPECT_FALSE(SingleInstance(socket).handOver({QStringLiteral("a.fdl")}));
    SingleInstance second(socket);
    ASSERT_TRUE(second.listen());
    QStringList received;
    QObject::connect(&second, &SingleInstance::filesHandedOver,
                     [&](const QStringList &files) { received = files; });
    EXPECT_TRUE(launchHandingOver(socket, {QStringLiteral("/budgets/a.fdl")}));
    // Handed on from the event loop, once the socket's handler has returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received, QStringList {QStringLiteral("/budgets/a.fdl")});
}

TEST(SingleInstance, AMessageThatIsNotAHandOverOpensNothing)
{
    const TempFolder sockets;
    const QString socket = sockets.filePath(QStringLiteral("instance"));
    SingleInstance running(socket);
    ASSERT_TRUE(running.listen());
    int handOvers = 0;
    QObject::connect(&running, &SingleInstance::filesHandedOver, [&] { ++handOvers; });

    for (const QByteArray &bytes :
         {QByteArray("FLK1\x7f\xff\xff\xff", 8), QByteArray(8, '\0') + "garbage",
          QByteArray("FLK1\0\0\0\x0c", 8) + QByteArray(12, 'x'),
          QByteArray("NOPE\0\0\0\x02", 8) + QByteArray("a\0", 2)}) {
        QLocalSocket client;
        client.connectToServer(socket);
        ASSERT_TRUE(client.waitForConnected(2000));
        client.write(bytes);
        client.flush();
        QTest::qWait(50);
        client.disconnectFromServer();
    }
    QTest::qWait(50);
    EXPECT_EQ(handOvers, 0);
    // The program still takes a real hand-over afterwards.
    EXPECT_TRUE(launchHandingOver(socket, {QStringLiteral("/budgets/a.fdl")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return handOvers == 1; }));
    EXPECT_EQ(handOvers, 1);
}
