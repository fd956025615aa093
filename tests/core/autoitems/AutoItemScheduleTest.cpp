/*
 * Checks on which days a scheduled item falls due, for frequency codes 0 to 4 and for unknown
 * codes. Small builders lay out a ScheduledRecord by field position, AutoItemSchedule::read turns
 * it into a rule or refuses it with an error text, and fallsDue answers for one day. The FallsDue
 * suite runs tables of cases through that path; the other tests cover clock changes, records with
 * too few fields and start dates that name no day.
 */
#include "AutoItemTestSupport.h"

#include "core/autoitems/AutoItemSchedule.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <ctime>
#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A scheduled item of frequency code `code` with the given fields (position,
// text); every other field empty.
ScheduledRecord schedule(const QString &code, const QList<std::pair<int, QString>> &fields = {})
{
    // The caller's fields are written after the basic ones, so a position given twice keeps the
    // later text. Positions count from 1 but record.fields from 0: the code at position 9 is
    // fields[8].
    return scheduledItem(
        QList<std::pair<int, QString>> {{1, u"Expenses"_s}, {4, u"Rent"_s}, {9, code}} + fields);
}

// Code 0 reads seven flags at positions 10 to 16, Monday first. Days are numbered as in
// QDate::dayOfWeek, so weekdays({1, 3}) sets fields[9] and fields[11]; a number outside 1 to 7
// would miss the flags.
ScheduledRecord weekdays(std::initializer_list<int> trueDays)
{
    ScheduledRecord record = schedule(u"0"_s);
    for (int i = 0; i < 7; ++i)
        record.fields[9 + i] = u"false"_s;
    for (const int day : trueDays)
        record.fields[9 + day - 1] = u"true"_s;
    return record;
}

// startMonth counts from 0, so "2" is March. period is a code and not a number of months: the
// cases below pair "0" with every month, "2" with 3 months, "4" with 6 and "5" with 12.
ScheduledRecord everyMonths(const QString &startMonth, const QString &period, const QString &day)
{
    return schedule(u"1"_s, {{15, startMonth}, {16, period}, {17, day}});
}

// start is written day,month,year, as in "16,3,2008". It shares position 15 with the start month
// of code 1 and the Saturday flag of code 0, so the code decides how that text is read.
ScheduledRecord everyWeeks(const QString &start, const QString &weeks)
{
    return schedule(u"4"_s, {{15, start}, {16, weeks}});
}

struct DueCase
{
    const char *what;
    ScheduledRecord record;
    QDate day;
    bool due;
};

// googletest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// DueCase.
void PrintTo(const DueCase &c, std::ostream *out)
{
    *out << c.what << " on " << c.day.toString(Qt::ISODate).toStdString();
}

class FallsDue : public ::testing::TestWithParam<DueCase>
{
};

TEST_P(FallsDue, OnTheScheduledDaysOnly)
{
    const DueCase &c = GetParam();
    QString error;
    const auto rule = AutoItemSchedule::read(c.record, &error);
    ASSERT_TRUE(rule) << error.toStdString();
    EXPECT_EQ(rule->fallsDue(c.day), c.due);
}

// 7 January 2008 is a Monday. The last case puts "yes" in Monday's flag, and only the text "true"
// counts, so that Monday is not due.
INSTANTIATE_TEST_SUITE_P(
    WeekdayFlags, FallsDue,
    ::testing::Values(DueCase {"Mon+Wed", weekdays({1, 3}), QDate(2008, 1, 7), true},
                      DueCase {"Mon+Wed", weekdays({1, 3}), QDate(2008, 1, 8), false},
                      DueCase {"Mon+Wed", weekdays({1, 3}), QDate(2008, 1, 9), true},
                      DueCase {"Mon+Wed", weekdays({1, 3}), QDate(2008, 1, 13), false},
                      DueCase {"Sunday", weekdays({7}), QDate(2008, 1, 13), true},
                      DueCase {"Saturday", weekdays({6}), QDate(2008, 1, 12), true},
                      DueCase {"no flag", weekdays({}), QDate(2008, 1, 7), false},
                      DueCase {"flag not \"true\"",
                               schedule(u"0"_s, {{10, u"yes"_s}, {11, u"1"_s}}), QDate(2008, 1, 7),
                               false}));

