#pragma once

#include "core/controls/GridColumn.h"
#include "core/controls/GridRow.h"
#include "core/controls/GridTextMeasure.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QItemSelectionModel>
#include <QList>
#include <QLocale>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

// The grid of every list in the program, as a table model: rows of cells with
// a tag each, columns with headers, widths, sort kinds and fitted-row flags,
// the selection, and the grid's own operations: sorting by a column while the
// selection stays on its rows, fitting a column's width and the rows' heights
// to their texts, and what header clicks, the corner button and the scrolling
// keys do. A view shows it (and uses selectionModel()); it holds no widgets.
//
// Rows and columns are counted from 1 in the operations, as the program
// speaks of them; the model's indexes are row - 1 and column - 1. The column
// settings also hold a column 0, which sorting may use (by the row tags).
//
// A failure inside an operation is not reported here: it is handed to
// ExceptionHandler with the operation's name, and the operation ends.
class GridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role {
        AlignmentCodeRole = Qt::UserRole + 0x4700, // int: the cell's alignment code
        LeftIndentRole, // int
        RightIndentRole, // int
        ImageOffsetRole, // QPoint: where the cell's picture sits
        TagRole, // qint64: the row's tag
        RowHeightRole, // int: the row's height (vertical header)
    };
    enum class HeaderClick { Plain, FitWidth, FitRows };
    enum class ScrollKey { Home, End, PageUp, PageDown };

    explicit GridModel(int columns, QObject *parent = nullptr);
    ~GridModel() override;

    // ---- Settings the owner gives ----
    bool HeaderOptionClick_ColumnResize = false;
    bool HeaderCommandClick_RowResize = false;
    bool HeaderClick_Sort = false;
    bool HandleCornerButtonClicks = true;
    QLocale locale; // how number and money cells read
    void setTextMeasure(std::unique_ptr<GridTextMeasure> measure);
    const GridTextMeasure &textMeasure() const { return *m_measure; }
    QFont defaultFont;

    // ---- Columns ----
    int Cols() const { return m_cols; }
    // Shows that many columns; the settings of columns beyond stay kept.
    void setCols(int columns);
    const GridColumn &column(int column) const;
    // Changes a column's settings; a shown column's header and cells redraw.
    void setColumn(int column, const GridColumn &settings);
    void setColumnWidth(int column, int width);

    // ---- Rows ----
    int Rows() const { return int(m_rows.size()); }
    // The row, its cells written when it was pending.
    const GridRow &row(int row) const { return written(row - 1); }
    // The row's tag; a pending row stays pending.
    qint64 rowTag(int row) const { return m_rows.at(row - 1).tag; }
    // Writes a row (1 to Rows()), or appends it at Rows() + 1.
    void setRow(int row, GridRow contents);
    // Grows with empty rows or drops rows at the end.
    void setRowCount(int rows);
    // Takes these rows in place of all rows: rows kept are rewritten, the
    // rest added or dropped at the end, so a view keeps its place and
    // selection where the rows stay. Every row starts at the default height.
    void setRows(QList<GridRow> rows);
    void removeRow(int row);
    // Gives every row the tag tagOf makes of its own; cells stay as they are.
    void retagRows(const std::function<qint64(qint64)> &tagOf);
    QString CellText(int column, int row) const;
    const GridCell &cell(int column, int row) const;
    // The rows whose tag is tag; 0 when none (the first such row).
    int rowOfTag(qint64 tag) const;

    int DefaultRowHeight() const { return m_defaultRowHeight; }
    void setDefaultRowHeight(int height);
    int RowHeight(int row) const;
    void setRowHeight(int row, int height);

    // While drawing is locked the view does not repaint and the owner records
    // no view state.
    bool LockDrawing() const { return m_lockDrawing; }
    void setLockDrawing(bool locked);

    // ---- Selection (whole rows) ----
    QItemSelectionModel *selectionModel() const { return m_selection.get(); }
    // Selected rows in ascending order, from 1.
    QList<int> selectedRows() const;
    int FirstSelectedRow() const; // 0 when none
    void selectRow(int row); // 0 clears the selection
    void setSelectedRows(const QList<int> &rows);
    // Applies a view state text (GridViewState): selects its rows and asks
    // the view for its position. The empty text clears the selection and asks
    // for the top left. A text lacking a position number keeps the grid's
    // (reported, "SetSelectedRowIDs Method").
    void SetSelectedRowIDs(const QString &state, const QString &separator);
    // The view state text of the position the view last reported and the
    // selected rows.
    QString GetSelectedRowIDs(const QString &separator) const;

    // ---- Scroll position ----
    // The first row and first column on screen, from 1, as the view reports
    // them (scrolledTo); the grid's scroll events follow from here.
    int VScrollValue() const { return m_vScroll; }
    int HScrollValue() const { return m_hScroll; }
    // The view scrolled: scrolled() follows when the position changed.
    void scrolledTo(int vertical, int horizontal);

    // ---- Sorting ----
    int SortIndicatorColumn() const { return m_sortIndicatorColumn; }
    bool SortedBackwardsFlag = false;
    int lastSortedColumn() const { return m_iColumn; }
    // Sorts every row by the column's values, ascending unless
    // SortedBackwardsFlag; selected rows stay selected.
    void Sort(int column);
    // Sorts by a stored sort: the column, negative for descending (0 sorts
    // by column 0).
    void sortByStored(int stored);

    // ---- Fitting ----
    void ColumnResize(int column);
    void RowResize(int column, bool mark);
    void ResizeRows();
    void RowResizeReset();
    // Every row back to the default height, and the cells of column that were
    // fitted (alignment code 0) marked as back (20); the switches stay.
    void rowsToDefaultHeight(int column);
    // A column's fit-rows switch.
    void setRowResized(int column, bool fitted);
    int GetCellTextSize(int column, int row) const;
    int GetCellWidth_Span(int column, int row) const;

    // ---- User acts the view passes on ----
    void headerClicked(int column, HeaderClick click);
    // A column edge was dragged to width; finished tells the drag ended
    // (ColumnResized then follows once when the width changed).
    void edgeDragged(int column, int width, bool finished);
    void cornerClicked();
    // The first row on screen after a scrolling key; the view keeps it in range.
    static int scrollAfterKey(ScrollKey key, int rows, int rowsOnScreen, int firstOnScreen);
    // The first row on screen that brings row into view, or nullopt when it
    // is already on screen.
    static std::optional<int> scrollToReveal(int row, int rows, int rowsOnScreen,
                                             int firstOnScreen);

    // ---- QAbstractTableModel ----
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    void multiData(const QModelIndex &index, QModelRoleDataSpan roleDataSpan) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The Qt alignment an alignment code stands for.
    static Qt::Alignment alignmentOf(int code);

