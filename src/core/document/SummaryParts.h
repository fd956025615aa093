#pragma once

// Which parts of the yearly summary an entry moves. A full recalculation and
// every single-entry change move all four; the merges of groups, categories
// and payments choose.
struct SummaryParts
{
    bool categoryRow = true; // the entry's category in its group
    bool paymentRow = true; // its payment (never for a bank-account entry)
    bool grandTotals = true; // the total lines of the group "Totals"
    bool groupTotals = true; // the total lines of the entry's own group
};
