/*
 * Fetches one document under a time and a size limit and turns it into an optional question to the
 * user. Run starts the request, readAvailable gathers bytes as they arrive, and replyFinished,
 * reached after an abort too, passes the text to conclude, or an empty string on failure. m_reply
 * is set only while a request is under way; the time-out, readAvailable and the destructor test
 * it.
 */
#include "ui/about/CheckVersion.h"

#include "core/BuildConfig.h"
#include "core/about/VersionOffer.h"
#include "core/platform/OperationGate.h"

#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

CheckVersion::Settings CheckVersion::buildSettings()
{
    Settings settings;
    // Strict parsing leaves a malformed address invalid instead of repairing it.
    settings.documentUrl = QUrl(QStringLiteral(FUNDLARK_VERSION_URL), QUrl::StrictMode);
    return settings;
}

CheckVersion::CheckVersion(Settings settings, QObject *parent)
    : QObject(parent), m_settings(std::move(settings))
{
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        if (m_reply)
            m_reply->abort();
    });
}

CheckVersion::~CheckVersion()
{
    if (m_reply) {
        // Disconnected first, because abort emits finished and would otherwise call replyFinished
        // during destruction.
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void CheckVersion::Run()
{
    if (m_started)
        return;
    m_started = true;

    const QUrl &address = m_settings.documentUrl;
    // A refused address is concluded through a queued call, so a caller can still connect to
    // Finished after Run returns.
    if (!VersionCheckPolicy::mayFetch(address, m_settings.allowLoopbackHttp)) {
        // No address configured, or one that is not to be trusted: no check.
        QMetaObject::invokeMethod(
            this, [this] { conclude(QString()); }, Qt::QueuedConnection);
        return;
    }

    m_network = new QNetworkAccessManager(this);
    if (address.scheme() == QLatin1StringView("http")) // loopback only, by the policy
        m_network->setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &CheckVersion::readAvailable);
    connect(m_reply, &QNetworkReply::finished, this, &CheckVersion::replyFinished);
    m_timeout.start(m_settings.timeoutMs);
}

void CheckVersion::readAvailable()
{
    if (!m_reply || m_tooLong)
        return;
    // Asks for at most one byte beyond the limit: with 10 bytes of room left it reads up to 11,
    // and that extra byte proves the answer too long.
    m_answer += m_reply->read(VersionCheckPolicy::kMaxAnswerBytes + 1 - m_answer.size());
    if (m_answer.size() > VersionCheckPolicy::kMaxAnswerBytes) {
        // Set before abort, which can run replyFinished at once; that must already see the flag.
        m_tooLong = true;
        m_reply->abort();
    }
}

void CheckVersion::replyFinished()
{
    m_timeout.stop();
    QNetworkReply *reply = std::exchange(m_reply, nullptr);
    if (!m_tooLong && reply->error() == QNetworkReply::NoError) {
        // Takes in what arrived after the last readyRead, under the same limit.
        m_answer += reply->read(VersionCheckPolicy::kMaxAnswerBytes + 1 - m_answer.size());
        m_tooLong = m_answer.size() > VersionCheckPolicy::kMaxAnswerBytes;
    }
    const bool usable = !m_tooLong && reply->error() == QNetworkReply::NoError;
    const QString answer = usable ? QString::fromUtf8(m_answer) : QString();
    m_answer.clear();
    reply->deleteLater();
    // The alert runs its own event loop: leave the network code's signal
    // first, and ask only once no command or operation is under way.
    OperationGate::whenFree(this, [this, answer] { conclude(answer); });
}

void CheckVersion::conclude(const QString &answer)
{
    const std::optional<VersionOffer> offer =
        VersionOffer::fromAnswer(answer, m_settings.running, m_settings.documentUrl.host());
    if (offer && offer->Ask()) {
        if (m_settings.openAddress)
            m_settings.openAddress(offer->downloadAddress);
        else
            QDesktopServices::openUrl(offer->downloadAddress);
    }
    emit Finished();
}

CheckVersion *CheckVersion::startIfAllowed(bool checkVersionOnStartup, QObject *parent)
{
    if (!checkVersionOnStartup)
        return nullptr;
    auto *check = new CheckVersion(buildSettings(), parent);
    // Deletion is deferred because Finished is emitted from within conclude; the returned pointer
    // must not be used once the check has finished.
    connect(check, &CheckVersion::Finished, check, &QObject::deleteLater);
    check->Run();
    return check;
}
