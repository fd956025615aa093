#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The Windows-1252 character set older banking programs read and write: the
// importer's fallback when a file is not UTF-8, and the set an exported OFX
// file declares (CHARSET:1252). Older versions of this program wrote their
// documents and preferences in it too.
namespace Windows1252 {

// Every byte gives a character; the five bytes the code page leaves unassigned
// keep their Latin-1 (control) meaning.
QString decode(QByteArrayView bytes);
// UTF-8 when the bytes are valid UTF-8, else Windows-1252: text that declares
// no character set, read so that no byte is lost.
QString decodeUnlessUtf8(QByteArrayView bytes);
// Each stretch of valid UTF-8 as UTF-8 and only the bytes outside one as
// Windows-1252: one stray byte in a UTF-8 text changes no other character.
// A byte-order mark is kept as a character.
QString decodeMixed(QByteArrayView bytes);

// Whether the bytes hold a character written in UTF-8 (a well-formed sequence
// of two bytes or more): a sign that text is UTF-8, which text written in
// Windows-1252 gives almost never.
bool holdsUtf8Character(QByteArrayView bytes);

// One byte per character; a character the code page cannot hold becomes "?".
QByteArray encode(const QString &text);

} // namespace Windows1252
