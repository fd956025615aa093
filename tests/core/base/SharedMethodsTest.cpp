/*
 * Checks the date, boolean and font helpers of CommonHelpers, mostly by running tables of inputs
 * against expected results. The helpers are called as plain functions with nothing set up first,
 * so the tests do not depend on each other's order. The font tests take their expected values from
 * the desktop's general font instead of fixed names, so they hold on machines with different
 * fonts.
 */
#include "core/base/CommonHelpers.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

namespace {

struct DateCase
{
    int day, month, year;
    QDate expected; // null: no calendar date
};

TEST(SharedMethods, ConvertToDateGivesTheDateOrNoDate)
{
    const DateCase cases[] = {
        {29, 2, 2008, QDate(2008, 2, 29)},
        {29, 2, 2007, QDate()},
        {31, 4, 2008, QDate()},
        {30, 4, 2008, QDate(2008, 4, 30)},
        {1, 13, 2008, QDate()},
        {0, 5, 2008, QDate()},
        {1, 0, 2008, QDate()},
        {1, 1, 0, QDate()},
        // The old date type's epoch day is an ordinary date here.
        {1, 1, 1904, QDate(1904, 1, 1)},
        {29, 2, 2000, QDate(2000, 2, 29)},
        {29, 2, 1900, QDate()},
    };
    for (const DateCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << "." << c.month << "." << c.year);
        const QDate result = CommonHelpers::ConvertToDate(c.day, c.month, c.year);
        // Validity is compared first, since a null expected date stands for input that is no
        // calendar date. The dates themselves are compared only where one is expected.
        EXPECT_EQ(result.isValid(), c.expected.isValid());
        if (c.expected.isValid()) {
            EXPECT_EQ(result, c.expected);
        }
    }
}

TEST(SharedMethods, FindLastDayCountsDownToAValidDay)
{
    const struct
    {
        int day, month, year, expected;
    } cases[] = {
        {31, 2, 2008, 29},  {31, 2, 2007, 28}, {31, 4, 2008, 30}, {31, 1, 2008, 31},
        {31, 12, 1999, 31}, {31, 13, 2008, 0}, {31, 0, 2008, 0},  {0, 5, 2008, 0},
        {15, 2, 2007, 15},  {-3, 5, 2008, 0},
    };
    // 31 February 2008 expects 29, the first day at or below 31 which that month has. Month 13 has
    // no valid day at all, so the expected result there is 0, as it is for a day that starts at 0
    // or below.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << "." << c.month << "." << c.year);
        EXPECT_EQ(CommonHelpers::FindLastDay(c.day, c.month, c.year), c.expected);
    }
}

TEST(SharedMethods, BooleansAsText)
{
    EXPECT_EQ(CommonHelpers::BoolStr(true), QStringLiteral("true"));
    EXPECT_EQ(CommonHelpers::BoolStr(false), QStringLiteral("false"));
    const struct
    {
        const char *text;
        bool expected;
    } cases[] = {{"true", true},   {"TRUE", true},   {"True", true}, {"false", false},
                 {"yes", false},   {"1", false},     {"", false},    {" true", false},
                 {"true ", false}, {"truely", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CommonHelpers::StrBool(QString::fromUtf8(c.text)), c.expected);
    }
    // BoolStr and StrBool have to undo each other, whatever words they settle on.
    for (const bool value : {true, false})
        EXPECT_EQ(CommonHelpers::StrBool(CommonHelpers::BoolStr(value)), value);
}

TEST(SharedMethods, SystemFontIsTheDesktopGeneralFont)
{
    const QFont general = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    EXPECT_FALSE(CommonHelpers::GetSystemFontName().isEmpty());
    EXPECT_EQ(CommonHelpers::GetSystemFontName(), general.family());
    EXPECT_GT(CommonHelpers::GetSystemFontSize(), 0);
    // A QFont sized in pixels reports a point size of -1, so the two sizes are compared only where
    // the desktop gives one in points.
    if (general.pointSize() > 0) {
        EXPECT_EQ(CommonHelpers::GetSystemFontSize(), general.pointSize());
    }
}

TEST(SharedMethods, FontNumbersUseTheirLowSixteenBits)
{
    EXPECT_EQ(CommonHelpers::GetFontNameFromID(0), CommonHelpers::GetSystemFontName());
    // 0x10000 is 65536, whose low sixteen bits are all zero, so it has to give the same name as 0.
    EXPECT_EQ(CommonHelpers::GetFontNameFromID(0x10000), CommonHelpers::GetSystemFontName());
    EXPECT_TRUE(CommonHelpers::GetFontNameFromID(21).isEmpty());
    EXPECT_TRUE(CommonHelpers::GetFontNameFromID(-1).isEmpty());
}

} // namespace
