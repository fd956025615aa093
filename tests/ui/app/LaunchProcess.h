#pragma once

#include "TestFiles.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// A launch in a process of its own, in the environment given.
class LaunchProcess
{
public:
    // This process's environment with the session's runtime folder the
    // test's (the socket of the running program and its lock lie there) and,
    // when one is given, its configuration folder too.
    static QProcessEnvironment session(const TempFolder &runtime,
                                       const TempFolder *configuration = nullptr);

    LaunchProcess(const QString &program, const QStringList &arguments,
                  const QProcessEnvironment &environment);
    ~LaunchProcess();
    LaunchProcess(const LaunchProcess &) = delete;
    LaunchProcess &operator=(const LaunchProcess &) = delete;

    // Every line printed so far.
    QStringList lines();
    QString errors();
    bool said(const QString &line) { return lines().contains(line); }
    // Waits until the launch printed the line, or ended without it.
    bool says(const QString &line);
    // Waits until the launch ended of itself, and well.
    bool ended();
    // Waits until the launch printed a line starting with start, or ended
    // without it; that line, or nothing.
    QString saysStarting(const QString &start);
    // A line on its standard input.
    void free();
    // The line given on its standard input.
    void tell(const QByteArray &line);
    // Gone the hard way: the lock and the socket stay behind.
    void kill();

private:
    static constexpr int kPatience = 60000;
    QProcess m_process;
    QByteArray m_output;
    QByteArray m_errors;
};