// Months are matched by their distance from the start month, in either direction: May minus
// November is -6, a multiple of 6, so 1 May 2009 is due, while August at -3 is not. A day the
// month lacks is skipped and not moved to the month's end. Period texts are compared exactly, so
// "01" is not taken for 1.
INSTANTIATE_TEST_SUITE_P(
    MonthsFromStartMonth, FallsDue,
    ::testing::Values(
        // March, every 3 months, on the 15th: March, June, September, December.
        DueCase {"Mar/3/15", everyMonths(u"2"_s, u"2"_s, u"15"_s), QDate(2008, 3, 15), true},
        DueCase {"Mar/3/15", everyMonths(u"2"_s, u"2"_s, u"15"_s), QDate(2008, 6, 15), true},
        DueCase {"Mar/3/15", everyMonths(u"2"_s, u"2"_s, u"15"_s), QDate(2008, 9, 15), true},
        DueCase {"Mar/3/15", everyMonths(u"2"_s, u"2"_s, u"15"_s), QDate(2008, 12, 15), true},
        DueCase {"Mar/3/15", everyMonths(u"2"_s, u"2"_s, u"15"_s), QDate(2008, 4, 15), false},
        DueCase {"Mar/3/15", everyMonths(u"2"_s, u"2"_s, u"15"_s), QDate(2008, 1, 15), false},
        DueCase {"Mar/3/15", everyMonths(u"2"_s, u"2"_s, u"15"_s), QDate(2008, 3, 14), false},
        // November, every 6 months: May lies a period before the start month.
        DueCase {"Nov/6/1", everyMonths(u"10"_s, u"4"_s, u"1"_s), QDate(2009, 5, 1), true},
        DueCase {"Nov/6/1", everyMonths(u"10"_s, u"4"_s, u"1"_s), QDate(2009, 11, 1), true},
        DueCase {"Nov/6/1", everyMonths(u"10"_s, u"4"_s, u"1"_s), QDate(2009, 8, 1), false},
        DueCase {"Jan/12/5", everyMonths(u"0"_s, u"5"_s, u"5"_s), QDate(2010, 1, 5), true},
        DueCase {"Jan/12/5", everyMonths(u"0"_s, u"5"_s, u"5"_s), QDate(2010, 7, 5), false},
        // Period "0": every month, the start month not consulted.
        DueCase {"every/31", everyMonths(u"5"_s, u"0"_s, u"31"_s), QDate(2008, 1, 31), true},
        DueCase {"every/31", everyMonths(u"5"_s, u"0"_s, u"31"_s), QDate(2008, 4, 30), false},
        DueCase {"every/31", everyMonths(u"5"_s, u"0"_s, u"31"_s), QDate(2008, 2, 29), false},
        DueCase {"Jan/3/31", everyMonths(u"0"_s, u"2"_s, u"31"_s), QDate(2008, 4, 30), false},
        DueCase {"Jan/3/31", everyMonths(u"0"_s, u"2"_s, u"31"_s), QDate(2008, 7, 31), true},
        // A period outside the table: the start month only.
        DueCase {"Apr/\"7\"/9", everyMonths(u"3"_s, u"7"_s, u"9"_s), QDate(2008, 4, 9), true},
        DueCase {"Apr/\"7\"/9", everyMonths(u"3"_s, u"7"_s, u"9"_s), QDate(2008, 5, 9), false},
        DueCase {"Apr/\"01\"/9", everyMonths(u"3"_s, u"01"_s, u"9"_s), QDate(2008, 6, 9), false},
        DueCase {"Apr/\"01\"/9", everyMonths(u"3"_s, u"01"_s, u"9"_s), QDate(2009, 4, 9), true},
        DueCase {"no day", everyMonths(u"0"_s, u"0"_s, QString()), QDate(2008, 4, 1), false}));

INSTANTIATE_TEST_SUITE_P(
    DayOfEveryMonth, FallsDue,
    ::testing::Values(
        DueCase {"31st", schedule(u"2"_s, {{17, u"31"_s}}), QDate(2007, 1, 31), true},
        DueCase {"31st", schedule(u"2"_s, {{17, u"31"_s}}), QDate(2007, 4, 30), false},
        DueCase {"31st", schedule(u"2"_s, {{17, u"31"_s}}), QDate(2007, 2, 28), false},
        DueCase {"30th", schedule(u"2"_s, {{17, u"30"_s}}), QDate(2008, 2, 29), false},
        DueCase {"28th", schedule(u"2"_s, {{17, u"28"_s}}), QDate(2007, 2, 28), true},
        DueCase {"29th", schedule(u"2"_s, {{17, u"29"_s}}), QDate(2008, 2, 29), true},
        DueCase {"no day", schedule(u"2"_s), QDate(2008, 2, 1), false}));

