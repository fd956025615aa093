#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

// Files for tests: fixtures under tests/data and scratch folders that vanish
// with the test.
namespace TestFiles {

// Absolute path of a fixture under tests/data.
QString dataPath(const QString &relative);
QByteArray readAll(const QString &path);
// Writes bytes to a file, creating folders on the way; fails the test on error.
void write(const QString &path, const QByteArray &bytes);
// The same, then the file's modification time set to modified: a rewrite
// that can keep the time the file had.
void write(const QString &path, const QByteArray &bytes, const QDateTime &modified);
// A document of the current version (document/v1_8/input.fdl) with its salary
// income item named as given, so the bytes keep their size or grow.
QByteArray currentDocument(const char *salaryItem = "November");
// Where a test keeps the pictures it takes: the folder named by
// FUNDLARK_SCREENSHOTS (made when missing), else the given scratch folder.
QString screenshotPath(const QString &scratchFolder, const QString &name);
// Bytes for files that are not what they claim: random bytes, the same for
// the same seed, and a text in UTF-16 (little-endian, with its byte-order mark).
QByteArray noise(unsigned seed, int size);
QByteArray utf16WithMark(const QString &text);
// A text of ordinary words (an item of a receipt, over and over), at least
// size characters long.
QString words(qsizetype size);

} // namespace TestFiles

class TempFolder
{
public:
    TempFolder();
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};
