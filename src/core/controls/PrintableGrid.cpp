/*
 * Reads cells and measures for printing, turning grid positions counted from 1 into the model's
 * and lists' positions from 0, with fallbacks where these hold nothing.
 */
#include "core/controls/PrintableGrid.h"

#include <QAbstractItemModel>

int PrintableGrid::rows() const
{
    return model != nullptr ? model->rowCount() : 0;
}

int PrintableGrid::columns() const
{
    return model != nullptr ? model->columnCount() : 0;
}

int PrintableGrid::columnWidth(int column) const
{
    return columnWidths.value(column - 1, 0);
}

int PrintableGrid::columnMode(int column) const
{
    return columnModes.value(column - 1, 0);
}

int PrintableGrid::rowHeight(int row) const
{
    if (row == 0)
        return headerHeight;
    // With heights for 3 rows, row 3 reads entry 2 and row 4 takes defaultRowHeight.
    return rowHeights.value(row - 1, defaultRowHeight);
}

QVariant PrintableGrid::value(int row, int column, int role) const
{
    if (model == nullptr || column < 1 || column > columns())
        return QVariant();
    // Answered before the row limit is checked, so a model without rows still gives its header.
    if (row == 0)
        return model->headerData(column - 1, Qt::Horizontal, role);
    if (row > rows())
        return QVariant();
    return model->data(model->index(row - 1, column - 1), role);
}

QString PrintableGrid::text(int row, int column) const
{
    return value(row, column, Qt::DisplayRole).toString();
}

int PrintableGrid::colSpan(int row, int column) const
{
    if (row < 1 || row > rows())
        return 1;
    // A column outside the grid gives an invalid value here, hence 1.
    const QVariant span = value(row, column, ColSpanRole);
    return span.isValid() ? span.toInt() : 1;
}
