/*
 * Checks the sentence that a scheduled entry builds to describe its own schedule. Each case is
 * written as a small Schedule holding only the values that matter, which item() copies into an
 * otherwise blank entry before CreateDetails is called on it. The cases cover the five frequency
 * codes, schedules that lack a needed value, day ordinals, the start date filled in on demand, and
 * translated words. CreateDetails can change the entry as well as return text, so some tests look
 * at the entry afterwards.
 */
#include "DocumentTestSupport.h"
#include "SettledDay.h"

#include "core/base/ShortDate.h"
#include "core/document/ScheduledEntry.h"

namespace {

// An aggregate with a default for each member, so a case names only what it sets. Designated
// initializers must follow the order of declaration, so moving a member here can stop the cases
// from compiling.
struct Schedule
{
    int code = 0;
    // An initializer_list only refers to its elements and does not own them. item() reads them
    // during the call and keeps no reference.
    std::initializer_list<int> weekdays = {}; // 0 Monday … 6 Sunday
    // Its meaning depends on the code. For code 1 it counts from 0: 0 is every month, 2 every 3
    // months, 5 a year. For code 4 it is the number of weeks itself.
    int period = 0;
    int day = 0;
    // Counts from 0 for January, so 3 gives April.
    int startMonth = 0;
    const char *group = "";
    const char *category = "";
    QDate start = {};
};

ScheduledEntry item(const Schedule &s)
{
    // Eighteen empty texts are the fewest this constructor accepts for an item without the "#AUTO"
    // tag; the schedule is then set directly on the members.
    ScheduledEntry entry {QStringList(18)};
    entry.FrequencyIndex = s.code;
    // Pointers to the seven flags in the order of the weekday numbers, so 0 reaches Monday and 6
    // Sunday. The index is not checked, so a case must stay within 0 to 6.
    bool *const days[] = {&entry.Monday, &entry.Tuesday,  &entry.Wednesday, &entry.Thursday,
                          &entry.Friday, &entry.Saturday, &entry.Sunday};
    for (const int d : s.weekdays)
        *days[d] = true;
    entry.Period = s.period;
    entry.DayField = s.day;
    entry.StartMonthIndex = s.startMonth;
    entry.TotalFwdGroup = QString::fromUtf8(s.group);
    entry.TotalFwdCategory = QString::fromUtf8(s.category);
    entry.StartDate = s.start;
    return entry;
}

// Some values are left out of the sentence: a period of one month names no start month, a yearly
// one names its month after "of", and code 3 ignores the day, even -4. For the Totals group,
// matched without regard to case, only the category is shown; other groups appear as "Household -
// Food".
TEST(ScheduleDescription, TheWorkedExamples)
{
    const struct
    {
        Schedule schedule;
        const char *expected;
    } cases[] = {
        {{.code = 0, .weekdays = {0, 2, 4}}, "Every Mon, Wed, Fri"},
        {{.code = 0, .weekdays = {0, 1, 2, 3, 4, 5, 6}}, "Every Mon, Tue, Wed, Thu, Fri, Sat, Sun"},
        {{.code = 0, .weekdays = {6}}, "Every Sun"},
        {{.code = 1, .period = 0, .day = 1}, "Every Month on the 1st"},
        {{.code = 1, .period = 2, .day = 22, .startMonth = 3},
         "Every 3 Months on the 22nd starting in April"},
        {{.code = 1, .period = 4, .day = 13, .startMonth = 0},
         "Every 6 Months on the 13th starting in January"},
        {{.code = 1, .period = 5, .day = 31, .startMonth = 11},
         "Every Year on the 31st of December"},
        {{.code = 1, .period = 7, .day = 2, .startMonth = 1},
         "Every 8 Months on the 2nd starting in February"},
        {{.code = 2, .day = 28, .group = "Totals", .category = "Total Expenses"},
         "Total Carried Forward each month on the 28th (Total Expenses)"},
        {{.code = 2, .day = 3, .group = "Household", .category = "Food"},
         "Total Carried Forward each month on the 3rd (Household - Food)"},
        {{.code = 3, .group = "Totals", .category = "Total Balance"},
         "Total Carried Fwd at end of month (Total Balance)"},
        {{.code = 3, .day = -4, .group = "TOTALS", .category = "Total Balance"},
         "Total Carried Fwd at end of month (Total Balance)"},
        {{.code = 4, .period = 2, .start = QDate(2010, 3, 15)},
         "Every 2 weeks starting on 3/15/10"},
        {{.code = 4, .period = 4, .start = QDate(2010, 3, 15)},
         "Every 4 weeks starting on 3/15/10"},
        // Two digits would read back as 2075 and 1999.
        {{.code = 4, .period = 2, .start = QDate(1975, 6, 30)},
         "Every 2 weeks starting on 6/30/1975"},
        {{.code = 4, .period = 3, .start = QDate(2199, 12, 31)},
         "Every 3 weeks starting on 12/31/2199"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(item(c.schedule).CreateDetails(), QString::fromUtf8(c.expected));
    }
}

// Each case lacks something its code needs, or has a code outside 0 to 4. A start date does not
// rescue a period of 1 week: code 4 describes 2, 3 and 4 weeks but not 1.
TEST(ScheduleDescription, AnIncompleteScheduleHasNoDescription)
{
    const Schedule incomplete[] = {
        {.code = 0},
        {.code = 1, .period = 0, .day = 0},
        {.code = 1, .period = 2, .day = -1},
        {.code = 1, .period = -1, .day = 5}, // no period row chosen yet
        {.code = 2, .day = 0, .group = "Totals", .category = "Total Expenses"},
        {.code = 2, .day = 5, .group = "", .category = "Food"},
        {.code = 3, .group = "Home", .category = ""},
        {.code = 4, .period = 1, .start = QDate(2010, 1, 1)},
        {.code = 4, .period = 0},
        {.code = 5, .period = 2, .day = 3},
        {.code = -1},
    };
    for (const Schedule &s : incomplete)
        EXPECT_TRUE(item(s).CreateDetails().isEmpty()) << "code " << s.code;
}

// The suffix is not worked out from the last digit alone: 11, 12 and 13 take "th", and so do 32
// and 101, which lie beyond any month.
TEST(ScheduleDescription, OrdinalsDependOnTheDayAlone)
{
    const struct
    {
        int day;
        const char *ordinal;
    } cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"},
                 {12, "12th"}, {13, "13th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"},
                 {24, "24th"}, {30, "30th"}, {31, "31st"}, {32, "32th"}, {101, "101th"}};
    for (const auto &c : cases) {
        EXPECT_EQ(item({.code = 1, .period = 0, .day = c.day}).CreateDetails(),
                  u"Every Month on the "_qs + QString::fromLatin1(c.ordinal));
    }
}

TEST(ScheduleDescription, AnItemWithoutStartDateStartsTodayAndKeepsIt)
{
    const QDate today = settledToday();
    ScheduledEntry weeks = item({.code = 4, .period = 3});
    // This call must come before the check of StartDate, because it is what writes today's date
    // into the entry.
    const QString text = weeks.CreateDetails();
    EXPECT_EQ(weeks.StartDate, today);
    EXPECT_EQ(text, u"Every 3 weeks starting on "_qs + ShortDate::of(today));
    // The date is filled in for a weekly schedule as well, although its sentence never mentions
    // one.
    ScheduledEntry weekly = item({.code = 0, .weekdays = {1}});
    weekly.CreateDetails();
    EXPECT_EQ(weekly.StartDate, today);
}

TEST(ScheduleDescription, OtherLanguagesChangeTheWordsButNotDigitsOrSuffixes)
{
    LocaleScope german {QLocale(QLocale::German, QLocale::Germany)};
    ScopedTranslation texts {{"App_Locales.kLabelEvery", u"Alle"_qs},
                             {"App_Locales.kLabelMonths", u"Monate"_qs},
                             {"App_Locales.kLabelOnThe", u"am"_qs},
                             {"App_Locales.kLabelStartingIn", u"ab"_qs},
                             {"App_Locales.kLabelTotals", u"Summen"_qs},
                             {"App_Locales.kPopupMenuFrequency4", u"Übertrag am Monatsende"_qs}};
    // "22nd" keeps its English suffix between the German words, and the month name comes from the
    // locale; April is spelled alike in both languages.
    EXPECT_EQ(item({.code = 1, .period = 2, .day = 22, .startMonth = 3}).CreateDetails(),
              u"Alle 3 Monate am 22nd ab April"_qs);
    // QLocale numbers the days 1 for Monday to 7 for Sunday, so weekdays 0 and 6 become 1 and 7.
    // The short names are asked of the locale because their spelling belongs to Qt's data.
    EXPECT_EQ(item({.code = 0, .weekdays = {0, 6}}).CreateDetails(),
              u"Alle "_qs + QLocale().dayName(1, QLocale::ShortFormat) + u", "_qs
                  + QLocale().dayName(7, QLocale::ShortFormat));
    // The editor holds the shown group label, a stored record the fixed name:
    // both are the Totals group.
    for (const char *group : {"Summen", "Totals"}) {
        EXPECT_EQ(item({.code = 3, .group = group, .category = "Total Income"}).CreateDetails(),
                  u"Übertrag am Monatsende (Total Income)"_qs)
            << group;
    }
}

} // namespace
