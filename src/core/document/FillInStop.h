#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// Where a fill-in was stopped in its confirm window: on `day` the scheduled
// items before position `next` were answered (confirmed or declined), those
// from `next` on are still to be offered. The next fill-in that reaches `day`
// (or any fill-in whose range ends on or after it, when `day` lies before the
// range) offers them, so a stop loses no due item and enters none twice.
//
// A document keeps them by day in its file, one FILLIN_STOP line each
// ("FILLIN_STOP,15;4;2023,1"); a file without such lines has none.
struct FillInStop
{
    QDate day;
    int next = 0;

    QString fileLine() const;
    // nullopt for a line holding no calendar day or no position.
    static std::optional<FillInStop> fromFileLine(QStringView line);

    friend bool operator==(const FillInStop &, const FillInStop &) = default;
};

using FillInStops = QList<FillInStop>;

// Puts stop among stops (by day, one a day): a stop of a day already there
// takes its place.
void placeStop(FillInStops &stops, const FillInStop &stop);
