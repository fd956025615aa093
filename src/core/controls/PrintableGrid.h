#pragma once

#include "core/controls/GridModel.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMetaType>
#include <QPoint>
#include <QString>
#include <QVariant>
#include <Qt>

class QAbstractItemModel;
class QImage;
class QModelIndex;

// A grid as printing reads it: the cells come from an item model (model row
// r - 1 and column c - 1 are the grid's row r and column c), the measures and
// grid-line settings from the view that shows it. The model answers the
// roles it has:
//   Qt::DisplayRole          the text (header cells: headerData, horizontal)
//   Qt::FontRole             the font (else the grid's font); its point size
//                            is taken as pixels of the grid
//   Qt::ForegroundRole       the text colour (else black)
//   Qt::BackgroundRole       data cells: the fill, when it is not white
//   Qt::TextAlignmentRole    left, centred or right, when TextModeRole is absent
//   Qt::DecorationRole       a QImage or QPixmap drawn in the cell
//   and the roles of GridPrintRole below; those it shares with the grid
//   model (GridModel) are the model's own.
struct PrintableGrid
{
    enum GridPrintRole {
        // int: the fitted-text mode (0, 1, -1, 10; see GraphicsUtils::DrawString),
        // the grid model's alignment code. A data cell with any other value
        // takes its column's mode.
        TextModeRole = GridModel::AlignmentCodeRole,
        LeftIndentRole = GridModel::LeftIndentRole, // int
        // QPoint: where the cell's picture sits.
        ImageOffsetRole = GridModel::ImageOffsetRole,
        // int: 1 an ordinary cell, n > 1 the first of a span over n columns,
        // anything else a cell covered by a span to its left.
        ColSpanRole = Qt::UserRole + 0x4600,
        TopIndentRole, // int
        BorderRole, // CellBorders
        MarkerRole, // CellMarker
    };

    // The lines a data cell draws inside its edges.
    struct CellBorders
    {
        int width = 1;
        QColor color = Qt::black;
        bool top = false;
        bool bottom = false;
        bool left = false;
        bool right = false;
    };

    // A small triangle in a corner: placement 1 top-left, 3 top-right (others
    // are not printed).
    struct CellMarker
    {
        QColor color = Qt::black;
        int placement = 1;
    };

    const QAbstractItemModel *model = nullptr;
    QList<int> columnWidths; // column 1 first; a column of width 0 is not printed
    QList<int> columnModes; // text mode per column, column 1 first; missing: 0
    int defaultRowHeight = 16;
    QList<int> rowHeights; // row 1 first; rows beyond it have the default height
    int headerHeight = 0; // 0: the grid shows no header
    bool horizontalGrid = true;
    bool verticalGrid = true;
    QColor gridLineColor = QColor(192, 192, 192);
    QColor evenColor = Qt::white; // fill of even rows, counted from 1
    QColor oddColor = Qt::white;
    QFont font; // cells whose model gives no font

    int rows() const;
    int columns() const;
    int columnWidth(int column) const; // 0 outside the grid
    int columnMode(int column) const;
    // Row 0 is the header row.
    int rowHeight(int row) const;

    // Row 0 asks the header cell of the column.
    QVariant value(int row, int column, int role) const;
    QString text(int row, int column) const;
    // 1 for the header row and for cells outside the grid.
    int colSpan(int row, int column) const;
};

Q_DECLARE_METATYPE(PrintableGrid::CellBorders)
Q_DECLARE_METATYPE(PrintableGrid::CellMarker)
