/*
 * Collects how entries move the yearly summary and writes the result to the database in one go.
 * add places an entry in its financial year and month and sums its moves under cell, year and
 * month; write applies the sums and empties the batch.
 */
#include "core/yearsummary/SummaryCellBatch.h"

#include "core/document/DocumentProperties.h"
#include "core/document/FLK_Query.h"
#include "core/document/SqlSavepoint.h"
#include "core/yearsummary/FinancialYears.h"

SummaryCellBatch::SummaryCellBatch() = default;
SummaryCellBatch::~SummaryCellBatch() = default;

void SummaryCellBatch::add(const DocumentProperties &doc, const EntryRecord &entry, int list)
{
    const int startMonth = doc.MonthNumLookup.value(1, 1);
    // The span depends on both the year list and the start month, so a change of either rebuilds
    // it.
    if (!m_span || m_years != doc.FinYearList || m_startMonth != startMonth) {
        m_years = doc.FinYearList;
        m_startMonth = startMonth;
        m_span.emplace(m_years, startMonth);
    }
    const auto [year, month] = m_span->place(entry.date);
    if (year < 0)
        return;
    for (const SummaryMove &move : SummaryMoves(entry, list, SummaryParts()))
        m_deltas[Key {SummaryCell::of(entry, list, move), year, month}] += move.delta;
}

void SummaryCellBatch::write(DocumentProperties &doc)
{
    if (doc.db && !m_deltas.isEmpty()) {
        SqlSavepoint savepoint(doc.db->database());
        for (auto it = m_deltas.cbegin(); it != m_deltas.cend(); ++it) {
            // Moves of +500 and -500 in one cell cancel to 0 and need no update.
            if (it.value() != 0)
                FLK_Query::addToYrSumRow(*doc.db, it.key().cell.group, it.key().cell.category,
                                         it.key().cell.type, it.key().year, it.key().month,
                                         it.value());
        }
    }
    m_deltas.clear();
}
