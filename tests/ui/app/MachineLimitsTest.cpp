// The machine's own limits, met in a child process that carries them (never
// this test process): a file size limit (ulimit -f) during a save, a file the
// user may not read, and a memory limit (ulimit -v) during an open. The
// program tells them as it tells a full disk or a refused file, and goes on.
#include "LimitedChild.h"
#include "TestFiles.h"

#include "core/prefs/PrefsSettings.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// In the child, before it starts the helper: root reads any file, whatever
// its mode. Root's helper is started without the powers to read past a mode,
// so it still reaches the build in a folder only root may enter. Where those
// powers cannot be given up, the helper runs as another user instead.
void readOnlyWhatModesAllow()
{
    if (geteuid() != 0)
        return;
    if (prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) == 0
        && prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0) == 0
        && prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0) == 0)
        return;
    if (setgid(65534) != 0 || setuid(65534) != 0)
        _exit(3);
}

// The helper program run with limits set in the child before it starts.
LimitedChild::Run runHelper(const QStringList &arguments, const std::function<void()> &limits)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The leak check cannot follow a process that changed its user.
    environment.insert(u"ASAN_OPTIONS"_qs, u"detect_leaks=0"_qs);
    return LimitedChild::run(QStringLiteral(FUNDLARK_FILE_LIMITS_HELPER), arguments, limits,
                             environment);
}

// A save that would write past the file size limit killed the program with
// its unsaved work (SIGXFSZ). Now the write fails and the save says so as for
// a full disk; the old file stays as it was.
TEST(MachineLimits, ASaveOverTheFileSizeLimitIsToldAndTheProgramGoesOn)
{
    TempFolder folder;
    const QString path = folder.filePath(u"budget.fdl"_qs);
    const QByteArray old = "FB_VERSION,1.8.0\n";
    TestFiles::write(path, old);

    const LimitedChild::Run run = runHelper({u"save"_qs, path, u"5000"_qs}, [] {
        const rlimit limit {64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
    });

    ASSERT_EQ(run.status, QProcess::NormalExit) << "not killed by the limit";
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.output,
              u"alert: The document cannot be saved | \""_qs + QDir::cleanPath(path)
                  + u"\" cannot be written: File too large. A file already there is left as it "
                    u"was. Choose another place to save the document, or cancel.\nnot saved\n"_qs);
    EXPECT_EQ(TestFiles::readAll(path), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList {u"budget.fdl"_qs})
        << "no half-written file is left";
}

// Opening a document larger than the memory left showed the program-fault
// report ("LoadFile method", std::bad_alloc, an e-mailed report offered),
// naming no file, and the program ended. Now the open tells what the machine
// refused, naming the file, and the document already open stays, changed.
TEST(MachineLimits, AnOpenThatNeedsMoreMemoryThanIsLeftIsToldAndTheProgramGoesOn)
{
    TempFolder folder;
    const QString preferences = folder.filePath(u"config"_qs);
    ASSERT_TRUE(QDir().mkpath(preferences));
    const QString open = folder.filePath(u"open.fdl"_qs);
    TestFiles::write(open, TestFiles::currentDocument());
    const QString big = folder.filePath(u"big.fdl"_qs);
    QByteArray bytes = TestFiles::currentDocument();
    for (int i = 0; i < 600'000; ++i)
        bytes += "EXP,1;1;2020,Food,Item " + QByteArray::number(i) + ",1.25,,Home,Cash\n";
    TestFiles::write(big, bytes);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The sanitizer's allocator answers a refused allocation as malloc does.
    environment.insert(u"ASAN_OPTIONS"_qs, u"detect_leaks=0:allocator_may_return_null=1"_qs);
    const LimitedChild::Run run = LimitedChild::run(
        QStringLiteral(FUNDLARK_FILE_LIMITS_HELPER),
        {u"memory"_qs, preferences, open, big, u"16"_qs}, [] {}, environment);

    ASSERT_EQ(run.status, QProcess::NormalExit) << run.errors.toStdString();
    ASSERT_EQ(run.code, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(u"alert: The file cannot be opened | \""_qs
                                    + QDir::cleanPath(big)
                                    + u"\" cannot be opened: there is not enough memory to open "
                                      u"it."_qs))
        << run.output.toStdString();
    EXPECT_FALSE(run.output.contains(u"fault:"_qs)) << run.output.toStdString();
    EXPECT_FALSE(run.output.contains(u"error report"_qs)) << run.output.toStdString();
    EXPECT_TRUE(run.output.endsWith(u"went on: 1 document(s) open, 1 changed\n"_qs))
        << run.output.toStdString();
}

// A file the user may not read is the machine's refusal, not a fault of the
// program: the file's mode forbids reading it.
TEST(MachineLimits, AFileTheUserMayNotReadIsRefusedNamingItAndWhy)
{
    TempFolder folder;
    const QString path = folder.filePath(u"private.fdl"_qs);
    TestFiles::write(path, "FB_VERSION,1.8.0\nEXP,1;2;2010,Food,Tea,1,,Home,Cash\n");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));

    const LimitedChild::Run run = runHelper({u"open"_qs, path}, readOnlyWhatModesAllow);

    ASSERT_EQ(run.status, QProcess::NormalExit);
    ASSERT_EQ(run.code, 0) << run.output.toStdString();
    EXPECT_EQ(run.output,
              u"refused: \""_qs + QDir::cleanPath(path)
                  + u"\" cannot be read: Permission denied. Nothing was "
                    u"opened.\nnot opened\n"_qs);
}

// A preferences folder the user may not write: the Open Recent list stored
// after an open, the Preferences dialog's OK and the full write at quit were
// each shown as a fault of the program with an error report. Now the first
// refusal is told once, naming the file and why, and the program goes on
// with the preferences in memory. The same for a first start, when the file
// cannot even be made.
TEST(MachineLimits, APreferencesFolderTheUserMayNotWriteIsToldOnceAndTheProgramGoesOn)
{
    const struct
    {
        const char *name;
        bool fileThere;
        const char *what;
    } cases[] = {
        {"preferences stored before", true,
         "The preferences cannot be stored. Changes to them last until the program quits."},
        {"first start", false, "The preferences file cannot be created."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const QString preferences = folder.filePath(u"config"_qs);
        ASSERT_TRUE(QDir().mkpath(preferences));
        if (c.fileThere) {
            PrefsSettings stored(preferences);
            ASSERT_TRUE(stored.Write());
        }
        const QString document = folder.filePath(u"budget.fdl"_qs);
        TestFiles::write(document, TestFiles::currentDocument());
        const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
        ASSERT_TRUE(QFile::setPermissions(preferences, readOnly));

        const LimitedChild::Run run =
            runHelper({u"prefs"_qs, preferences, document}, readOnlyWhatModesAllow);
        QFile::setPermissions(preferences, readOnly | QFileDevice::WriteOwner);

        ASSERT_EQ(run.status, QProcess::NormalExit);
        ASSERT_EQ(run.code, 0) << run.output.toStdString();
        const QString file = QDir(preferences).filePath(u"Fundlark Preferences v2"_qs);
        EXPECT_EQ(run.output,
                  u"alert: The preferences file cannot be used | "_qs + QString::fromLatin1(c.what)
                      + u"\r\""_qs + file + u"\": its folder \""_qs + preferences
                      + u"\" cannot be written: Permission denied.\rThe program goes on with "
                        u"the preferences it has.\n"
                        u"preferences confirmed\n"
                        u"went on: year starts in month 7, 1 document(s) open\n"_qs);
    }
}

} // namespace
