#pragma once

#include "core/document/ListKind.h"

#include <QFlags>
#include <QList>
#include <QStringList>

#include <optional>

// What one document operation changed, so a window refreshes only that. The
// parts say which kinds of state changed; list, months and names narrow them
// down where the operation knows (empty: all of that part).
struct DocumentChange
{
    enum Part {
        Entries = 0x01, // entries of list
        ScheduledItems = 0x02,
        Names = 0x04, // groups, categories, payments
        YearlySummary = 0x08,
        Layout = 0x10, // widths, sorted columns, fitted rows, view state
        Reports = 0x20, // graph tab and reports
        Settings = 0x40, // tax rate, status choices
        // The financial years or the month they start in, and with them the
        // rows and choices of the year and month popups (YearPopups).
        FinancialYears = 0x80,
        Everything = 0xff,
    };
    Q_DECLARE_FLAGS(Parts, Part)

    // A month of a list (calendar year and month) or of the yearly summary
    // (financial-year position and month).
    struct Month
    {
        int year = 0;
        int month = 0;
        friend bool operator==(const Month &, const Month &) = default;
    };

    Parts parts;
    std::optional<ListKind> list;
    QList<Month> months;
    QStringList names;

    // The whole document is new: a set-up or a load.
    static DocumentChange everything() { return {Everything, std::nullopt, {}, {}}; }

    friend bool operator==(const DocumentChange &, const DocumentChange &) = default;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DocumentChange::Parts)
