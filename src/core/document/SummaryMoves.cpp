/*
 * Turns one entry into a short list of signed cell changes. The constructor does all the work: it
 * fixes the sign first, then calls push() for each part that is switched on, and callers
 * afterwards just walk the result.
 */
#include "core/document/SummaryMoves.h"

#include "core/document/EntryRecord.h"
#include "core/document/ListKind.h"

namespace {

// TotalLabels positions.
constexpr int kExpenses = 0;
constexpr int kIncome = 1;
constexpr int kBankAccounts = 2;
constexpr int kTaxes = 3;
constexpr int kBalance = 4;

} // namespace

SummaryMoves::SummaryMoves(const EntryRecord &entry, int list, SummaryParts parts, bool add)
{
    const qint64 sign = add ? 1 : -1;
    const qint64 amount = sign * entry.amount.value();
    const qint64 tax = sign * entry.tax.value();
    if (parts.categoryRow)
        push(SummaryMove::Row::Category, -1, amount);
    if (parts.paymentRow && entry.tag.compare(u"BANK", Qt::CaseInsensitive) != 0)
        push(SummaryMove::Row::Payment, -1, amount);
    for (const auto row : {SummaryMove::Row::GrandTotal, SummaryMove::Row::GroupTotal}) {
        if (!(row == SummaryMove::Row::GrandTotal ? parts.grandTotals : parts.groupTotals))
            continue;
        if (list == 0) {
            push(row, kExpenses, amount);
            push(row, kTaxes, tax);
            // The sign is already in amount, so removing an expense of 500 moves its expense line
            // by -500 and its balance by +500.
            push(row, kBalance, -amount);
        } else if (list == 1) {
            push(row, kIncome, amount);
            push(row, kBalance, amount);
        } else {
            push(row, kBankAccounts, amount);
        }
    }
}

QString SummaryMoves::listType(int list)
{
    return ListKinds::categoryType(list);
}

void SummaryMoves::push(SummaryMove::Row row, int totalLine, qint64 delta)
{
    // No bound is checked: an expense with all parts on makes the most moves, 2 + 2 * 3 = 8,
    // exactly the array's size.
    m_moves[m_count++] = SummaryMove {row, totalLine, delta};
}
