#pragma once

#include <QString>

#include <array>

struct EntryRecord;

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

// The rule by which one entry moves summary cells: which cells, by how much
// (in ten-thousandths, the amounts added; a removal moves them negated), in
// this order: category row, payment row, the grand total lines, the group's
// total lines. By list (0 expenses, 1 income, anything else bank accounts):
//   expenses  Total Expenses + amount, Total Taxes + tax, Total Balance - amount
//   income    Total Income + amount, Total Balance + amount
//   bank      Total Bank Accounts + amount
// so the tax of income and bank entries is never summed, and a bank entry
// moves no payment row and no balance.
struct SummaryMove
{
    enum class Row { Category, Payment, GrandTotal, GroupTotal };
    Row row = Row::Category;
    int totalLine = -1; // TotalLabels index, for the two total rows
    qint64 delta = 0;
};

class SummaryMoves
{
public:
    SummaryMoves(const EntryRecord &entry, int list, SummaryParts parts, bool add = true);

    const SummaryMove *begin() const { return m_moves.data(); }
    const SummaryMove *end() const { return m_moves.data() + m_count; }
    int size() const { return m_count; }

    // The category type of a list: "Expenses", "Income" or "Accounts".
    static QString listType(int list);

private:
    void push(SummaryMove::Row row, int totalLine, qint64 delta);

    std::array<SummaryMove, 8> m_moves {};
    int m_count = 0;
};
