#pragma once

#include <QList>

// How one grid of a document is laid out, as the document keeps it: a width
// in pixels and a fitted-rows flag per column, counted from the first column
// (0), and the sorted column (counted from 1 as the grid shows it, negative
// for descending, 0 for none; the yearly summary has none).
struct GridLayout
{
    QList<int> widths;
    QList<bool> fittedRows;
    int sortColumn = 0;

    GridLayout() = default;
    explicit GridLayout(qsizetype columns) : widths(columns), fittedRows(columns) { }
    qsizetype columns() const { return widths.size(); }

    friend bool operator==(const GridLayout &, const GridLayout &) = default;
};
