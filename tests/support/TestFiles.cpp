/*
 * Helpers that locate fixtures, read and write files and make up contents for tests. Failures are
 * recorded through GoogleTest inside the helpers, so callers get no error code; a helper that
 * returns a value still returns after a failure.
 */
#include "TestFiles.h"

#include <random>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace TestFiles {

QString dataPath(const QString &relative)
{
    return QDir(QStringLiteral(FUNDLARK_TEST_DATA_DIR)).filePath(relative);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // EXPECT and not ASSERT, because ASSERT needs a void function.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "cannot read " << path.toStdString();
    return file.readAll();
}

void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void write(const QString &path, const QByteArray &bytes, const QDateTime &modified)
{
    write(path, bytes);
    // Opened without Truncate, so the bytes just written stay. The time is set last, as a later
    // write would change it again.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime))
        << path.toStdString();
}

QByteArray currentDocument(const char *salaryItem)
{
    QByteArray bytes = readAll(dataPath(QStringLiteral("document/v1_8/input.fdl")));
    return bytes.replace("Salary,November,", QByteArray("Salary,") + salaryItem + ',');
}

QString screenshotPath(const QString &scratchFolder, const QString &name)
{
    QString folder = qEnvironmentVariable("FUNDLARK_SCREENSHOTS");
    if (folder.isEmpty())
        folder = scratchFolder;
    EXPECT_TRUE(QDir().mkpath(folder)) << folder.toStdString();
    return QDir(folder).filePath(name);
}

QByteArray noise(unsigned seed, int size)
{
    std::mt19937 random(seed);
    QByteArray bytes(size, '\0');
    // The standard fixes the output of mt19937 but not that of the distribution, so equal bytes
    // for a seed hold within one standard library.
    for (char &b : bytes)
        b = char(std::uniform_int_distribution<int>(0, 255)(random));
    return bytes;
}

QByteArray utf16WithMark(const QString &text)
{
    QByteArray bytes("\xFF\xFE");
    for (const QChar c : text) {
        // Low byte first: U+20AC becomes AC 20.
        bytes += char(c.unicode() & 0xFF);
        bytes += char(c.unicode() >> 8);
    }
    return bytes;
}

QString words(qsizetype size)
{
    QString text;
    // Whole phrases of 33 characters are added, so words(40) returns 66.
    while (text.size() < size)
        text += QStringLiteral("fuel receipt for the drive north ");
    return text;
}

} // namespace TestFiles

TempFolder::TempFolder()
{
    EXPECT_TRUE(m_dir.isValid()) << m_dir.errorString().toStdString();
}
