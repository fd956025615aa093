/*
 * Turns fill-in stops into file lines and back, and keeps a list of them sorted by day. A line is
 * accepted only when its date and position can both be read.
 */
#include "core/document/FillInStop.h"

#include "core/document/BudgetDates.h"
#include "core/document/DocumentFileFormat.h"

#include <QStringList>

#include <algorithm>

QString FillInStop::fileLine() const
{
    return QStringLiteral("FILLIN_STOP,%1;%2;%3,%4")
        .arg(day.day())
        .arg(day.month())
        .arg(day.year())
        .arg(next);
}

std::optional<FillInStop> FillInStop::fromFileLine(QStringView line)
{
    const QStringList fields = DocumentFileFormat::splitFields(line, 3);
    if (fields.size() < 3)
        return std::nullopt;
    const QStringList date = fields.at(1).split(u';');
    bool dayRead = false, monthRead = false, yearRead = false, nextRead = false;
    const int d = date.value(0).toInt(&dayRead);
    const int m = date.value(1).toInt(&monthRead);
    const int y = date.value(2).toInt(&yearRead);
    const int next = fields.at(2).toInt(&nextRead);
    // A missing piece fails its toInt, so the size test is there for a date with too many pieces,
    // such as "15;4;2023;7".
    if (date.size() != 3 || !dayRead || !monthRead || !yearRead || !nextRead || next < 0)
        return std::nullopt;
    const QDate day(y, m, d);
    if (!BudgetDates::holds(day))
        return std::nullopt;
    return FillInStop {day, next};
}

void placeStop(FillInStops &stops, const FillInStop &stop)
{
    // The binary search needs stops already sorted by day; inserting where it lands keeps them so.
    const auto at =
        std::lower_bound(stops.begin(), stops.end(), stop,
                         [](const FillInStop &a, const FillInStop &b) { return a.day < b.day; });
    if (at != stops.end() && at->day == stop.day)
        *at = stop;
    else
        stops.insert(at, stop);
}
