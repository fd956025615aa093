#pragma once

#include "core/document/ListKind.h"

#include <QString>
#include <QStringList>

#include <optional>

// Where the user was in a document: the register's month and list and the
// yearly summary's group, mode and year. The document file keeps it as the
// CURRENTREC line; fromFields and toFields convert at that boundary only.
struct CurrentPosition
{
    int month = 0; // 1 to 12
    int year = 0; // calendar year of the register month
    ListKind list = ListKind::Expenses;
    int summaryGroup = 0; // index of the yearly summary's group
    int summaryMode = 0;
    std::optional<QString> summaryYear; // the summary's year label; older files have none

    // The line's fields after its key: month, year, an unused field, list,
    // summary group, summary mode and, when present, summary year. Missing or
    // unreadable numbers read as 0; an unknown list number as expenses.
    static CurrentPosition fromFields(const QStringList &fields);
    QStringList toFields() const;

    friend bool operator==(const CurrentPosition &, const CurrentPosition &) = default;
};
