#pragma once

#include "core/document/SummaryMoves.h"

#include <QHashFunctions>
#include <QString>

// The key of a yearly-summary row (without year and month): the group
// ("Totals" for the grand totals, "Payment" for payment rows), the category,
// payment or total label, and the type ("Expenses", "Income", "Accounts",
// "Totals", "Payment").
struct SummaryCell
{
    QString group;
    QString category;
    QString type;

    // The row that one move of an entry of list changes. Total rows are
    // named by the total label in the user's language, as the working
    // database holds them.
    static SummaryCell of(const EntryRecord &entry, int list, const SummaryMove &move);

    friend bool operator==(const SummaryCell &, const SummaryCell &) = default;
};

inline size_t qHash(const SummaryCell &cell, size_t seed = 0)
{
    return qHashMulti(seed, cell.group, cell.category, cell.type);
}
