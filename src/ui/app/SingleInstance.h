#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QLocalSocket;

// One running program per user session. The launch that holds the lock file
// beside the socket serves: it listens on the local socket (readable by the
// user only) for as long as it runs. Every other launch hands its files to it
// (handOver) and ends, so two programs never edit the same documents or write
// the preferences over each other.
//
// The lock decides who serves, so launches that race cannot both serve, and
// a socket is removed only by the lock's holder: a socket left behind by a
// program that ended without closing it is taken over, the socket of a live
// program never is. The lock counts as left behind only when the process
// that took it is gone.
//
// A hand-over is a list of absolute paths, empty for a launch that named no
// file; the running program answers once it has the whole list, which it
// reads when its event loop is free.
class SingleInstance final : public QObject
{
    Q_OBJECT

public:
    // How a launch ended its start.
    enum class Launch {
        Serving, // this launch is the running program and listens
        HandedOver, // the running program took the files
        Alone, // no lock or socket can be had here: runs without either
    };

    // The socket of this user's session, in its runtime folder.
    static QString defaultName();
    // What a waiting launch tells the user while the running program is busy.
    static QString waitingNotice();

    explicit SingleInstance(QString name = defaultName(), QObject *parent = nullptr);
    ~SingleInstance() override;

    // Serves, or gives the files (made absolute) to the program that serves.
    // A running program that is busy is waited for as long as it lives: once
    // the wait is noticeable the waiting notice goes to the error output and
    // meanwhile is called every few tenths of a second (to show the notice).
    // A program that ends without answering is taken over. Blocks.
    Launch start(const QStringList &files, const std::function<void()> &meanwhile = {});

    // One try at handing the files over: false when no program accepts the
    // connection, or the one that did ended without answering. Waits as long
    // as the connection stays open. Blocks.
    bool handOver(const QStringList &files) const;
    // Becomes the running program: takes the lock and listens. False when
    // another live program holds the lock or the socket cannot be had.
    bool listen();
    bool isListening() const { return m_server.isListening(); }

signals:
    // Another launch handed these files over (empty: it named none). Raised
    // from the event loop, after the connection's handler has returned.
    void filesHandedOver(const QStringList &files);

private:
    void accept();
    void read(QLocalSocket *socket);

    const QString m_name;
    QLockFile m_lock;
    QLocalServer m_server;
};
