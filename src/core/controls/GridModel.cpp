/*
 * Stores the grid's columns and rows and tells views about changes to them. Insertions and
 * removals happen between the begin and end calls of QAbstractTableModel, which views and the
 * selection need to keep their indexes right. A row's cells may be left pending; written() has
 * them filled in when the row is first read. setColumnWidth, setRowHeight and setLockDrawing stay
 * silent when nothing changes.
 */
#include "core/controls/GridModel.h"

#include "core/controls/FontGridMeasure.h"

#include <utility>

namespace {

const GridCell &emptyCell()
{
    static const GridCell cell;
    return cell;
}

} // namespace

GridModel::GridModel(int columns, QObject *parent)
    : QAbstractTableModel(parent), m_cols(columns), m_columns(columns + 1),
      m_measure(std::make_unique<FontGridMeasure>()),
      m_selection(std::make_unique<QItemSelectionModel>(this))
{
}

GridModel::~GridModel() = default;

void GridModel::setTextMeasure(std::unique_ptr<GridTextMeasure> measure)
{
    // The measure must not be null, because textMeasure() dereferences it.
    m_measure = std::move(measure);
}

// ---- Columns ----

void GridModel::setCols(int columns)
{
    columns = qMax(0, columns);
    if (columns == m_cols)
        return;
    // The settings grow before the insertion is announced, because views may ask for the new
    // columns at once.
    if (m_columns.size() < columns + 1)
        m_columns.resize(columns + 1);
    if (columns > m_cols) {
        beginInsertColumns(QModelIndex(), m_cols, columns - 1);
        m_cols = columns;
        endInsertColumns();
    } else {
        beginRemoveColumns(QModelIndex(), columns, m_cols - 1);
        m_cols = columns;
        endRemoveColumns();
    }
}

const GridColumn &GridModel::column(int column) const
{
    if (column < 0 || column >= m_columns.size())
        throw std::out_of_range("the grid has no such column");
    return m_columns.at(column);
}

GridColumn &GridModel::settings(int column)
{
    if (column < 0 || column >= m_columns.size())
        throw std::out_of_range("the grid has no such column");
    return m_columns[column];
}

void GridModel::setColumn(int column, const GridColumn &contents)
{
    if (column >= m_columns.size())
        m_columns.resize(column + 1);
    const int oldWidth = settings(column).width;
    m_columns[column] = contents;
    // Column 0 and columns beyond Cols() are stored without a signal, as no view shows them.
    if (column < 1 || column > m_cols)
        return;
    emit headerDataChanged(Qt::Horizontal, column - 1, column - 1);
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, column - 1), index(Rows() - 1, column - 1));
    if (oldWidth != contents.width)
        emit columnWidthChanged(column, contents.width);
}

void GridModel::setColumnWidth(int column, int width)
{
    GridColumn &target = settings(column);
    if (target.width == width)
        return;
    target.width = width;
    emit columnWidthChanged(column, width);
}

// ---- Rows ----

void GridModel::setRow(int row, GridRow contents)
{
    if (row == Rows() + 1) {
        beginInsertRows(QModelIndex(), row - 1, row - 1);
        m_rows.append(std::move(contents));
        endInsertRows();
        if (m_rows.last().height > 0)
            emit rowHeightChanged(row, RowHeight(row));
        return;
    }
    if (row < 1 || row > Rows())
        throw std::out_of_range("the grid has no such row");
    // Effective heights are compared, so a change between 0 and the default itself emits no height
    // signal.
    const int oldHeight = RowHeight(row);
    m_rows[row - 1] = std::move(contents);
    if (m_cols > 0)
        emit dataChanged(index(row - 1, 0), index(row - 1, m_cols - 1));
    if (RowHeight(row) != oldHeight)
        emit rowHeightChanged(row, RowHeight(row));
}

