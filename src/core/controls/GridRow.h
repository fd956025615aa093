#pragma once

#include "core/controls/GridCell.h"

#include <QList>

// One grid row: its cells (column 1 first), the tag the program gives it
// (the index of the row's record), and its height (0: the grid's default).
struct GridRow
{
    QList<GridCell> cells;
    qint64 tag = 0;
    int height = 0;
};
