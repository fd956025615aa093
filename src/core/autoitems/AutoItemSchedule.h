#pragma once

#include "core/document/ScheduledRecord.h"

#include <QDate>
#include <QString>

#include <optional>

// When one scheduled item falls due: the schedule fields of its record (type
// 9 the frequency code, 10 to 17 its parameters; see ScheduledEntry),
// read once, then asked day by day.
//
//   "0" on every day whose weekday flag (10 Monday … 16 Sunday) is "true";
//   "1" on day 17 of every month a whole number of periods (16: "0" to "5",
//       1, 2, 3, 4, 6 or 12 months) away from start month 15 (0 = January),
//       before it as well as after; any other period code: the start month only;
//   "2" on day 17 of every month;
//   "3" on the last day of every month;
//   "4" every N (16) weeks from start date 15 ("day,month,year"), before it as
//       well as after; N = 0: the start date only.
// Days and months that do not exist are never moved: day 31 never falls in a
// 30-day month. Weeks are counted in calendar days, so a daylight-saving change
// between two days moves nothing. Any other frequency code never falls due.
class AutoItemSchedule
{
public:
    // nullopt, with the reason in *error, for a record its code cannot be read
    // from: one cut short before a field its code reads, or a code "4" start
    // date that names no calendar day. Such a record never falls due.
    static std::optional<AutoItemSchedule> read(const ScheduledRecord &record,
                                                QString *error = nullptr);

    bool fallsDue(const QDate &day) const;

private:
    enum class Kind { Never, Weekdays, EveryMonths, MonthDay, MonthEnd, EveryWeeks };

    Kind m_kind = Kind::Never;
    bool m_weekdays[7] = {}; // Monday first
    int m_day = 0; // day of the month
    int m_monthsApart = 0; // 0: no period, the start month only
    bool m_anyMonth = false; // period code "0": the start month is not consulted
    int m_startMonth = 0; // 1-12 (or beyond, as the record gives it)
    QDate m_startDate;
    int m_weeksApart = 0; // 0: the start date only
};
