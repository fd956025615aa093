#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

// A program run in a child process that carries limits set in the child just
// before the program starts (a file size limit, another user), never in the
// test process itself.
namespace LimitedChild {

struct Run
{
    QProcess::ExitStatus status;
    int code;
    QString output; // standard output
    QString errors; // standard error
};

Run run(const QString &program, const QStringList &arguments, const std::function<void()> &limits,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

// In the child: a file may grow to at most bytes (RLIMIT_FSIZE), and a write
// past that fails with "File too large" instead of ending the program
// (SIGXFSZ is ignored). Only the soft limit is set, so the child may lift it.
void limitFileSize(long bytes);

} // namespace LimitedChild