INSTANTIATE_TEST_SUITE_P(
    LastDayOfEveryMonth, FallsDue,
    ::testing::Values(DueCase {"month end", schedule(u"3"_s), QDate(2007, 2, 28), true},
                      DueCase {"month end", schedule(u"3"_s), QDate(2007, 2, 27), false},
                      DueCase {"month end", schedule(u"3"_s), QDate(2008, 2, 28), false},
                      DueCase {"month end", schedule(u"3"_s), QDate(2008, 2, 29), true},
                      DueCase {"month end", schedule(u"3"_s), QDate(2008, 4, 30), true},
                      DueCase {"month end", schedule(u"3"_s), QDate(2008, 4, 29), false},
                      DueCase {"month end", schedule(u"3"_s), QDate(2008, 5, 31), true},
                      DueCase {"month end", schedule(u"3"_s), QDate(2008, 5, 30), false},
                      DueCase {"month end", schedule(u"3"_s), QDate(2008, 12, 31), true}));

// A day is due when its distance from the start is a whole multiple of the interval, before the
// start as well as after it. 18 December 2007 is 14 days before, 30 December 2008 is 364 days
// after, or 26 times 14.
INSTANTIATE_TEST_SUITE_P(
    EveryWeeksFromStartDate, FallsDue,
    ::testing::Values(
        // 1 January 2008 is a Tuesday.
        DueCase {"2 weeks", everyWeeks(u"1,1,2008"_s, u"2"_s), QDate(2008, 1, 1), true},
        DueCase {"2 weeks", everyWeeks(u"1,1,2008"_s, u"2"_s), QDate(2008, 1, 15), true},
        DueCase {"2 weeks", everyWeeks(u"1,1,2008"_s, u"2"_s), QDate(2008, 1, 29), true},
        DueCase {"2 weeks", everyWeeks(u"1,1,2008"_s, u"2"_s), QDate(2007, 12, 18), true},
        DueCase {"2 weeks", everyWeeks(u"1,1,2008"_s, u"2"_s), QDate(2008, 1, 8), false},
        DueCase {"2 weeks", everyWeeks(u"1,1,2008"_s, u"2"_s), QDate(2007, 12, 25), false},
        DueCase {"2 weeks", everyWeeks(u"1,1,2008"_s, u"2"_s), QDate(2008, 1, 16), false},
        DueCase {"2 weeks", everyWeeks(u"1,1,2008"_s, u"2"_s), QDate(2008, 12, 30), true},
        DueCase {"3 weeks", everyWeeks(u"1,1,2008"_s, u"3"_s), QDate(2008, 1, 22), true},
        DueCase {"3 weeks", everyWeeks(u"1,1,2008"_s, u"3"_s), QDate(2007, 12, 11), true},
        DueCase {"3 weeks", everyWeeks(u"1,1,2008"_s, u"3"_s), QDate(2008, 1, 15), false},
        // No interval: the start date only.
        DueCase {"no interval", everyWeeks(u"1,1,2008"_s, QString()), QDate(2008, 1, 1), true},
        DueCase {"no interval", everyWeeks(u"1,1,2008"_s, QString()), QDate(2008, 1, 15), false}));

// An unknown code is not refused: read still gives a rule, which is not due on the day tried. The
// other fields would expose a looser match: "01" taken as 1, or " 2" trimmed, would make the 1st
// of every month due.
INSTANTIATE_TEST_SUITE_P(
    UnknownCodes, FallsDue,
    ::testing::Values(
        DueCase {"code \"\"", schedule(QString(), {{17, u"1"_s}}), QDate(2008, 1, 1), false},
        DueCase {"code \"5\"", schedule(u"5"_s, {{17, u"1"_s}}), QDate(2008, 1, 1), false},
        DueCase {"code \"01\"", schedule(u"01"_s, {{16, u"0"_s}, {17, u"1"_s}}), QDate(2008, 1, 1),
                 false},
        DueCase {"code \" 2\"", schedule(u" 2"_s, {{17, u"1"_s}}), QDate(2008, 1, 1), false}));

// The process's local time zone for the life of the object.
class TimeZoneScope
{
public:
    explicit TimeZoneScope(const QByteArray &zone) : m_previous(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        // tzset makes the C library read TZ again, so it has to follow the change; otherwise local
        // times could still use the former zone.
        tzset();
    }
    ~TimeZoneScope()
    {
        qputenv("TZ", m_previous);
        tzset();
    }
    TimeZoneScope(const TimeZoneScope &) = delete;
    TimeZoneScope &operator=(const TimeZoneScope &) = delete;

private:
    QByteArray m_previous;
};

