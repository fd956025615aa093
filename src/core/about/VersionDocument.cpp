/*
 * Picks the version text and the download address out of a property-list style answer by searching
 * for tags, without an XML parser. Parse asks GetSection for the text after each key, then strips
 * the opening tags left in front of the value. A missing key gives an empty string.
 */
#include "core/about/VersionDocument.h"

namespace {

QString withoutFirst(QString text, QLatin1StringView what)
{
    const qsizetype at = text.indexOf(what);
    if (at >= 0)
        text.remove(at, what.size());
    return text;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

} // namespace

QString VersionDocument::trimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

QString VersionDocument::GetSection(const QString &startTag, const QString &text,
                                    const QString &endTag)
{
    // An empty tag would match at position 0, so it is turned away first.
    if (startTag.isEmpty())
        return {};
    const qsizetype start = text.indexOf(startTag);
    if (start < 0)
        return {};
    const qsizetype from = start + startTag.size();
    const qsizetype nextStart = text.indexOf(startTag, from);
    // Stopping at the next start tag keeps a later section's end tag from being used. Without an
    // end tag the section runs to this limit.
    QString section = text.mid(from, nextStart < 0 ? -1 : nextStart - from);
    if (!endTag.isEmpty()) {
        const qsizetype end = section.indexOf(endTag);
        if (end >= 0)
            section.truncate(end);
    }
    return trimBlanks(section);
}

VersionDocument VersionDocument::Parse(const QString &answer)
{
    const QString endTag = QStringLiteral("</string>");
    VersionDocument document;
    document.versionText =
        withoutFirst(GetSection(QStringLiteral("<key>productVersion</key>"), answer, endTag),
                     QLatin1StringView("<string>"));
    // Trimmed again because removing the array tag can leave the line break that stood between it
    // and the string tag.
    document.downloadAddress = trimBlanks(withoutFirst(
        withoutFirst(GetSection(QStringLiteral("<key>productDownloadURL</key>"), answer, endTag),
                     QLatin1StringView("<array>")),
        QLatin1StringView("<string>")));
    return document;
}
