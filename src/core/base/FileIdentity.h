#pragma once

#include <QString>
#include <QtGlobal>

// What tells one version of a file from another without reading it: the file
// system's identity of the file (device and inode, which a save that replaces
// the file changes), its size and its modification time to the nanosecond.
// Two identities are equal only when both name an existing file and nothing
// of this changed; a missing file has an identity equal to no other.
struct FileIdentity
{
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNanoseconds = 0;

    // The identity of the file at path now (following a symbolic link).
    static FileIdentity of(const QString &path);

    friend bool operator==(const FileIdentity &a, const FileIdentity &b)
    {
        return a.exists && b.exists && a.device == b.device && a.inode == b.inode
            && a.size == b.size && a.modifiedNanoseconds == b.modifiedNanoseconds;
    }
};