// Clocks in London change on 30 March and 26 October 2008: the days around
// them are 23 or 25 hours long, yet whole weeks apart.
TEST(FallsDueAcrossClockChange, EveryWeeksCountsCalendarDays)
{
    const TimeZoneScope london("Europe/London");
    // Midnight on 30 March is at UTC+0 and midnight on the 31st at UTC+1. Had the zone not taken
    // effect, the checks below could pass without crossing a clock change.
    ASSERT_NE(QDateTime(QDate(2008, 3, 30), QTime(0, 0)).offsetFromUtc(),
              QDateTime(QDate(2008, 3, 31), QTime(0, 0)).offsetFromUtc())
        << "no daylight-saving change in this time zone";

    const auto fortnightly = AutoItemSchedule::read(everyWeeks(u"16,3,2008"_s, u"2"_s));
    ASSERT_TRUE(fortnightly);
    // From 16 March to 13 April is 28 days but only 671 hours, as one hour is lost on 30 March.
    // Dividing by 24 and dropping the rest would give 27 days and miss the date.
    for (const QDate &day : {QDate(2008, 3, 30), QDate(2008, 4, 13), QDate(2008, 3, 2),
                             QDate(2008, 10, 26), QDate(2008, 11, 9), QDate(2007, 3, 18)})
        EXPECT_TRUE(fortnightly->fallsDue(day)) << day.toString(Qt::ISODate).toStdString();
    for (const QDate &day : {QDate(2008, 4, 6), QDate(2008, 3, 31), QDate(2008, 3, 29),
                             QDate(2008, 11, 2), QDate(2008, 10, 27)})
        EXPECT_FALSE(fortnightly->fallsDue(day)) << day.toString(Qt::ISODate).toStdString();

    const auto weekly = AutoItemSchedule::read(everyWeeks(u"25,10,2008"_s, u"1"_s));
    ASSERT_TRUE(weekly);
    EXPECT_TRUE(weekly->fallsDue(QDate(2008, 11, 1)));
    EXPECT_TRUE(weekly->fallsDue(QDate(2008, 10, 18)));
    EXPECT_FALSE(weekly->fallsDue(QDate(2008, 10, 26)));
}

TEST(ScheduleRecords, CutShortBeforeAFieldTheirCodeReadsAreRefused)
{
    for (const QString &code : {u"0"_s, u"1"_s, u"4"_s}) {
        ScheduledRecord record = everyMonths(u"0"_s, u"0"_s, u"1"_s);
        record.fields[8] = code;
        // Fourteen fields end just before position 15, where codes 1 and 4 keep their start and
        // code 0 its Saturday flag.
        record.fields.resize(14);
        QString error;
        EXPECT_FALSE(AutoItemSchedule::read(record, &error)) << code.toStdString();
        EXPECT_TRUE(error.contains(u"Rent"_s)) << error.toStdString();
    }
    // Day and month-end codes read nothing beyond what they have.
    ScheduledRecord monthEnd = schedule(u"3"_s);
    monthEnd.fields.resize(9);
    const auto rule = AutoItemSchedule::read(monthEnd);
    ASSERT_TRUE(rule);
    EXPECT_TRUE(rule->fallsDue(QDate(2008, 2, 29)));
    ScheduledRecord dayless = schedule(u"2"_s, {{17, u"1"_s}});
    // This drops position 17, and with it the day "1" that would have made 1 February due. The
    // record is still accepted, but its rule has no day to match.
    dayless.fields.resize(16);
    const auto never = AutoItemSchedule::read(dayless);
    ASSERT_TRUE(never);
    EXPECT_FALSE(never->fallsDue(QDate(2008, 2, 1)));
}

TEST(ScheduleRecords, StartDatesThatNameNoDayAreRefused)
{
    // 31 April, month 13 and 29 February 2007 have the right shape but are not in the calendar, so
    // finding three numbers is not enough.
    for (const QString &start :
         {u"31,4,2008"_s, u"1,13,2008"_s, u""_s, u"x,y,z"_s, u"29,2,2007"_s}) {
        QString error;
        EXPECT_FALSE(AutoItemSchedule::read(everyWeeks(start, u"2"_s), &error))
            << start.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_TRUE(AutoItemSchedule::read(everyWeeks(u"29,2,2008"_s, u"2"_s)));
}

} // namespace
