#include "core/platform/WholeFile.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <utility>

#include <unistd.h>

WholeFile::WholeFile(const QString &path, Refusal refusal)
    : m_file(path), m_path(path), m_refusal(std::move(refusal))
{
    if (!m_file.open(QIODevice::WriteOnly))
        throw refused();
}

void WholeFile::write(const QByteArray &bytes)
{
    if (!writeAll(m_file, bytes.constData(), bytes.size()))
        throw refused();
}

bool WholeFile::writeAll(QIODevice &device, const char *data, qint64 size)
{
    // A write the system takes only in part (a file size limit reached, a
    // disk filling up) is tried again for the rest, which then fails with
    // the system's reason.
    for (qint64 done = 0; done < size;) {
        const qint64 wrote = device.write(data + done, size - done);
        if (wrote <= 0)
            return false;
        done += wrote;
    }
    return true;
}

void WholeFile::rethrowRefusal() const
{
    if (m_file.error() != QFileDevice::NoError)
        throw refused();
    throw;
}

void WholeFile::commit()
{
    // QSaveFile::commit() takes a failure of its own last flush for success
    // and puts the short file in the target's place: the flush is done and
    // checked here first. A disk may still refuse the bytes when they are
    // synced, so the sync is checked as well.
    if (!m_file.flush())
        throw refused();
    if (::fsync(m_file.handle()) != 0 && errno != EINVAL)
        throw refused(QString::fromLocal8Bit(std::strerror(errno)));
    if (!m_file.commit())
        throw refused();
}

FileFailure WholeFile::refused() const
{
    return refused(m_file.errorString());
}

FileFailure WholeFile::refused(const QString &reason) const
{
    return FileFailure(
        m_refusal.title,
        m_refusal.explanation.arg(QDir::cleanPath(QFileInfo(m_path).absoluteFilePath()),
                                  FileFailure::reasonIn(reason)));
}

void WholeFile::write(const QString &path, const QByteArray &bytes, Refusal refusal)
{
    WholeFile file(path, std::move(refusal));
    file.write(bytes);
    file.commit();
}
