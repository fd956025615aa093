#include "ui/app/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>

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

} // namespace

QString SingleInstance::defaultName()
{
    // The runtime folder belongs to the user's session; without one, the
    // name alone (Qt keeps it in the temporary folder) still carries the user.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString name = QStringLiteral("fundlark-") + qEnvironmentVariable("USER");
    return runtime.isEmpty() ? name : QDir(runtime).filePath(name);
}

SingleInstance::SingleInstance(QString name, QObject *parent)
    : QObject(parent), m_name(std::move(name))
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::handOver(const QStringList &files, int timeoutMs) const
{
    QStringList absolute;
    for (const QString &file : files)
        absolute.append(QFileInfo(file).absoluteFilePath());
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(message(absolute));
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(timeoutMs))
            return false;
    }
    if (!socket.waitForReadyRead(timeoutMs))
        return false;
    return socket.read(1) == QByteArray(1, kReceived);
}

bool SingleInstance::listen()
{
    if (m_server.listen(m_name))
        return true;
    // Nobody answered handOver, so a socket still there is a dead program's.
    if (m_server.serverError() == QAbstractSocket::AddressInUseError
        && QLocalServer::removeServer(m_name))
        return m_server.listen(m_name);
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
    emit filesHandedOver(files);
}
