#pragma once

#include <QString>
#include <QUrl>

// What the version check trusts. The version document is outside input: it is
// fetched only over HTTPS, its answer is read up to a size cap, its version
// text is shown only when it is short plain text, and its download address is
// opened only when it is an https address on the host the document came from.
class VersionCheckPolicy
{
public:
    static constexpr int kTimeoutMs = 30'000;
    static constexpr qint64 kMaxAnswerBytes = 64 * 1024;
    static constexpr qsizetype kMaxVersionTextLength = 32;

    // An https address with a host. Plain http only when allowLoopbackHttp is
    // set and the host is 127.0.0.1 or ::1 (a test's stand-in server).
    static bool mayFetch(const QUrl &address, bool allowLoopbackHttp);

    // An https address with a host equal to documentHost (letter case aside).
    static bool mayOpen(const QUrl &address, const QString &documentHost);

    // Printable characters only, none of them < > or & (which an alert could
    // take for mark-up), and no longer than kMaxVersionTextLength.
    static bool isPlainVersionText(const QString &text);
};
