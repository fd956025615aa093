#pragma once

#include <QDeadlineTimer>
#include <QTableView>

#include <functional>
#include <optional>
#include <utility>

class GridModel;
struct PrintableGrid;

// Shows a GridModel and turns the user's acts into its operations: a
// header click sorts (Alt-click fits the column's width, Ctrl-click fits the
// rows to the column; both fits are also in the header's context menu, as
// window managers often take Alt-click), dragging a header edge resizes the
// column, the corner button re-sorts the other way, Home, End, Page Up and
// Page Down scroll. Widths, row heights, the sort indicator and the drawing
// lock follow the model; a column that fills the room (GridColumn::fillsRoom)
// takes what the others leave. The grid's failures go to the application's
// report.
class StyleGridView : public QTableView
{
    Q_OBJECT

public:
    explicit StyleGridView(QWidget *parent = nullptr);

    void setGrid(GridModel *grid);
    GridModel *grid() const { return m_grid; }
    // What the grid's failure reports add after the operation's name, so a
    // window can say which of its grids failed (empty: nothing).
    void setReportSuffix(const QString &suffix) { m_reportSuffix = suffix; }

    // Rows that fit on screen at the default row height.
    int RowsOnScreen() const;
    // The first row on screen, from 1.
    int VScrollValue() const;
    // Scrolls so that row (from 1, kept within range) is the first on screen.
    void setVScrollValue(int row);
    // Brings a row into view as the register does after selecting it.
    void revealRow(int row);
    // The grid as printing reads it: its model, widths, row heights, header
    // and font as shown. Valid while the grid lives.
    PrintableGrid printable() const;
    // Lays out ahead of their first paint the texts of rows from row (from
    // 0) on, drawing their cells with the grid's delegate into an image of
    // the viewport's resolution, until the deadline passes: the paint that
    // shows them finds their texts laid out. Nothing on screen changes.
    // Returns the first row not done (the row count once all are).
    int layOutAhead(int row, int rows, const QDeadlineTimer &deadline);
    // The same for the rows of another grid the view may be given (a month
    // or a list not shown yet), drawn in the view's look at that grid's own
    // column widths.
    int layOutAhead(const GridModel &grid, int row, int rows, const QDeadlineTimer &deadline);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // While the grid has the keyboard its current row is framed whole, so
    // the row the next key acts on is plain to see.
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    // The grid's first column that fills the room the others leave in a view
    // that wide (from 1; 0: none), and the width it is shown at.
    static std::pair<int, int> roomFilled(const GridModel &grid, int room);
    int layOutAhead(const QAbstractItemModel &laid, int row, int rows,
                    const QDeadlineTimer &deadline, const std::function<int(int)> &widthOf,
                    const std::function<int(int)> &heightOf);
    // An event that makes an item view redraw everything when that looks
    // the same: its window gaining or losing the front while the inactive
    // colours are the active ones.
    bool redrawsAlike(const QEvent &event) const;
    // Runs the table's handling of the keyboard coming or going, drawing
    // only what looks different after it.
    void focusChanged(const std::function<void()> &handle);
    // Marks the row of index to be drawn across the whole viewport, where
    // the focus frame goes.
    void updateWholeRow(const QModelIndex &index);
    // Draws what a column resized from the model moved, as the table does
    // at its next turn.
    void drawResizedColumn(int column);

    // What the viewport shows, row by row, as far as the cells' looks go:
    // kLookPerCell values for each cell, then the row's own two (its focus
    // frame and its colour).
    static constexpr int kLookPerCell = 10;
    struct ShownRow
    {
        int top = 0;
        int height = 0;
        QList<QVariant> look;
        // The hash of the cells' texts: most rows compared differ in a text,
        // told by it without comparing their looks.
        size_t texts = 0;
        bool operator==(const ShownRow &) const = default;
        bool looksAs(const ShownRow &other) const
        {
            return texts == other.texts && look == other.look;
        }
    };
    struct Shown
    {
        QList<ShownRow> rows;
        QList<int> columns; // each column's place and width (0: hidden)
        QSize size;
        bool focused = false;
    };
    Shown shownNow() const;
    // What of a row, drawn before where it is now, looks as it did: the row
    // less the cells whose looks differ; nothing where the row's own look
    // changed.
    static QRegion alikeCells(const ShownRow &before, const ShownRow &now,
                              const QList<int> &columns, const QRect &row);
    // Redraws what differs from before: rows that only moved have their
    // pixels moved, the others are drawn again.
    void drawChangesSince(const Shown &before);
    void drawingLockChanged(bool locked);
    void headerSectionClicked(int section);
    void headerMenu(const QPoint &at);
    void applyWidths();
    // The column that fills the room shown as wide as the room the others
    // leave (never narrower than its own width); nothing is recorded.
    void fillRoom();
    void applyRowHeight(int row, int height);
    void showSortIndicator();

    GridModel *m_grid = nullptr;
    bool m_applying = false; // widths set from the model, not dragged
    Qt::KeyboardModifiers m_clickModifiers; // of the last press on the header
    QString m_reportSuffix;
    // What the viewport showed as the grid locked its drawing.
    std::optional<Shown> m_shownAtLock;
    // The whole viewport is to be drawn: a lock taken meanwhile need not
    // note what it shows.
    bool m_wholeDrawPending = false;
    bool m_drawingLocked = false; // as the grid last said
    // Columns or rows resized while the drawing was locked.
    bool m_resizedWhileLocked = false;
};
