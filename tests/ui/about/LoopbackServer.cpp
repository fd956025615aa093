/*
 * Answers a test's HTTP requests with one fixed response. accept() takes over each new socket,
 * whose handler gathers bytes until the header is complete, records the request and replies. All
 * of it runs on signals, so the event loop must turn while a client is talking to it.
 */
#include "LoopbackServer.h"

#include <QTcpSocket>

#include <gtest/gtest.h>

LoopbackServer::LoopbackServer(QByteArray response) : m_response(std::move(response))
{
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        ADD_FAILURE() << "cannot listen on 127.0.0.1: " << m_server.errorString().toStdString();
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackServer::accept);
    m_lifetime.setSingleShot(true);
    connect(&m_lifetime, &QTimer::timeout, &m_server, &QTcpServer::close);
    m_lifetime.start(kLifetimeMs);
}

QByteArray LoopbackServer::httpResponse(int status, const QByteArray &body)
{
    const QByteArray reason = status == 200 ? "OK" : "Not Found";
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason
        + "\r\nContent-Type: application/xml\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nConnection: close\r\n\r\n" + body;
}

QUrl LoopbackServer::url(const QString &path) const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_server.serverPort());
    url.setPath(path);
    return url;
}

void LoopbackServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        // The fourth connection ends the listening, but it is still served itself.
        if (++m_connections >= kMaxConnections)
            m_server.close();
        // A request may arrive in pieces; each socket has its own buffer, kept alive by the
        // handler that captures it.
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
            *request += socket->readAll();
            if (!request->contains("\r\n\r\n"))
                return;
            // Recorded before the response is looked at, so requests() also lists those left
            // unanswered.
            m_requests.append(*request);
            if (m_response.isEmpty())
                return;
            socket->write(m_response);
            // Closes only after the written bytes have gone out.
            socket->disconnectFromHost();
        });
    }
}
