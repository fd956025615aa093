#pragma once

#include "core/about/VersionCheckPolicy.h"
#include "core/about/VersionNumber.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// The start-up check for a newer version. Run fetches the version document
// asynchronously on the event loop (no thread), gives up after the time-out,
// and when the document names a newer version (VersionOffer) asks the user
// whether to download it, from the event loop once no command is under way
// (OperationGate); OK opens the download address in the user's browser.
// Any failure ends silently. Emits Finished once, whatever the outcome.
class CheckVersion final : public QObject
{
    Q_OBJECT

public:
    struct Settings
    {
        QUrl documentUrl; // empty: no check is made
        VersionNumber running = VersionNumber::Running();
        int timeoutMs = VersionCheckPolicy::kTimeoutMs;
        bool allowLoopbackHttp = false; // a test's stand-in server only
        std::function<void(const QUrl &)> openAddress; // empty: the user's browser
    };

    // The build's settings: the version document address FUNDLARK_VERSION_URL.
    static Settings buildSettings();

    explicit CheckVersion(Settings settings, QObject *parent = nullptr);
    ~CheckVersion() override;

    // Starts the check once; later calls do nothing.
    void Run();

    // Start-up: when the preference allows it, makes one check with the build's
    // settings, runs it and lets it delete itself when finished.
    static CheckVersion *startIfAllowed(bool checkVersionOnStartup, QObject *parent = nullptr);

signals:
    void Finished();

private:
    void readAvailable();
    void replyFinished();
    void conclude(const QString &answer);

    Settings m_settings;
    QNetworkAccessManager *m_network = nullptr;
    QNetworkReply *m_reply = nullptr;
    QTimer m_timeout;
    QByteArray m_answer;
    bool m_started = false;
    bool m_tooLong = false;
};
