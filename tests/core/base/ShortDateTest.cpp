#include "LocaleScope.h"

#include "core/base/DateTextReader.h"
#include "core/base/ShortDate.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

struct Shown
{
    const char *locale;
    QDate date;
    const char *text;
};

// The short form where two digits read back as the year itself, four digits
// elsewhere; either way the text reads back as the date, in every locale.
TEST(ShortDate, ShowsTheCenturyWhereTwoDigitsWouldNameAnother)
{
    const Shown cases[] = {
        {"en_US", QDate(1900, 1, 1), "1/1/1900"},     {"en_US", QDate(1975, 6, 30), "6/30/1975"},
        {"en_US", QDate(1980, 12, 31), "12/31/1980"}, {"en_US", QDate(1981, 1, 1), "1/1/81"},
        {"en_US", QDate(2024, 3, 5), "3/5/24"},       {"en_US", QDate(2080, 12, 31), "12/31/80"},
        {"en_US", QDate(2081, 1, 1), "1/1/2081"},     {"en_US", QDate(2090, 1, 15), "1/15/2090"},
        {"en_US", QDate(2199, 12, 31), "12/31/2199"}, {"en_US", QDate(2200, 1, 1), "1/1/2200"},
        {"de_DE", QDate(1900, 1, 1), "01.01.1900"},   {"de_DE", QDate(1999, 12, 31), "31.12.99"},
        {"de_DE", QDate(2199, 12, 31), "31.12.2199"}, {"en_GB", QDate(1900, 1, 1), "01/01/1900"},
        {"en_GB", QDate(2024, 3, 5), "05/03/2024"},
    };
    for (const Shown &c : cases) {
        const LocaleScope scope {QLocale(QString::fromLatin1(c.locale))};
        SCOPED_TRACE(testing::Message() << c.locale << " " << c.text);
        EXPECT_EQ(ShortDate::of(c.date), QString::fromLatin1(c.text));
        EXPECT_EQ(ShortDate(QLocale()).text(c.date), QString::fromLatin1(c.text));
        QDate read;
        ASSERT_TRUE(DateTextReader::ParseDate_Fix(ShortDate::of(c.date), read));
        EXPECT_EQ(read, c.date);
    }
}

// No two days of the years a budget holds, and the first refused one, share
// a text.
TEST(ShortDate, NoTextStandsForTwoDays)
{
    for (const char *name : {"en_US", "de_DE"}) {
        const ShortDate writer {QLocale(QString::fromLatin1(name))};
        for (const int year : {1900, 1980, 1981, 1999, 2000, 2080, 2081, 2199, 2200}) {
            for (const int shift : {-100, 100}) {
                const QDate day(year, 2, 3);
                EXPECT_NE(writer.text(day), writer.text(day.addYears(shift)))
                    << name << " " << year << " " << shift;
            }
        }
    }
}

TEST(ShortDate, WidensEveryYearFieldOutsideQuotes)
{
    EXPECT_EQ(ShortDate::fourDigitFormat(u"M/d/yy"_s), u"M/d/yyyy"_s);
    EXPECT_EQ(ShortDate::fourDigitFormat(u"dd.MM.yyyy"_s), u"dd.MM.yyyy"_s);
    EXPECT_EQ(ShortDate::fourDigitFormat(u"y-M-d"_s), u"yyyy-M-d"_s);
    EXPECT_EQ(ShortDate::fourDigitFormat(u"d 'y' yy"_s), u"d 'y' yyyy"_s);
    // A format given is kept where two digits read back, widened elsewhere.
    const ShortDate given {QLocale(QLocale::English, QLocale::UnitedStates), u"d-M-yy"_s};
    EXPECT_EQ(given.text(QDate(2024, 3, 5)), u"5-3-24"_s);
    EXPECT_EQ(given.text(QDate(1924, 3, 5)), u"5-3-1924"_s);
}

} // namespace
