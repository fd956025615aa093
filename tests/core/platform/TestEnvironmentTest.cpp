#include "TestFiles.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QTimeZone>

#include <gtest/gtest.h>

// Results that depend on the locale or the time zone must not depend on the
// machine the tests run on.
TEST(TestEnvironment, LocaleAndTimeZoneArePinned)
{
    EXPECT_EQ(QLocale::system().name(), QStringLiteral("en_US"));
    EXPECT_EQ(QLocale().name(), QStringLiteral("en_US"));
    EXPECT_EQ(QDateTime::currentDateTime().offsetFromUtc(), 0);
}

TEST(TestEnvironment, FixtureFolderIsFound)
{
    EXPECT_TRUE(QFileInfo(TestFiles::dataPath(QString())).isDir());
}

// This file includes no printer header itself: the build puts the shared one
// ahead of every test source.
TEST(TestEnvironment, QtValuesPrintReadably)
{
    EXPECT_EQ(testing::PrintToString(QStringLiteral("Café, 3")), "\"Café, 3\"");
    EXPECT_EQ(testing::PrintToString(QStringList {QStringLiteral("a"), QStringLiteral("b")}),
              "{\"a\", \"b\"}");
    EXPECT_EQ(testing::PrintToString(QDate(2024, 2, 29)), "QDate(2024-02-29)");
    EXPECT_EQ(testing::PrintToString(QByteArray("A,b c")), "QByteArray(\"A,b c\")");
    EXPECT_EQ(testing::PrintToString(QList<QDate> {QDate(2000, 1, 2)}), "{ QDate(2000-01-02) }");
}
