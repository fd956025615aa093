/*
 * Runs a program as a child process and lets a test wait for what it prints. Each query first
 * drains the process's pipe into a buffer that is kept, so it searches everything received since
 * the start. The waits poll such a query while running the event loop, and stop when it holds, the
 * child is no longer running, or kPatience milliseconds have passed.
 */
#include "LaunchProcess.h"

#include <QTest>

#include <algorithm>

QProcessEnvironment LaunchProcess::session(const TempFolder &runtime,
                                           const TempFolder *configuration)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    if (configuration != nullptr)
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configuration->path());
    return environment;
}

LaunchProcess::LaunchProcess(const QString &program, const QStringList &arguments,
                             const QProcessEnvironment &environment)
{
    m_process.setProcessEnvironment(environment);
    m_process.start(program, arguments);
}

LaunchProcess::~LaunchProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

QStringList LaunchProcess::lines()
{
    m_output += m_process.readAllStandardOutput();
    // A last line still without its newline is returned too, so a caller can meet the beginning of
    // a line here.
    return QString::fromUtf8(m_output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString LaunchProcess::errors()
{
    m_errors += m_process.readAllStandardError();
    return QString::fromUtf8(m_errors);
}

bool LaunchProcess::says(const QString &line)
{
    // An ended process settles the wait too, so a child that exits without the line fails at once,
    // not after 60000 ms.
    const bool settled = QTest::qWaitFor(
        [&] { return said(line) || m_process.state() == QProcess::NotRunning; }, kPatience);
    return settled && said(line);
}

bool LaunchProcess::ended()
{
    // The exit status and code are read only after the wait has seen the process stop.
    return QTest::qWaitFor([&] { return m_process.state() == QProcess::NotRunning; }, kPatience)
        && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

QString LaunchProcess::saysStarting(const QString &start)
{
    const auto found = [&] {
        const QStringList printed = lines();
        const auto line = std::find_if(printed.cbegin(), printed.cend(),
                                       [&](const QString &l) { return l.startsWith(start); });
        return line == printed.cend() ? QString() : *line;
    };
    const bool settled = QTest::qWaitFor(
        [&] { return !found().isEmpty() || m_process.state() == QProcess::NotRunning; }, kPatience);
    return settled ? found() : QString();
}

void LaunchProcess::free()
{
    tell({});
}

void LaunchProcess::tell(const QByteArray &line)
{
    m_process.write(line + '\n');
    m_process.waitForBytesWritten(kPatience);
}

void LaunchProcess::kill()
{
    m_process.kill();
    m_process.waitForFinished();
}
