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
