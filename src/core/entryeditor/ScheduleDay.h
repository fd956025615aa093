#pragma once

#include <QString>

// The day-of-month field of a schedule: always a day from 1 to 31, whatever
// the month (the end-of-month kind has no day at all).
namespace ScheduleDay {

// The day a text holds: the whole number it begins with, 0 when none.
int valueOf(const QString &text);
// What the field holds after a change: above 31 gives "31", then below 1 "1"
// (an empty text, "0", "abc"); any other text stays as it is.
QString clamped(const QString &text);
// One day on or back, wrapping from 31 to 1 and from 1 to 31.
QString increased(const QString &text);
QString decreased(const QString &text);
// Whether the field takes a typed key: digits and editing keys (given as
// their Qt key codes elsewhere) only.
bool acceptsCharacter(const QString &key);

} // namespace ScheduleDay
