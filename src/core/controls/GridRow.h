#pragma once

#include "core/controls/GridCell.h"

#include <QList>

// One grid row: its cells (column 1 first), the tag the program gives it
// (the index of the row's record), and its height (0: the grid's default).
// A pending row has no cells yet: the grid's owner writes them from the tag
// when they are first read (GridModel::writeRow), so a fill costs
// what the rows on screen cost, not what the whole month costs.
struct GridRow
{
    QList<GridCell> cells;
    qint64 tag = 0;
    int height = 0;
    bool pending = false;
};
