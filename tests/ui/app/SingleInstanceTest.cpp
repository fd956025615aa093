// One program per session: a second launch hands its files to the running
// program (which opens them, already-open test included) and ends; with no
// program running, or only a dead one's socket left, the launch runs itself.
#include "DesktopFixture.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/app/App.h"
#include "ui/app/SingleInstance.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QDir>
#include <QLocalSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// A second launch runs in another process; here in another thread, so the
// running program's event loop can answer while the launch waits.
bool launchHandingOver(const QString &socket, const QStringList &files, int timeoutMs = 10000)
{
    std::atomic<int> result {-1};
    std::thread launch([&] { result = SingleInstance(socket).handOver(files, timeoutMs) ? 1 : 0; });
    const bool ended = QTest::qWaitFor([&] { return result != -1; }, 20000);
    launch.join();
    EXPECT_TRUE(ended);
    return result == 1;
}

} // namespace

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
    EXPECT_FALSE(SingleInstance(socket).handOver({QStringLiteral("a.fdl")}, 2000));

    // A program that ended without closing its socket left it behind.
    TestFiles::write(socket, QByteArray());
    EXPECT_FALSE(SingleInstance(socket).handOver({QStringLiteral("a.fdl")}, 2000));
    SingleInstance second(socket);
    ASSERT_TRUE(second.listen());
    QStringList received;
    QObject::connect(&second, &SingleInstance::filesHandedOver,
                     [&](const QStringList &files) { received = files; });
    EXPECT_TRUE(launchHandingOver(socket, {QStringLiteral("/budgets/a.fdl")}));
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
    EXPECT_EQ(handOvers, 1);
}
