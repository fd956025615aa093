#pragma once

#include "core/document/SummaryParts.h"

#include <QString>

#include <array>

struct EntryRecord;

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
