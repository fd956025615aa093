/*
 * Stateless checks for the version check: whether an address may be fetched, whether one may be
 * opened, and whether a version text may be shown.
 */
#include "core/about/VersionCheckPolicy.h"

namespace {

bool isLoopbackHost(const QString &host)
{
    return host == QLatin1StringView("127.0.0.1") || host == QLatin1StringView("::1");
}

} // namespace

bool VersionCheckPolicy::mayFetch(const QUrl &address, bool allowLoopbackHttp)
{
    if (!address.isValid() || address.host().isEmpty())
        return false;
    const QString scheme = address.scheme();
    if (scheme == QLatin1StringView("https"))
        return true;
    return allowLoopbackHttp && scheme == QLatin1StringView("http")
        && isLoopbackHost(address.host());
}

bool VersionCheckPolicy::mayOpen(const QUrl &address, const QString &documentHost)
{
    return address.isValid() && address.scheme() == QLatin1StringView("https")
        && !address.host().isEmpty()
        && address.host().compare(documentHost, Qt::CaseInsensitive) == 0;
}

bool VersionCheckPolicy::isPlainVersionText(const QString &text)
{
    if (text.isEmpty() || text.size() > kMaxVersionTextLength)
        return false;
    for (const QChar c : text) {
        // Line breaks and tabs are not printable, so they are refused here as well.
        if (!c.isPrint() || c == u'<' || c == u'>' || c == u'&')
            return false;
    }
    return true;
}
