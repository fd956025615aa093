#pragma once

#include "core/yearsummary/FinancialYears.h"
#include "core/yearsummary/SummaryCell.h"

#include <QHash>
#include <QString>

#include <optional>

struct DocumentProperties;
struct EntryRecord;

// The yearly-summary moves of many entries added one after another (a
// fill-in of scheduled items), summed per cell in memory and written at the
// end in one transaction, each cell once, so the cost grows with the cells
// touched rather than with the entries. The year indexes are those of the
// financial years when each entry was added: a caller whose years come to
// start earlier recalculates the whole summary and clears the batch instead.
class SummaryCellBatch
{
public:
    SummaryCellBatch();
    ~SummaryCellBatch();
    SummaryCellBatch(const SummaryCellBatch &) = delete;
    SummaryCellBatch &operator=(const SummaryCellBatch &) = delete;

    // The moves of one entry of list (0 expenses, 1 income, other numbers
    // bank accounts) joined to the sums; a date outside the years moves
    // nothing.
    void add(const DocumentProperties &doc, const EntryRecord &entry, int list);
    void clear() { m_deltas.clear(); }
    bool isEmpty() const { return m_deltas.isEmpty(); }
    // Adds the sums to the working database's cells and forgets them.
    void write(DocumentProperties &doc);

private:
    struct Key
    {
        SummaryCell cell;
        int year = 0;
        int month = 0;
        friend bool operator==(const Key &, const Key &) = default;
        friend size_t qHash(const Key &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.cell, key.year, key.month);
        }
    };

    QHash<Key, qint64> m_deltas;
    // The span of the years last seen, read again when they change.
    QString m_years;
    int m_startMonth = 0;
    std::optional<FinancialYears::Span> m_span;
};
