#pragma once

#include "core/platform/FileFailure.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>

// A file written all or nothing: the bytes go to a temporary file beside the
// target, which takes the target's place only once every byte has reached the
// disk. What the machine refuses on the way (making the file, a write, the
// last flush, the sync, the replacing) throws FileFailure with the title and
// the explanation given, "%1" in it the file's absolute path and "%2" the
// system's reason. A file already there is then left as it was, and no
// temporary file remains once the WholeFile is gone.
class WholeFile
{
public:
    struct Refusal
    {
        QString title;
        QString explanation;
    };

    WholeFile(const QString &path, Refusal refusal);
    ~WholeFile() = default;
    WholeFile(const WholeFile &) = delete;
    WholeFile &operator=(const WholeFile &) = delete;

    void write(const QByteArray &bytes);
    // For a writer of its own (it must check each write); rethrowRefusal()
    // then turns a failure of the device into the refusal.
    QIODevice &device() { return m_file; }
    // Inside a catch block: throws the refusal when the device failed,
    // otherwise rethrows what is being handled.
    [[noreturn]] void rethrowRefusal() const;
    // Puts the file in the target's place.
    void commit();

    // The refusal with the device's reason.
    FileFailure refused() const;

    // Writes all of data to device, trying again for the rest of a write the
    // system takes only in part; false when a write fails.
    static bool writeAll(QIODevice &device, const char *data, qint64 size);

    // The whole file in one go.
    static void write(const QString &path, const QByteArray &bytes, Refusal refusal);

private:
    FileFailure refused(const QString &reason) const;

    QSaveFile m_file;
    QString m_path;
    Refusal m_refusal;
};
