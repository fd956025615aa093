#pragma once

#include "core/yearsummary/SummaryCell.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QStringView>

#include <array>
#include <deque>
#include <vector>

struct EntryRecord;

// A whole yearly summary held in memory while it is rebuilt: one row for
// every category row and total line of Category_List and every payment of
// Payment_List (the rows that have zero cells), each with twelve months for
// every financial year, summed in fixed point. Filled entry by entry, then
// written over the YrSum table at once.
class SummaryGrid
{
public:
    // Reads the rows from the working database; years financial years.
    SummaryGrid(const QSqlDatabase &db, int years);

    // Adds every move of one entry at that year index and month position
    // (1-12); moves to rows the database does not have are skipped.
    void add(const EntryRecord &entry, int list, int year, int month);

    // Replaces every cell of YrSum by this grid, in one transaction. Throws
    // std::runtime_error when the database refuses.
    void write(const QSqlDatabase &db) const;

private:
    // What decides an entry's rows; entries of one shape share them, so the
    // rows are looked up once per shape, not once per entry. The key views the
    // names of the first entry of its shape, kept alive by m_shapeNames, so a
    // lookup copies and allocates nothing.
    struct Shape
    {
        QStringView group;
        QStringView category;
        QStringView payment;
        int list = 0;
        bool bank = false;
        friend bool operator==(const Shape &, const Shape &) = default;
        friend size_t qHash(const Shape &shape, size_t seed = 0)
        {
            return qHashMulti(seed, shape.group, shape.category, shape.payment, shape.list,
                              shape.bank);
        }
    };
    using Rows = std::array<int, 8>; // by move, -1 for none

    const Rows &rowsOf(const EntryRecord &entry, int list, const SummaryMoves &moves, bool bank);

    int m_years = 0;
    QList<SummaryCell> m_rows;
    QHash<SummaryCell, int> m_index;
    QHash<Shape, Rows> m_shapes;
    std::deque<std::array<QString, 3>> m_shapeNames;
    std::vector<qint64> m_cells; // [row][year][month]
};
