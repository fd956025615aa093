/*
 * Presents the grid to Qt's views as a flat, read-only table. The views' indexes and sections
 * count from 0 and the grid's own rows and columns from 1, so the conversion happens here. data
 * and multiData both check the index, find the cell and leave the choice by role to valueOf, which
 * falls back to column settings where the cell has none.
 */
#include "core/controls/GridModel.h"

int GridModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells have no children; Qt expects 0 for them in a table.
    return parent.isValid() ? 0 : Rows();
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

// Codes other than -1 and 0, such as the 10 and 20 used in row fitting, share the left, vertically
// centred default.
Qt::Alignment GridModel::alignmentOf(int code)
{
    switch (code) {
    case -1:
        return Qt::AlignRight | Qt::AlignVCenter;
    case 0:
        return Qt::AlignLeft | Qt::AlignTop;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return valueOf(cell(index.column() + 1, index.row() + 1), index, role);
}

void GridModel::multiData(const QModelIndex &index, QModelRoleDataSpan roleDataSpan) const
{
    // A view asks for several roles of a cell at each paint: the cell is
    // found once.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        // The span may still carry values from an earlier request, so each role is cleared rather
        // than left alone.
        for (QModelRoleData &roleData : roleDataSpan)
            roleData.clearData();
        return;
    }
    const GridCell &c = cell(index.column() + 1, index.row() + 1);
    for (QModelRoleData &roleData : roleDataSpan)
        roleData.setData(valueOf(c, index, roleData.role()));
}

// Expects an index already checked by the caller, and c to be the cell at that index; the row and
// column are needed for the fallbacks.
QVariant GridModel::valueOf(const GridCell &c, const QModelIndex &index, int role) const
{
    const int row = index.row() + 1;
    const int columnNumber = index.column() + 1;
    switch (role) {
    case Qt::DisplayRole:
        return c.text;
    case Qt::FontRole:
        return fontOf(columnNumber, row);
    case Qt::ForegroundRole: {
        if (c.textColor)
            return *c.textColor;
        const GridColumn &settingsOf = column(columnNumber);
        // With no colour on cell or column the empty variant lets the view use its own text
        // colour.
        return settingsOf.textColor ? QVariant(*settingsOf.textColor) : QVariant();
    }
    case Qt::TextAlignmentRole:
        return int(alignmentOf(alignmentCode(columnNumber, row)));
    case Qt::DecorationRole:
        return c.image.isNull() ? QVariant() : QVariant(c.image);
    case AlignmentCodeRole:
        return alignmentCode(columnNumber, row);
    case LeftIndentRole:
        return c.leftIndent;
    case RightIndentRole:
        return c.rightIndent;
    case ImageOffsetRole:
        return c.imageOffset;
    case TagRole:
        // The tag belongs to the row, so the cells of a row report the same one.
        return m_rows.at(index.row()).tag;
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= Rows())
            return {};
        // Row headers show the row's number: section 0 reads 1.
        if (role == Qt::DisplayRole)
            return section + 1;
        if (role == RowHeightRole)
            return RowHeight(section + 1);
        return {};
    }
    if (section < 0 || section >= m_cols)
        return {};
    // m_columns is indexed by column number, so section 0 reads entry 1. The range check above
    // keeps at() within the numbered columns.
    const GridColumn &header = m_columns.at(section + 1);
    switch (role) {
    case Qt::DisplayRole:
        return header.header;
    case Qt::TextAlignmentRole:
        return int(alignmentOf(header.headerAlignment));
    case Qt::FontRole:
        return header.headerFont ? QVariant(*header.headerFont) : QVariant();
    case LeftIndentRole:
        return header.headerLeftIndent;
    case RightIndentRole:
        return header.headerRightIndent;
    default:
        return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Without the editable flag the standard views open no editor on a cell.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
