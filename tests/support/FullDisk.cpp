#include "FullDisk.h"

#include "LimitedChild.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The child that runs the test under the size limit finds this set.
constexpr char kChildMark[] = "FUNDLARK_FULL_DISK_CHILD";
// A hidden name: the test's own listings of the folder leave it out.
const QString kFilling = QStringLiteral(".filling");

// Runs f with the size limit lifted for the while.
template<typename F> void unlimited(F &&f)
{
    rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t kept = limit.rlim_cur;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
    f();
    limit.rlim_cur = kept;
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Mounts a small tmpfs at path. Inside a mount namespace of the test's own
// where the system allows one, so the mount goes with the test process even
// when the process is killed before it could unmount it.
bool mountSmallFileSystem(const QString &path)
{
    if (unshare(CLONE_NEWNS) == 0)
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
    return mount("fundlark-test", path.toLocal8Bit().constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                 "size=256k,mode=0700")
        == 0;
}

QString currentTestName()
{
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    return QString::fromUtf8(test->test_suite_name()) + u'.' + QString::fromUtf8(test->name());
}

} // namespace

FullDisk::FullDisk() : m_disk(m_folder.filePath(QStringLiteral("disk")))
{
    EXPECT_TRUE(QDir().mkpath(m_disk));
    if (qEnvironmentVariableIsSet(kChildMark)) {
        m_kind = Kind::SizeLimit;
        return;
    }
    if (geteuid() == 0 && mountSmallFileSystem(m_disk)) {
        m_kind = Kind::SmallFileSystem;
        fill();
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildMark), QStringLiteral("1"));
    const LimitedChild::Run child = LimitedChild::run(
        QCoreApplication::applicationFilePath(), {u"--gtest_filter="_qs + currentTestName()},
        [] { LimitedChild::limitFileSize(kLimit); }, environment);
    m_ranInChild = true;
    EXPECT_EQ(child.status, QProcess::NormalExit);
    EXPECT_EQ(child.code, 0) << "the test under a file size limit:\n"
                             << child.output.toStdString() << child.errors.toStdString();
}

FullDisk::~FullDisk()
{
    if (m_kind == Kind::SmallFileSystem) {
        EXPECT_EQ(umount2(m_disk.toLocal8Bit().constData(), MNT_DETACH), 0);
    }
}

QString FullDisk::filePath(const QString &name) const
{
    return QDir(m_disk).filePath(name);
}

void FullDisk::place(const QString &name, const QByteArray &bytes)
{
    if (m_kind == Kind::SmallFileSystem) {
        QFile::remove(filePath(kFilling));
        TestFiles::write(filePath(name), bytes);
        fill();
    } else {
        unlimited([&] { TestFiles::write(filePath(name), bytes); });
    }
}

void FullDisk::fill()
{
    QFile filling(filePath(kFilling));
    ASSERT_TRUE(filling.open(QIODevice::WriteOnly | QIODevice::Unbuffered | QIODevice::Append));
    const QByteArray block(4096, 'f');
    while (filling.write(block) == block.size()) { }
    // The last pieces of room, too small for a block.
    while (filling.write(block.first(1)) == 1) { }
}

QStringList FullDisk::files() const
{
    return QDir(m_disk).entryList(QDir::Files, QDir::Name);
}

QString FullDisk::reason() const
{
    return m_kind == Kind::SmallFileSystem ? QStringLiteral("No space left on device")
                                           : QStringLiteral("File too large");
}
