#pragma once

#include <QList>

#include <optional>

class GridModel;

// The entries of the month a register grid shows, by their indexes in the
// list, in list order, and the tags of the grid's rows that name them.
//
// Contract: a row's tag and its texts name the same entry. A fill tags each
// row with the index of its entry, and a pending row is written from the
// entry its tag names (sourceOf). When a change elsewhere in the list moves
// the month's entries without changing them, follow() gives every row, written
// or pending, its entry's new index, so the commands that act through a tag
// and the texts written later still name the entry the row shows.
class MonthRows
{
public:
    // Where a row is written from: its entry's index, and that of the entry
    // before it in the month's list order (nullopt for the month's first).
    struct Source
    {
        qsizetype index = 0;
        std::optional<qsizetype> previous;
    };

    // Takes the month's entries (ascending list indexes) as the grid's rows,
    // all pending, each tagged with its entry's index.
    void fill(GridModel &grid, QList<qsizetype> indexes);
    // The same entries of the month now stand at these indexes (a change
    // elsewhere in the list moved them): every row is tagged with its entry's
    // new index. False, with nothing changed, when they are not as many as
    // the month's entries were: the change touched the month after all, and
    // only a refill shows it.
    bool follow(GridModel &grid, QList<qsizetype> indexes);
    // The entry a row with that tag is written from; nullopt when the tag
    // names no entry of the month.
    std::optional<Source> sourceOf(qint64 tag) const;

private:
    QList<qsizetype> m_indexes;
};
