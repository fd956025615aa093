#include "ui/app/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>
#include <functional>
#include <utility>

namespace {

// A hand-over: the mark, the length of the rest (4 bytes, big-endian), then
// the paths in UTF-8, each ended by a NUL (no path holds one).
constexpr char kMagic[] = "FLK1";
constexpr qint64 kHeader = 8;
// A hand-over is a few paths; anything larger is not one of ours.
constexpr quint32 kMaxMessage = 1 << 20;
constexpr char kReceived = '\x06';

QByteArray message(const QStringList &files)
{
    QByteArray paths;
    for (const QString &file : files)
        paths += file.toUtf8() + '\0';
    QByteArray bytes(kMagic, 4);
    const auto size = quint32(paths.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += char((size >> shift) & 0xff);
    return bytes + paths;
}

// Between tries while the serving program has not started listening yet.
constexpr int kRetryMs = 50;
// How often a waiting launch looks whether the running program still lives.
constexpr int kPollMs = 250;
// A wait shorter than this goes unremarked.
constexpr qint64 kNoticeAfterMs = 1000;

// Says the waiting notice once the wait has lasted, then keeps the launch's
// own notice going.
class Waiting
{
public:
    explicit Waiting(std::function<void()> meanwhile = {}) : m_meanwhile(std::move(meanwhile))
    {
        m_clock.start();
    }
    void check()
    {
        if (m_clock.elapsed() < kNoticeAfterMs)
            return;
        if (!m_said) {
            m_said = true;
            std::fputs(SingleInstance::waitingNotice().toLocal8Bit().append('\n').constData(),
                       stderr);
            std::fflush(stderr);
        }
        if (m_meanwhile)
            m_meanwhile();
    }

private:
    const std::function<void()> m_meanwhile;
    QElapsedTimer m_clock;
    bool m_said = false;
};

QStringList absolutePaths(const QStringList &files)
{
    QStringList absolute;
    for (const QString &file : files)
        absolute.append(QFileInfo(file).absoluteFilePath());
    return absolute;
}

// Qt keeps a socket name without a folder in the temporary folder; its lock goes beside it.
QString lockPath(const QString &name)
{
    const QString lock = name + QStringLiteral(".lock");
    return QFileInfo(name).isAbsolute() ? lock : QDir::temp().filePath(lock);
}

// One try: false when nobody took the connection or the program that did
// ended before answering.
bool sendTo(const QString &name, const QByteArray &bytes, Waiting &waiting)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kPollMs))
        return false;
    socket.write(bytes);
    // A busy program leaves the bytes unread; the wait lasts while it lives.
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(kPollMs)) {
            if (socket.state() != QLocalSocket::ConnectedState)
                return false;
            waiting.check();
        }
    }
    while (socket.bytesAvailable() == 0) {
        if (!socket.waitForReadyRead(kPollMs)) {
            if (socket.state() != QLocalSocket::ConnectedState)
                return false;
            waiting.check();
        }
    }
    return socket.read(1) == QByteArray(1, kReceived);
}

} // namespace

QString SingleInstance::defaultName()
{
    // The runtime folder belongs to the user's session; without one, the
    // name alone (Qt keeps it in the temporary folder) still carries the user.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString name = QStringLiteral("fundlark-") + qEnvironmentVariable("USER");
    return runtime.isEmpty() ? name : QDir(runtime).filePath(name);
}

QString SingleInstance::waitingNotice()
{
    return QStringLiteral(
        "Fundlark is already running and busy; the files open there once it is free.");
}

SingleInstance::SingleInstance(QString name, QObject *parent)
    : QObject(parent), m_name(std::move(name)), m_lock(lockPath(m_name))
{
    // Only a lock whose process is gone is left behind, however old it is.
    m_lock.setStaleLockTime(0);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Launch SingleInstance::start(const QStringList &files,
                                             const std::function<void()> &meanwhile)
{
    const QByteArray bytes = message(absolutePaths(files));
    Waiting waiting(meanwhile);
    for (;;) {
        if (listen())
            return Launch::Serving;
        if (m_lock.error() != QLockFile::LockFailedError)
            return Launch::Alone;
        if (sendTo(m_name, bytes, waiting))
            return Launch::HandedOver;
        // The lock's holder is not listening yet, or has just ended.
        QThread::msleep(kRetryMs);
        waiting.check();
    }
}

bool SingleInstance::handOver(const QStringList &files) const
{
    Waiting waiting;
    return sendTo(m_name, message(absolutePaths(files)), waiting);
}

bool SingleInstance::listen()
{
    if (m_server.isListening())
        return true;
    if (!m_lock.isLocked() && !m_lock.tryLock(0))
        return false;
    // Holding the lock, a socket still there is a dead program's.
    QLocalServer::removeServer(m_name);
    if (m_server.listen(m_name))
        return true;
    // Without a socket nobody could reach this program: another launch may serve.
    m_lock.unlock();
    return false;
}

void SingleInstance::accept()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        read(socket);
    }
}

void SingleInstance::read(QLocalSocket *socket)
{
    if (socket->property("done").toBool() || socket->bytesAvailable() < kHeader)
        return;
    const QByteArray header = socket->peek(kHeader);
    quint32 size = 0;
    for (int i = 4; i < 8; ++i)
        size = (size << 8) | quint8(header.at(i));
    if (!header.startsWith(QByteArray(kMagic, 4)) || size > kMaxMessage) {
        socket->setProperty("done", true);
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < kHeader + size)
        return;
    socket->skip(kHeader);
    const QByteArray paths = socket->read(size);
    socket->setProperty("done", true);
    if (!paths.isEmpty() && !paths.endsWith('\0')) {
        socket->abort();
        return;
    }
    QStringList files;
    for (const QByteArray &path : paths.split('\0')) {
        if (!path.isEmpty())
            files.append(QString::fromUtf8(path));
    }
    socket->write(QByteArray(1, kReceived));
    socket->flush();
    // Opening the files may show an alert, whose loop lets the sender end
    // and its socket go: the signal leaves the socket's handler first.
    QMetaObject::invokeMethod(
        this, [this, files] { emit filesHandedOver(files); }, Qt::QueuedConnection);
}
