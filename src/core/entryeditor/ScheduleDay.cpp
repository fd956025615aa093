/*
 * Reads, limits and steps the day-of-month text; each function goes through valueOf except the key
 * filter.
 */
#include "core/entryeditor/ScheduleDay.h"

#include "core/document/NumberText.h"

namespace ScheduleDay {

int valueOf(const QString &text)
{
    return NumberText::toWhole(text);
}

QString clamped(const QString &text)
{
    QString day = text;
    if (valueOf(day) > 31)
        day = QStringLiteral("31");
    if (valueOf(day) < 1)
        day = QStringLiteral("1");
    return day;
}

QString increased(const QString &text)
{
    // An empty text reads as 0, so a step on gives "1"; "31" gives 32 and wraps to "1".
    const int next = valueOf(text) + 1;
    return next > 31 ? QStringLiteral("1") : QString::number(next);
}

QString decreased(const QString &text)
{
    const int previous = valueOf(text) - 1;
    return previous < 1 ? QStringLiteral("31") : QString::number(previous);
}

bool acceptsCharacter(const QString &key)
{
    // Just one character from 0 to 9 passes; digits of other scripts do not.
    return key.size() == 1 && key.at(0) >= u'0' && key.at(0) <= u'9';
}

} // namespace ScheduleDay
