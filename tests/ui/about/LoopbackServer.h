#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTimer>
#include <QUrl>

// A stand-in for the maker's web server: plain HTTP on 127.0.0.1, a port of
// the system's choosing, one canned response to every request (or none at all,
// to let a client time out). It serves at most kMaxConnections connections and
// stops listening by itself after kLifetimeMs, so a test can never leave it
// running.
class LoopbackServer final : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxConnections = 4;
    static constexpr int kLifetimeMs = 20'000;

    // An empty response means: read the request and never answer.
    explicit LoopbackServer(QByteArray response);

    static QByteArray httpResponse(int status, const QByteArray &body);

    QUrl url(const QString &path = QStringLiteral("/plimb_software/Fundlark.xml")) const;
    const QList<QByteArray> &requests() const { return m_requests; }

private:
    void accept();

    QTcpServer m_server;
    QTimer m_lifetime;
    QByteArray m_response;
    QList<QByteArray> m_requests;
    int m_connections = 0;
};
