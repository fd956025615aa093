/*
 * Runs a program to its end in a child process and hands back its exit and output, with a
 * ready-made file size limit for the child.
 */
#include "LimitedChild.h"

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

namespace LimitedChild {

Run run(const QString &program, const QStringList &arguments, const std::function<void()> &limits,
        const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setChildProcessModifier(limits);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(240000)) << program.toStdString();
    return {process.exitStatus(), process.exitCode(),
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

void limitFileSize(long bytes)
{
    // An ignored signal and a resource limit both outlast exec, so they still hold in the started
    // program.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace LimitedChild
