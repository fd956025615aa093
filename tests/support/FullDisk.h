#pragma once

#include "TestFiles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// A folder on a full disk, for the tests of writes the machine refuses. Run
// as root, the test mounts a small file system of its own (tmpfs) in its
// temporary folder and fills it; it is unmounted when the FullDisk goes, also
// when the test fails. Otherwise a file size limit stands in for the full
// disk: the test runs once more, alone, in a child process that carries the
// limit (RLIMIT_FSIZE, kLimit bytes), and the test process only takes the
// child's outcome as its own. Writes meant to fail must be larger than the
// limit; files placed there and the test's other files must stay below it.
//
//     FullDisk disk;
//     if (disk.ranInChild())
//         return;
class FullDisk
{
public:
    static constexpr long kLimit = 64 * 1024;

    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    // True in the process that had the test run in a child: the test returns
    // at once; what failed in the child has failed this test.
    bool ranInChild() const { return m_ranInChild; }

    QString filePath(const QString &name) const;
    // A file written there as if before the disk filled up.
    void place(const QString &name, const QByteArray &bytes);
    // The files there (the filling aside), by name.
    QStringList files() const;
    // Whether even the smallest write is refused (the small file system);
    // under the size limit only writes past it are.
    bool refusesEveryWrite() const { return m_kind == Kind::SmallFileSystem; }
    // The system's reason for a write the disk refuses.
    QString reason() const;

private:
    enum class Kind { SmallFileSystem, SizeLimit, Elsewhere };

    void fill();

    TempFolder m_folder;
    QString m_disk;
    Kind m_kind = Kind::Elsewhere;
    bool m_ranInChild = false;
};
