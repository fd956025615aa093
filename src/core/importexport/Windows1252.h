#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The Windows-1252 character set older banking programs read and write: the
// importer's fallback when a file is not UTF-8, and the set an exported OFX
// file declares (CHARSET:1252).
namespace Windows1252 {

// Every byte gives a character; the five bytes the code page leaves unassigned
// keep their Latin-1 (control) meaning.
QString decode(QByteArrayView bytes);

// One byte per character; a character the code page cannot hold becomes "?".
QByteArray encode(const QString &text);

} // namespace Windows1252
