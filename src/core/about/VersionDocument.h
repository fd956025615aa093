#pragma once

#include <QString>

// The version document the maker's server publishes: a property list read as
// text, of which only two entries count, each located by its key and ended by
// the first </string> after it. Everything else in the document is ignored.
//   <key>productVersion</key> <string>2.1.0</string>
//   <key>productDownloadURL</key> <array> <string>https://…</string> …
class VersionDocument
{
public:
    // The text after the first start tag (and before a second one, if any),
    // cut before the first end tag, with spaces, tabs and line ends removed
    // from both ends. Empty when the start tag does not occur; everything after
    // the start tag when the end tag does not.
    static QString GetSection(const QString &startTag, const QString &text, const QString &endTag);

    // Spaces, tabs and line ends only; other white space stays.
    static QString trimBlanks(const QString &text);

    static VersionDocument Parse(const QString &answer);

    // As read: the first <string> removed, not trimmed again.
    QString versionText;
    // As read: the first <array>, then the first <string> removed, then trimmed.
    QString downloadAddress;
};
