#include "LocaleScope.h"

#include "core/base/DateTextReader.h"

#include <gtest/gtest.h>

namespace {

using DateTextReader::ParseDate_Fix;

struct ParseCase
{
    const char *text;
    QDate expected; // null: the text must be refused
};

void checkCases(const char *locale, std::initializer_list<ParseCase> cases)
{
    const LocaleScope scope {QLocale(QString::fromLatin1(locale))};
    // One reader takes every text in turn, as an import does.
    DateTextReader::DateReader reader;
    for (const ParseCase &c : cases) {
        SCOPED_TRACE(testing::Message() << locale << " [" << c.text << "]");
        const QDate before(1950, 6, 6);
        QDate date = before;
        const bool read = ParseDate_Fix(QString::fromUtf8(c.text), date);
        EXPECT_EQ(read, c.expected.isValid());
        EXPECT_EQ(date, c.expected.isValid() ? c.expected : before);
        QDate readerDate = before;
        EXPECT_EQ(reader.read(QString::fromUtf8(c.text), readerDate), read);
        EXPECT_EQ(readerDate, date);
    }
}

TEST(ParseDateFix, TwoDigitYearsFollowTheProgramsWindow)
{
    checkCases("en_US",
               {
                   {"3/15/07", QDate(2007, 3, 15)},
                   {"3/15/80", QDate(2080, 3, 15)},
                   {"3/15/81", QDate(1981, 3, 15)},
                   {"3/15/99", QDate(1999, 3, 15)},
                   {"3/15/00", QDate(2000, 3, 15)},
                   {"3/15/7", QDate(2007, 3, 15)},
                   {"3/15/2080", QDate(2080, 3, 15)},
                   // Only two-digit years are windowed: four digits stand as written.
                   {"3/15/2081", QDate(2081, 3, 15)},
                   {"3/15/2090", QDate(2090, 3, 15)},
                   {"3/15/1999", QDate(1999, 3, 15)},
                   {"3/15/1907", QDate(1907, 3, 15)},
                   {"3/15/0207", QDate(207, 3, 15)},
               });
}

TEST(ParseDateFix, TypedAndImportedFormsInTheUSLocale)
{
    checkCases("en_US",
               {
                   {"03/05/2024", QDate(2024, 3, 5)},
                   {" 3-5-24 ", QDate(2024, 3, 5)},
                   {"3.5.24", QDate(2024, 3, 5)},
                   {"3/ 5'24", QDate(2024, 3, 5)}, // QIF writes years after 1999 this way
                   {"2024-03-05", QDate(2024, 3, 5)}, // four-digit year first
                   {"2024/3/5", QDate(2024, 3, 5)},
                   {"20240305", QDate(2024, 3, 5)},
                   {"March 5, 2024", QDate(2024, 3, 5)},
                   {"Mar 5, 24", QDate(2024, 3, 5)},
                   {"5-Mar-2024", QDate(2024, 3, 5)},
                   {"05 MAR 2024", QDate(2024, 3, 5)},
                   {"Tuesday, March 5, 2024", QDate(2024, 3, 5)},
                   {"2/29/2024", QDate(2024, 2, 29)},
                   {"2/29/2023", QDate()},
                   {"13/5/2024", QDate()}, // no thirteenth month in this order
                   {"4/31/24", QDate()},
                   {"", QDate()},
                   {"   ", QDate()},
                   {"hello", QDate()},
                   {"3/5", QDate()},
                   {"3/5/24/1", QDate()},
                   {"3/5/24 extra", QDate()},
                   {"Mar Apr 5 2024", QDate()},
                   {"2024/2025/3", QDate()},
                   {"123/5/2024", QDate()},
                   {"3/5/20245", QDate()},
                   {"20241305", QDate()},
                   {"3/0/2024", QDate()},
                   {"3/5/0000", QDate()},
                   {"99999999999999999999", QDate()},
               });
}

TEST(ParseDateFix, DayFirstLocalesReadDayFirst)
{
    checkCases("de_DE",
               {
                   {"15.03.24", QDate(2024, 3, 15)},
                   {"5.3.2024", QDate(2024, 3, 5)},
                   {"05.03.81", QDate(1981, 3, 5)},
                   {"2024-03-05", QDate(2024, 3, 5)},
                   {"5. März 2024", QDate(2024, 3, 5)},
                   {"Dienstag, 5. März 2024", QDate(2024, 3, 5)},
                   {"5 Mar 2024", QDate(2024, 3, 5)}, // English month names are read everywhere
                   {"3/15/24", QDate()},
               });
    checkCases("en_GB",
               {
                   {"15/03/2024", QDate(2024, 3, 15)},
                   {"05/03/24", QDate(2024, 3, 5)},
               });
}

// English month names are read on every desktop, also where the desktop's
// language spells a weekday the same way ("mar." is Tuesday in French, "mar"
// Tuesday and March in Spanish); a weekday is never taken for a month.
TEST(ParseDateFix, MonthNamesThatAreAlsoWeekdaysNameTheirMonth)
{
    checkCases("fr_FR",
               {
                   {"03 Mar 2024", QDate(2024, 3, 3)},
                   {"Mar 5, 2024", QDate(2024, 3, 5)},
                   {"5 mars 2024", QDate(2024, 3, 5)},
                   {"mar. 5 mars 2024", QDate(2024, 3, 5)}, // Tuesday, 5 March
                   {"mar. 05/03/2024", QDate(2024, 3, 5)}, // Tuesday before a date of numbers
                   {"mardi 5 mars 2024", QDate(2024, 3, 5)},
                   {"Tue 05 Mar 2024", QDate(2024, 3, 5)},
                   {"mar. 5 2024", QDate(2024, 3, 5)},
                   {"lun. 5 2024", QDate()}, // a weekday alone names no month
                   {"5 mars avr. 2024", QDate()},
               });
    checkCases("es_ES",
               {
                   {"5 mar 2024", QDate(2024, 3, 5)},
                   {"mar 5/3/2024", QDate(2024, 3, 5)},
               });
    for (const char *locale : {"en_US", "en_GB", "de_DE"})
        checkCases(locale,
                   {{"03 Mar 2024", QDate(2024, 3, 3)}, {"Mon 3 Mar 2024", QDate(2024, 3, 3)}});
}

TEST(ParseDateFix, YearFirstLocalesReadYearFirst)
{
    checkCases("ko_KR",
               {
                   {"24. 3. 15.", QDate(2024, 3, 15)},
                   {"81. 3. 15.", QDate(1981, 3, 15)},
                   {"15.03.2024", QDate()}, // a trailing year leaves month before day: no month 15
               });
    checkCases("sv_SE",
               {
                   {"2024-03-15", QDate(2024, 3, 15)},
                   {"24-03-15", QDate(2024, 3, 15)},
               });
}

// Whatever a locale writes as a short date must read back as the same date,
// for every year the two-digit window covers.
TEST(ParseDateFix, ShortDatesOfManyLocalesReadBack)
{
    const char *const locales[] = {"en_US", "de_DE", "fr_FR", "de_CH", "en_GB", "ja_JP",
                                   "hu_HU", "ko_KR", "bg_BG", "ar_EG", "sv_SE", "zh_CN",
                                   "ru_RU", "nl_NL", "fa_IR", "hi_IN", "en_IN", "pl_PL"};
    const QDate dates[] = {QDate(1981, 1, 1),  QDate(1999, 12, 31), QDate(2000, 2, 29),
                           QDate(2007, 3, 15), QDate(2024, 11, 5),  QDate(2080, 12, 31)};
    for (const char *name : locales) {
        const QLocale locale(QString::fromLatin1(name));
        const LocaleScope scope {locale};
        for (const QDate &expected : dates) {
            for (const QLocale::FormatType format : {QLocale::ShortFormat, QLocale::LongFormat}) {
                const QString text = locale.toString(expected, format);
                SCOPED_TRACE(testing::Message() << name << " [" << text.toStdString() << "]");
                QDate date;
                EXPECT_TRUE(ParseDate_Fix(text, date));
                EXPECT_EQ(date, expected);
            }
        }
    }
}

} // namespace
