#pragma once

#include <QString>

#include <stdexcept>

class QFileDevice;

// A failure of the machine, not of the program: the system refused a file or
// folder (no permission, a full disk, a file size limit, something in the
// way, a file another program holds). It travels like any failure, through
// the failure guard (ReportFailures.h); the application shows it as an
// ordinary alert that names the file and the reason, and keeps no error
// report of it, as nothing in the program is at fault.
class FileFailure : public std::runtime_error
{
public:
    // title: the alert's main line; explanation: its text, naming the file
    // and giving the reason (also the exception's own text).
    FileFailure(QString title, QString explanation);

    const QString &title() const { return m_title; }
    const QString &explanation() const { return m_explanation; }

    // The system's reason for a failed open, read or write of device, in
    // its own words ("No space left on device"); a general one when the
    // system gave none.
    static QString reasonOf(const QFileDevice &device);
    // The same for a reason the system gave as text (a database's error).
    static QString reasonIn(const QString &systemText);

private:
    QString m_title;
    QString m_explanation;
};
