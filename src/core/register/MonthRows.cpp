/*
 * Ties grid rows to list entries through an ascending list of indexes, which fill and follow
 * replace and sourceOf searches. That order must hold, as both lookups are binary searches.
 */
#include "core/register/MonthRows.h"

#include "core/controls/GridModel.h"
#include "core/controls/GridRow.h"

#include <algorithm>
#include <utility>

void MonthRows::fill(GridModel &grid, QList<qsizetype> indexes)
{
    m_indexes = std::move(indexes);
    QList<GridRow> rows(m_indexes.size());
    for (qsizetype k = 0; k < m_indexes.size(); ++k) {
        rows[k].tag = m_indexes.at(k);
        rows[k].pending = true;
    }
    grid.setRows(std::move(rows));
}

bool MonthRows::follow(GridModel &grid, QList<qsizetype> indexes)
{
    if (indexes.size() != m_indexes.size())
        return false;
    if (indexes == m_indexes)
        return true;
    // The old indexes are kept for the lookup while m_indexes already holds the new ones: from {4,
    // 7, 9} to {5, 8, 10}, tag 7 is found at place 1 and becomes 8. Unknown tags stay unchanged.
    const QList<qsizetype> before = std::exchange(m_indexes, std::move(indexes));
    // The month's k-th entry in list order stays its k-th: a tag moves with
    // its entry's place.
    grid.retagRows([&](qint64 tag) {
        const auto at = std::lower_bound(before.cbegin(), before.cend(), tag);
        return at != before.cend() && *at == tag ? qint64(m_indexes.at(at - before.cbegin())) : tag;
    });
    return true;
}

std::optional<MonthRows::Source> MonthRows::sourceOf(qint64 tag) const
{
    const auto at = std::lower_bound(m_indexes.cbegin(), m_indexes.cend(), tag);
    if (at == m_indexes.cend() || *at != tag)
        return std::nullopt;
    // With {4, 7, 9}, tag 7 gives index 7 and previous 4, while tag 4 has no previous.
    Source source {*at, std::nullopt};
    if (at != m_indexes.cbegin())
        source.previous = *(at - 1);
    return source;
}