protected:
    // Writes the cells of a pending row from its tag; a grid whose owner
    // fills no pending rows needs none.
    virtual void writeRow(GridRow &row) const;
    // The amounts a money column (sort kind 2) sorts by, in ten-thousandths,
    // one per row in row order, when the owner knows them without the cells'
    // texts: they must order the rows as the texts read back would. nullopt:
    // the texts are read.
    virtual std::optional<QList<qint64>> sortValues(int column) const;

signals:
    void ColumnResized(int column);
    void ColumnSorted(int column);
    void RowResized(int column);
    void ExceptionHandler(const QString &where, const QString &error, const QString &data);
    // The owner's corner-button handler: set handled to take the click over.
    void CornerBtnClick(bool &handled);
    void columnWidthChanged(int column, int width);
    void rowHeightChanged(int row, int height); // row 0: every row
    void drawingLockChanged(bool locked);
    // The owner asks the view to scroll: first row and first column on screen, from 1.
    void scrollRequested(int vertical, int horizontal);
    // The view was scrolled, vertically or horizontally (OnVScoll, OnHScoll).
    void scrolled();

private:
    template<typename Body> void guarded(const char *where, Body body);
    // The row at that index, written first when pending.
    const GridRow &written(qsizetype index) const;
    GridColumn &settings(int column);
    // What data() gives for a role of the cell at index.
    QVariant valueOf(const GridCell &cell, const QModelIndex &index, int role) const;
    QFont fontOf(int column, int row) const;
    int alignmentCode(int column, int row) const;
    // The height text needs wrapped within room, at most a screen's.
    int wrappedHeight(const QFont &font, const QString &text, int room) const;
    void setCellAlignment(int column, int row, int code);
    std::function<int(int, int)> comparison(int key) const;

    int m_cols = 0;
    QList<GridColumn> m_columns; // column 0 up to the widest shown
    // Mutable: a pending row is written when it is read.
    mutable QList<GridRow> m_rows;
    int m_defaultRowHeight = 16;
    bool m_lockDrawing = false;
    int m_vScroll = 1;
    int m_hScroll = 1;
    int m_sortIndicatorColumn = 1;
    // The order the header was last told of (columns, column, backwards): a
    // sort that keeps it leaves the header as it is drawn.
    std::optional<std::tuple<int, int, bool>> m_orderAnnounced;
    int m_iColumn = 1;
    int m_draggedColumn = 0; // the column an edge drag has changed, 0 for none
    std::unique_ptr<GridTextMeasure> m_measure;
    std::unique_ptr<QItemSelectionModel> m_selection;
};

// The operations' guard: a failure goes to ExceptionHandler, and the operation ends.
template<typename Body> void GridModel::guarded(const char *where, Body body)
{
    try {
        body();
    } catch (const std::exception &error) {
        emit ExceptionHandler(QString::fromUtf8(where), QString::fromUtf8(error.what()), QString());
    }
}
