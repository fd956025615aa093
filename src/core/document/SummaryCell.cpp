/*
 * Names the summary row that a move changes, choosing by the kind of row: category and payment
 * rows take the entry's own names, and total rows take the label of the move's total line.
 */
#include "core/document/SummaryCell.h"

#include "core/document/EntryRecord.h"
#include "core/document/TotalLabels.h"

SummaryCell SummaryCell::of(const EntryRecord &entry, int list, const SummaryMove &move)
{
    const QString totals = QStringLiteral("Totals");
    switch (move.row) {
    case SummaryMove::Row::Category:
        return {entry.group, entry.category, SummaryMoves::listType(list)};
    case SummaryMove::Row::Payment:
        return {QStringLiteral("Payment"), entry.payment, QStringLiteral("Payment")};
    case SummaryMove::Row::GrandTotal:
        return {TotalLabels::totalsGroup(), TotalLabels::shownLabel(move.totalLine), totals};
    case SummaryMove::Row::GroupTotal:
        // A group total is named after the switch, like a grand total but under the entry's own
        // group.
        break;
    }
    return {entry.group, TotalLabels::shownLabel(move.totalLine), totals};
}
