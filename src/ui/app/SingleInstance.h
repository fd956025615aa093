#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>

class QLocalSocket;

// One running program per user session. The first launch listens on a local
// socket (readable by the user only); a later launch hands its files to it
// (handOver) and ends, so two programs never edit the same documents or
// write the preferences over each other.
//
// A hand-over is a list of absolute paths, empty for a launch that named no
// file; the running program answers once it has the whole list. A socket
// left behind by a program that ended without closing it is taken over.
class SingleInstance final : public QObject
{
    Q_OBJECT

public:
    // The socket of this user's session.
    static QString defaultName();

    explicit SingleInstance(QString name = defaultName(), QObject *parent = nullptr);
    ~SingleInstance() override;

    // Gives the files (made absolute) to the program already running and
    // waits for its answer. False when none is running or it did not answer:
    // this launch then runs on its own. Blocks; call it before listening.
    bool handOver(const QStringList &files, int timeoutMs = 10000) const;
    // Becomes the running program. False when the socket cannot be had.
    bool listen();
    bool isListening() const { return m_server.isListening(); }

signals:
    // Another launch handed these files over (empty: it named none).
    void filesHandedOver(const QStringList &files);

private:
    void accept();
    void read(QLocalSocket *socket);

    const QString m_name;
    QLocalServer m_server;
};