void GridModel::setRowCount(int rows)
{
    rows = qMax(0, rows);
    if (rows > Rows()) {
        beginInsertRows(QModelIndex(), Rows(), rows - 1);
        m_rows.resize(rows);
        endInsertRows();
    } else if (rows < Rows()) {
        beginRemoveRows(QModelIndex(), rows, Rows() - 1);
        m_rows.resize(rows);
        endRemoveRows();
    }
}

void GridModel::setRows(QList<GridRow> rows)
{
    // With 5 rows now and 3 given, kept is 3: three are rewritten and setRowCount drops two. With
    // 3 now and 5 given, indexes 3 and 4 are inserted.
    const int kept = qMin(Rows(), int(rows.size()));
    for (int r = 0; r < kept; ++r)
        m_rows[r] = std::move(rows[r]);
    if (kept > 0 && m_cols > 0)
        emit dataChanged(index(0, 0), index(kept - 1, m_cols - 1));
    if (rows.size() > kept) {
        beginInsertRows(QModelIndex(), kept, int(rows.size()) - 1);
        for (qsizetype r = kept; r < rows.size(); ++r)
            m_rows.append(std::move(rows[r]));
        endInsertRows();
    } else {
        setRowCount(kept);
    }
    emit rowHeightChanged(0, m_defaultRowHeight);
}

void GridModel::retagRows(const std::function<qint64(qint64)> &tagOf)
{
    // Pending rows stay pending and are later written from their new tag.
    for (GridRow &row : m_rows)
        row.tag = tagOf(row.tag);
    if (!m_rows.isEmpty() && m_cols > 0)
        emit dataChanged(index(0, 0), index(Rows() - 1, m_cols - 1), {TagRole});
}

void GridModel::removeRow(int row)
{
    if (row < 1 || row > Rows())
        throw std::out_of_range("the grid has no such row");
    beginRemoveRows(QModelIndex(), row - 1, row - 1);
    m_rows.removeAt(row - 1);
    endRemoveRows();
}

const GridRow &GridModel::written(qsizetype index) const
{
    GridRow &shown = m_rows[index];
    if (shown.pending) {
        // Cleared before writing, so that writeRow can read this row through the model without
        // starting again.
        shown.pending = false;
        writeRow(shown);
    }
    return shown;
}

void GridModel::writeRow(GridRow &) const { }

const GridCell &GridModel::cell(int column, int row) const
{
    const QList<GridCell> &cells = written(row - 1).cells;
    // A row may hold fewer cells than the grid has columns; the rest read as one shared empty
    // cell. row itself must be from 1 to Rows().
    return column >= 1 && column <= cells.size() ? cells.at(column - 1) : emptyCell();
}

QString GridModel::CellText(int column, int row) const
{
    return cell(column, row).text;
}

int GridModel::rowOfTag(qint64 tag) const
{
    // Reads the tags directly, so searching writes no pending row.
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).tag == tag)
            return i + 1;
    }
    return 0;
}

void GridModel::setDefaultRowHeight(int height)
{
    if (height == m_defaultRowHeight)
        return;
    m_defaultRowHeight = height;
    emit rowHeightChanged(0, height);
}

int GridModel::RowHeight(int row) const
{
    const int height = m_rows.at(row - 1).height;
    return height > 0 ? height : m_defaultRowHeight;
}

void GridModel::setRowHeight(int row, int height)
{
    GridRow &target = m_rows[row - 1];
    const int old = RowHeight(row);
    // The default is stored as 0, so the row follows later changes of it: with default 16, a row
    // set to 16 becomes 20 once the default is 20.
    target.height = height == m_defaultRowHeight ? 0 : height;
    if (RowHeight(row) != old)
        emit rowHeightChanged(row, RowHeight(row));
}

void GridModel::setLockDrawing(bool locked)
{
    // The lock does not count: one call with false unlocks, however many calls with true came
    // before.
    if (locked == m_lockDrawing)
        return;
    m_lockDrawing = locked;
    emit drawingLockChanged(locked);
}
