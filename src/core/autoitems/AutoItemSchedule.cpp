/*
 * Turns one scheduled record into a small value object that can be asked, day by day, whether the
 * item falls due. The read step picks a kind from the code in field 9, refuses a record too short
 * for that kind, and parses just the fields the kind needs. The day test then works from those
 * members alone and never goes back to the record.
 */
#include "core/autoitems/AutoItemSchedule.h"

#include "core/base/CommonHelpers.h"
#include "core/document/NumberText.h"

namespace {

// Months of period codes "0" to "5"; any other text has none.
int monthsOfPeriod(const QString &code)
{
    static const int months[] = {1, 2, 3, 4, 6, 12};
    for (int i = 0; i < 6; ++i) {
        // The text must match exactly, so "01" counts as no period.
        if (code == QString::number(i))
            return months[i];
    }
    return 0;
}

// Whether steps apart lies a whole number of intervals from 0; an interval of
// 0 divides nothing, so only 0 itself does.
bool isMultiple(qint64 steps, qint64 interval)
{
    // Testing for 0 first avoids a division by zero. Steps may be negative: -4 % 2 is 0, so days
    // and months before the start match too.
    return interval == 0 ? steps == 0 : steps % interval == 0;
}

} // namespace

std::optional<AutoItemSchedule> AutoItemSchedule::read(const ScheduledRecord &record,
                                                       QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error != nullptr)
            *error = why;
        return std::nullopt;
    };
    const QString code = record.field(9);
    // The last position each code reads; a record cut short before it cannot
    // be read. Code "2" reads a missing day as empty (never due).
    int lastRead = 0;
    if (code == u"0")
        lastRead = 16;
    else if (code == u"1")
        lastRead = 17;
    else if (code == u"4")
        lastRead = 16;
    // Positions count from 1: a record of 16 fields is long enough for code "4" but not for code
    // "1".
    if (record.fields.size() < lastRead)
        return fail(QStringLiteral("The scheduled item \"%1\" ends after field %2; its schedule "
                                   "needs fields up to %3.")
                        .arg(record.field(4))
                        .arg(record.fields.size())
                        .arg(lastRead));

    AutoItemSchedule schedule;
    if (code == u"0") {
        schedule.m_kind = Kind::Weekdays;
        for (int i = 0; i < 7; ++i)
            schedule.m_weekdays[i] = CommonHelpers::StrBool(record.field(10 + i));
    } else if (code == u"1") {
        schedule.m_kind = Kind::EveryMonths;
        schedule.m_day = NumberText::toWhole(record.field(17));
        schedule.m_anyMonth = record.field(16) == u"0";
        schedule.m_monthsApart = monthsOfPeriod(record.field(16));
        // The record counts months from 0, QDate from 1.
        schedule.m_startMonth = NumberText::toWhole(record.field(15)) + 1;
    } else if (code == u"2") {
        schedule.m_kind = Kind::MonthDay;
        schedule.m_day = NumberText::toWhole(record.field(17));
    } else if (code == u"3") {
        schedule.m_kind = Kind::MonthEnd;
    } else if (code == u"4") {
        schedule.m_kind = Kind::EveryWeeks;
        const QStringList parts = record.field(15).split(u',');
        schedule.m_startDate = CommonHelpers::ConvertToDate(NumberText::toWhole(parts.value(0)),
                                                            NumberText::toWhole(parts.value(1)),
                                                            NumberText::toWhole(parts.value(2)));
        // QDate::daysTo gives 0 when either date is invalid, so a bad start date let through here
        // would make every day fall due.
        if (!schedule.m_startDate.isValid())
            return fail(QStringLiteral("The scheduled item \"%1\" starts on \"%2\", which is no "
                                       "calendar day.")
                            .arg(record.field(4), record.field(15)));
        schedule.m_weeksApart = NumberText::toWhole(record.field(16));
    }
    return schedule;
}

bool AutoItemSchedule::fallsDue(const QDate &day) const
{
    // An invalid date has weekday, day and month length 0, which would index before the weekday
    // flags and pass as a month end.
    if (!day.isValid())
        return false;
    switch (m_kind) {
    case Kind::Weekdays:
        return m_weekdays[day.dayOfWeek() - 1];
    case Kind::EveryMonths:
        if (day.day() != m_day)
            return false;
        // The year can be ignored because each period divides 12. With start month 11 and period
        // 3, February gives 2 - 11 = -9, a multiple of 3, so it is due.
        return m_anyMonth || isMultiple(day.month() - m_startMonth, m_monthsApart);
    case Kind::MonthDay:
        return day.day() == m_day;
    case Kind::MonthEnd:
        return day.day() == day.daysInMonth();
    case Kind::EveryWeeks: {
        // For a day 14 days before the start this is -14, or -2 weeks, which is due when the
        // interval is 2.
        const qint64 days = m_startDate.daysTo(day);
        return days % 7 == 0 && isMultiple(days / 7, m_weeksApart);
    }
    case Kind::Never:
        break;
    }
    return false;
}
