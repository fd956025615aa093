#pragma once

#include <QDate>
#include <QString>

// Small date, font and Boolean helpers that nearly every part of the program
// calls. They keep no state.
namespace CommonHelpers {

// The calendar date day.month.year, or a null QDate when the three numbers make
// no calendar date (31 April, 29 February of a common year, month 13, year 0).
QDate ConvertToDate(int day, int month, int year);

// The highest day from `day` down to 1 that is a valid date in that month and
// year; 0 if none. With day 31 this is the length of the month.
int FindLastDay(int day, int month, int year);

// The desktop's general (system) font. Needs a QGuiApplication.
QString GetSystemFontName();
int GetSystemFontSize();
// Family name for a classic font family number (low 16 bits, signed): 0 is the
// system font, 1 the application font; numbers with no meaning here give "".
QString GetFontNameFromID(int fontID);

// "true" / "false"; StrBool is true only for "true" in any letter case.
QString BoolStr(bool value);
bool StrBool(const QString &text);

// Debug hook for progress notes; writes nothing.
void WriteToConsole(const QString &text);

} // namespace CommonHelpers
