/*
 * Holds a grid's rows, cells and column settings as a Qt table model and works out its sorting,
 * selection, scrolling and fitting, leaving the drawing to whoever listens to its signals. Its own
 * methods count rows and columns from 1, while model indexes count from 0, so the two are
 * converted wherever they meet. User acts arrive through headerClicked, edgeDragged and
 * cornerClicked and lead to Sort, ColumnResize or RowResize, which measure text through m_measure.
 * Longer changes run with drawing locked. Work run through guarded reports a std::exception as the
 * ExceptionHandler signal; the plain setters let it reach their caller.
 */
#include "core/controls/CStyleGridExtras.h"

#include "core/base/ParseDate_FixFixer.h"
#include "core/controls/FontGridMeasure.h"
#include "core/controls/GridSortKeys.h"
#include "core/controls/GridViewState.h"
#include "core/controls/VisibleText.h"
#include "core/platform/ReportFailures.h"

#include <QCollator>
#include <QDate>

#include <stdexcept>
#include <utility>

namespace {

// Gives -1, 0 or 1. When either value is NaN both tests fail and the two count as equal.
int sign(double a, double b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// One shared blank cell, so that cell() can return a reference even where a row stores no cell for
// the column.
const GridCell &emptyCell()
{
    static const GridCell cell;
    return cell;
}

} // namespace

// m_columns has one entry more than there are columns: entry 0 exists but is never a model column,
// which lets column n sit at index n.
CStyleGridExtras::CStyleGridExtras(int columns, QObject *parent)
    : QAbstractTableModel(parent), m_cols(columns), m_columns(columns + 1),
      m_measure(std::make_unique<FontGridMeasure>()),
      m_selection(std::make_unique<QItemSelectionModel>(this))
{
}

CStyleGridExtras::~CStyleGridExtras() = default;

template<typename Body> void CStyleGridExtras::guarded(const char *where, Body body)
{
    // Only std::exception is turned into a signal; anything else passes on to the caller. What
    // body had changed before the throw stays changed.
    try {
        body();
    } catch (const std::exception &error) {
        emit ExceptionHandler(QString::fromUtf8(where), QString::fromUtf8(error.what()), QString());
    }
}

// The measure must not be null, as the fitting methods call it without a test. Widths and heights
// already set are not worked out again.
void CStyleGridExtras::setTextMeasure(std::unique_ptr<GridTextMeasure> measure)
{
    m_measure = std::move(measure);
}

// ---- Columns ----

void CStyleGridExtras::setCols(int columns)
{
    columns = qMax(0, columns);
    if (columns == m_cols)
        return;
    // The settings grow before the insert is announced, so a view that asks for the new headers at
    // once finds them. They never shrink here: going from 5 columns to 3 and back to 5 brings back
    // the old settings of columns 4 and 5.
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

const GridColumn &CStyleGridExtras::column(int column) const
{
    // The check is against the stored settings, not m_cols, so column 0 and columns currently cut
    // off by setCols are accepted.
    if (column < 0 || column >= m_columns.size())
        throw std::out_of_range("the grid has no such column");
    return m_columns.at(column);
}

GridColumn &CStyleGridExtras::settings(int column)
{
    if (column < 0 || column >= m_columns.size())
        throw std::out_of_range("the grid has no such column");
    return m_columns[column];
}

void CStyleGridExtras::setColumn(int column, const GridColumn &contents)
{
    // Settings may be given for a column beyond the present count; the list grows to hold them. A
    // negative number is not caught here but throws in settings() on the next step.
    if (column >= m_columns.size())
        m_columns.resize(column + 1);
    const int oldWidth = settings(column).width;
    m_columns[column] = contents;
    // Column 0 and columns beyond the count have no model index, so their settings are stored
    // without a signal.
    if (column < 1 || column > m_cols)
        return;
    emit headerDataChanged(Qt::Horizontal, column - 1, column - 1);
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, column - 1), index(Rows() - 1, column - 1));
    if (oldWidth != contents.width)
        emit columnWidthChanged(column, contents.width);
}

void CStyleGridExtras::setColumnWidth(int column, int width)
{
    GridColumn &target = settings(column);
    // An unchanged width sends nothing, so a view that answers columnWidthChanged by setting the
    // same width again starts no loop.
    if (target.width == width)
        return;
    target.width = width;
    emit columnWidthChanged(column, width);
}

// ---- Rows ----

void CStyleGridExtras::setRow(int row, GridRow contents)
{
    // The row just past the end appends, so a grid can be filled by calling setRow with 1, 2, 3
    // and so on. Any other row outside the grid throws.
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
    // The effective height is compared, not the stored one: replacing a row of default height by
    // one whose own height equals the default sends no height signal.
    const int oldHeight = RowHeight(row);
    m_rows[row - 1] = std::move(contents);
    if (m_cols > 0)
        emit dataChanged(index(row - 1, 0), index(row - 1, m_cols - 1));
    if (RowHeight(row) != oldHeight)
        emit rowHeightChanged(row, RowHeight(row));
}

// Rows are added or cut at the end only; new ones have no cells, and cell() gives the blank cell
// for them.
void CStyleGridExtras::setRowCount(int rows)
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

void CStyleGridExtras::setRows(QList<GridRow> rows)
{
    // Rows present both before and after are overwritten in place rather than removed and
    // inserted, so the selection and other persistent indexes on them survive. With 5 rows
    // replaced by 8, rows 1 to 5 are overwritten and 6 to 8 inserted; with 3 new rows, the last 2
    // are removed.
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
    // Row 0 in this signal stands for the default height, as in setDefaultRowHeight. It is sent
    // even if the default is unchanged, because the own heights of the overwritten rows were not
    // compared one by one.
    emit rowHeightChanged(0, m_defaultRowHeight);
}

void CStyleGridExtras::removeRow(int row)
{
    if (row < 1 || row > Rows())
        throw std::out_of_range("the grid has no such row");
    beginRemoveRows(QModelIndex(), row - 1, row - 1);
    m_rows.removeAt(row - 1);
    endRemoveRows();
}

// The row must exist, but the column need not: a row may store fewer cells than the grid has
// columns. The reference lasts only until the rows or their cells are changed.
const GridCell &CStyleGridExtras::cell(int column, int row) const
{
    const QList<GridCell> &cells = m_rows.at(row - 1).cells;
    return column >= 1 && column <= cells.size() ? cells.at(column - 1) : emptyCell();
}

QString CStyleGridExtras::CellText(int column, int row) const
{
    return cell(column, row).text;
}

int CStyleGridExtras::rowOfTag(qint64 tag) const
{
    // The search runs from the top, so when several rows share a tag the first one wins. 0 means
    // none, as rows count from 1.
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).tag == tag)
            return i + 1;
    }
    return 0;
}

void CStyleGridExtras::setDefaultRowHeight(int height)
{
    if (height == m_defaultRowHeight)
        return;
    m_defaultRowHeight = height;
    emit rowHeightChanged(0, height);
}

int CStyleGridExtras::RowHeight(int row) const
{
    const int height = m_rows.at(row - 1).height;
    // A stored height of 0 or less means the row has none of its own and follows the default.
    return height > 0 ? height : m_defaultRowHeight;
}

void CStyleGridExtras::setRowHeight(int row, int height)
{
    GridRow &target = m_rows[row - 1];
    const int old = RowHeight(row);
    // A height equal to the default is stored as 0, so the row keeps following it. With a default
    // of 20, setting 20 stores 0, and a later default of 24 makes the row 24 high.
    target.height = height == m_defaultRowHeight ? 0 : height;
    if (RowHeight(row) != old)
        emit rowHeightChanged(row, RowHeight(row));
}

void CStyleGridExtras::setLockDrawing(bool locked)
{
    // The lock is one flag, not a count. Methods that can run inside a longer locked change
    // therefore remember the state they found before locking.
    if (locked == m_lockDrawing)
        return;
    m_lockDrawing = locked;
    emit drawingLockChanged(locked);
}

// ---- Selection ----

QList<int> CStyleGridExtras::selectedRows() const
{
    QList<int> rows;
    for (const QItemSelectionRange &range : m_selection->selection()) {
        for (int r = range.top(); r <= range.bottom(); ++r)
            rows.append(r + 1);
    }
    // Ranges come in the order they were selected, and two ranges can hold different cells of the
    // same row, so the rows are sorted and repeats dropped.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

int CStyleGridExtras::FirstSelectedRow() const
{
    const QList<int> rows = selectedRows();
    return rows.isEmpty() ? 0 : rows.first();
}

void CStyleGridExtras::selectRow(int row)
{
    // A row outside the grid, 0 included, clears the selection, so the 0 that rowOfTag gives for
    // an unknown tag can be passed straight on.
    if (row < 1 || row > Rows() || m_cols == 0) {
        m_selection->clearSelection();
        return;
    }
    m_selection->setCurrentIndex(index(row - 1, 0),
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void CStyleGridExtras::setSelectedRows(const QList<int> &rows)
{
    // The whole selection is gathered first and applied in one call, so listeners see one change
    // instead of one per row. Rows outside the grid are skipped.
    QItemSelection selection;
    if (m_cols > 0) {
        for (const int row : rows) {
            if (row >= 1 && row <= Rows())
                selection.select(index(row - 1, 0), index(row - 1, m_cols - 1));
        }
    }
    m_selection->select(selection, QItemSelectionModel::ClearAndSelect);
}

void CStyleGridExtras::SetSelectedRowIDs(const QString &state, const QString &separator)
{
    const GridViewState::Reading reading =
        GridViewState::fromText(state, separator, Rows(), std::max(1, Cols()));
    // A missing number keeps the position the grid has. The position is
    // taken before the selection, so that the selection's event reads it.
    const int vertical = reading.positions > 0 ? reading.state.firstRow : m_vScroll;
    const int horizontal = reading.positions > 1 ? reading.state.firstColumn : m_hScroll;
    const bool moved = vertical != m_vScroll || horizontal != m_hScroll;
    // The new position is stored before any signal goes out. A view that obeys scrollRequested and
    // reports the same position through scrolledTo then finds nothing changed, and scrolled is not
    // sent twice.
    m_vScroll = vertical;
    m_hScroll = horizontal;
    setSelectedRows(reading.state.rows);
    // Sent even when the stored position is the same, so the view is told where to stand after
    // each restore; scrolled goes out only on a real move.
    emit scrollRequested(vertical, horizontal);
    if (moved)
        emit scrolled();
    if (!reading.complete())
        emit ExceptionHandler(
            QStringLiteral("SetSelectedRowIDs Method"),
            QStringLiteral("The view state \"%1\" lacks its scroll position.").arg(state),
            QString());
}

QString CStyleGridExtras::GetSelectedRowIDs(const QString &separator) const
{
    // The order is vertical position, horizontal position, selected rows. SetSelectedRowIDs needs
    // the same separator to read the text back.
    return GridViewState {m_vScroll, m_hScroll, selectedRows()}.toText(separator);
}

void CStyleGridExtras::scrolledTo(int vertical, int horizontal)
{
    if (vertical == m_vScroll && horizontal == m_hScroll)
        return;
    m_vScroll = vertical;
    m_hScroll = horizontal;
    emit scrolled();
}

// ---- Sorting ----

std::function<int(int, int)> CStyleGridExtras::comparison(int key) const
{
    // Works out one key per row up front, so cells are parsed once and not at each comparison. The
    // returned function owns its keys and takes 0-based row places as they were when it was made,
    // so it must be used before the rows move.
    const GridColumn &keyColumn = column(key);
    const int n = Rows();
    switch (keyColumn.sortType) {
    case 1:
    case 2:
    case 5: {
        QList<double> values(n);
        const QString symbol = keyColumn.sortPrefixToRemove.isEmpty()
            ? locale.currencySymbol()
            : keyColumn.sortPrefixToRemove;
        for (int r = 0; r < n; ++r) {
            if (keyColumn.sortType == 5)
                values[r] = double(m_rows.at(r).tag);
            else if (keyColumn.sortType == 1)
                values[r] = GridSortKeys::numberOf(CellText(key, r + 1), locale);
            else
                values[r] = GridSortKeys::amountOf(CellText(key, r + 1), locale, symbol);
        }
        return [values](int a, int b) {
            return sign(values.at(a), values.at(b));
        };
    }
    case 4: {
        QList<QDate> dates(n);
        for (int r = 0; r < n; ++r)
            ParseDate_FixFixer::ParseDate_Fix(CellText(key, r + 1), dates[r]);
        // Since an invalid date equals everything, equality does not carry over: with 3 January,
        // "x" and 1 January, "x" equals both though they differ. std::sort does not allow such a
        // comparison, so it must not be handed to it.
        return [dates](int a, int b) {
            const QDate &x = dates.at(a);
            const QDate &y = dates.at(b);
            // A cell that is no date is equal to every other cell.
            return x.isValid() && y.isValid() ? sign(x.toJulianDay(), y.toJulianDay()) : 0;
        };
    }
    // Every other sort type, 3 included, compares as text by the locale's collation rules rather
    // than by character codes.
    default: {
        QCollator collator(locale);
        QList<QCollatorSortKey> keys;
        keys.reserve(n);
        for (int r = 0; r < n; ++r)
            keys.append(collator.sortKey(CellText(key, r + 1)));
        return [keys](int a, int b) {
            const int result = keys.at(a).compare(keys.at(b));
            return result < 0 ? -1 : (result > 0 ? 1 : 0);
        };
    }
    }
}

void CStyleGridExtras::Sort(int sortColumn)
{
    guarded("Sort method in CStyleGridExtras class", [&] {
        if (m_rows.isEmpty())
            return;
        const GridColumn &asked = column(sortColumn);
        // Type 3 borrows another column's keys: if column 2 has type 3 and names column 5, rows
        // are ordered by column 5 under that column's own sort type, while the indicator stays on
        // column 2. The step is taken once; a type 3 in column 5 is not followed further.
        const int key = asked.sortType == 3 ? asked.sortByOtherColumn : sortColumn;
        // An unknown column throws here or in the look-up above, before the lock, the indicator or
        // any row has been touched.
        const auto compare = comparison(key);
        m_sortIndicatorColumn = sortColumn;
        const bool wasLocked = m_lockDrawing;
        setLockDrawing(true);
        m_iColumn = key;
        const QList<int> order = GridSortKeys::order(Rows(), SortedBackwardsFlag, compare);

        // Rows move as a layout change, so the selection and every other
        // persistent index follow their rows.
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        // order lists the old row for each new place; newPlace is its inverse, needed to move
        // indexes. For the order 2, 0, 1 it holds 1, 2, 0: old row 0 is now at place 1.
        QList<int> newPlace(order.size());
        QList<GridRow> sorted;
        sorted.reserve(order.size());
        for (int i = 0; i < order.size(); ++i) {
            newPlace[order.at(i)] = i;
            sorted.append(std::move(m_rows[order.at(i)]));
        }
        m_rows = std::move(sorted);
        // The persistent indexes are still the old ones here and are translated through newPlace.
        // This has to happen between the two layout signals, as Qt requires.
        const QModelIndexList from = persistentIndexList();
        QModelIndexList to;
        to.reserve(from.size());
        for (const QModelIndex &old : from)
            to.append(index(newPlace.at(old.row()), old.column()));
        changePersistentIndexList(from, to);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
        if (m_cols > 0)
            emit headerDataChanged(Qt::Horizontal, 0, m_cols - 1);

        // Drawing is released only if this call locked it, so a caller such as headerClicked keeps
        // its own lock.
        if (!wasLocked)
            setLockDrawing(false);
        // While rows move m_iColumn is the key column; afterwards it is the asked one, so sorting
        // m_iColumn again goes through the type 3 step anew.
        m_iColumn = sortColumn;
    });
}

void CStyleGridExtras::sortByStored(int stored)
{
    // The sign carries the direction: -3 sorts column 3 backwards, 3 sorts it forwards.
    SortedBackwardsFlag = stored < 0;
    Sort(qAbs(stored));
}

// ---- Fitting ----

QFont CStyleGridExtras::fontOf(int columnNumber, int row) const
{
    // The nearest setting wins: the cell's own font, then the column's, then the default.
    const GridCell &c = cell(columnNumber, row);
    if (c.font)
        return *c.font;
    const GridColumn &settingsOf = column(columnNumber);
    return settingsOf.font ? *settingsOf.font : defaultFont;
}

int CStyleGridExtras::alignmentCode(int columnNumber, int row) const
{
    const GridCell &c = cell(columnNumber, row);
    // An alignment of 0 set on the cell still counts as its own; only a cell without one takes the
    // column's.
    return c.alignment ? *c.alignment : column(columnNumber).alignment;
}

void CStyleGridExtras::setCellAlignment(int columnNumber, int row, int code)
{
    QList<GridCell> &cells = m_rows[row - 1].cells;
    // A row may store fewer cells than the column number, so blank cells are added up to it before
    // the code is written.
    if (cells.size() < columnNumber)
        cells.resize(columnNumber);
    cells[columnNumber - 1].alignment = code;
    const QModelIndex at = index(row - 1, columnNumber - 1);
    emit dataChanged(at, at, {Qt::TextAlignmentRole, AlignmentCodeRole});
}

int CStyleGridExtras::GetCellTextSize(int columnNumber, int row) const
{
    // The parts add up as follows: a measured width of 100 with a left indent of 4, two commas and
    // bold type gives 100 + 4 + 2 + 1 + 7 = 114.
    const QFont font = fontOf(columnNumber, row);
    // A column fitted to a text grows no wider than a screen.
    const QString text = VisibleText::start(CellText(columnNumber, row), VisibleText::kLargestCell);
    // The program's allowance: a pixel per comma-separated field, and more for bold.
    return m_measure->textWidth(font, text + QLatin1Char(' ')) + cell(columnNumber, row).leftIndent
        + int(text.count(QLatin1Char(','))) + 1 + (font.bold() ? 7 : 0);
}

int CStyleGridExtras::GetCellWidth_Span(int columnNumber, int row) const
{
    // The room left for text in the cell, to be compared with GetCellTextSize.
    return column(columnNumber).width - cell(columnNumber, row).leftIndent;
}

int CStyleGridExtras::wrappedHeight(const QFont &font, const QString &text, int room) const
{
    // Only the start of the text that a row as tall as a screen shows is laid out.
    const int line = qMax(1, m_measure->wrappedHeight(font, QString(), room));
    // The height of an empty text serves as the height of one line and is held at 1 or more, so
    // the division cannot be by zero. Adding 1 makes up for the fraction the division drops.
    const QString shown = VisibleText::start(text, room, VisibleText::kLargestCell / line + 1);
    return qMin(m_measure->wrappedHeight(font, shown, room), VisibleText::kLargestCell);
}

void CStyleGridExtras::ColumnResize(int columnNumber)
{
    guarded("ColumnResize method in CStyleGridExtras class", [&] {
        const GridColumn &target = column(columnNumber);
        int widest = m_measure->textWidth(defaultFont, target.header + QLatin1Char(' '));
        QString widestText = target.header;
        // All rows go back to the default height first, because heights fitted to the old width no
        // longer suit the new one. This also clears the marks that ResizeRows goes by.
        RowResizeReset();
        for (int row = 1; row <= Rows(); ++row) {
            if (CellText(columnNumber, row).isEmpty())
                continue;
            const int width = GetCellTextSize(columnNumber, row);
            if (width > widest) {
                widest = width;
                widestText = CellText(columnNumber, row);
            }
        }
        // The width stays as it is when the grid has no rows, or when the header and all cells of
        // the column are empty.
        if (!widestText.isEmpty() && Rows() >= 1)
            setColumnWidth(
                columnNumber,
                qMin(widest + cell(columnNumber, 1).leftIndent, VisibleText::kLargestCell));
    });
}

void CStyleGridExtras::RowResize(int columnNumber, bool mark)
{
    guarded("RowResize method in CStyleGridExtras class", [&] {
        const bool wasLocked = m_lockDrawing;
        setLockDrawing(true);
        bool fittedAny = false;
        const int columnAlignment = column(columnNumber).alignment;
        for (int row = 1; row <= Rows(); ++row) {
            const QString text = CellText(columnNumber, row);
            if (text.isEmpty())
                continue;
            const int need = GetCellTextSize(columnNumber, row);
            const int room = GetCellWidth_Span(columnNumber, row);
            const QFont font = fontOf(columnNumber, row);
            const GridCell &fitted = cell(columnNumber, row);
            const int border = fitted.extended && fitted.borderBottom ? fitted.borderWidth : 0;
            // A text wider than its room has to wrap. A narrower one is looked at as well when the
            // room is wider than the default row height, as with a room of 100 and a height of 20,
            // since another fitted column may need the row taller. A text exactly as wide as its
            // room is left alone.
            const bool needsFitting =
                room < need || (need<room &&double(room) / double(m_defaultRowHeight)> 1.0);
            if (!needsFitting)
                continue;
            fittedAny = true;
            // Code 0 draws at the top left, so a text of several lines starts at the top of its
            // row.
            if (columnAlignment == 10)
                setCellAlignment(columnNumber, row, 0);
            // This text fits on its own, so the columns already marked as fitted decide the
            // height. Only if none of them raises the row is it set from this text.
            if (need < room) {
                bool raised = false;
                for (int other = 1; other <= m_cols; ++other) {
                    if (other == columnNumber || !column(other).rowResized)
                        continue;
                    const int height =
                        wrappedHeight(font, CellText(other, row), GetCellWidth_Span(other, row))
                        + border;
                    if (RowHeight(row) < height) {
                        setRowHeight(row, height);
                        raised = true;
                    }
                }
                if (!raised)
                    setRowHeight(row, wrappedHeight(font, text, room) + border);
                // The row ended at the default height, so the top alignment is exchanged for 20,
                // which alignmentOf draws left and vertically centred.
                if (RowHeight(row) == m_defaultRowHeight && alignmentCode(columnNumber, row) == 0)
                    setCellAlignment(columnNumber, row, 20);
            } else {
                // With a wrapped height of 48 and a bottom border of 2 the row becomes 50 high.
                setRowHeight(row, wrappedHeight(font, text, room) + border);
            }
        }
        // The mark tells ResizeRows to fit this column again. It is also taken away when no cell
        // needed fitting, and RowResized is sent only when one did.
        if (mark && Rows() >= 1) {
            settings(columnNumber).rowResized = fittedAny;
            if (fittedAny)
                emit RowResized(columnNumber);
        }
        if (!wasLocked)
            setLockDrawing(false);
    });
}

void CStyleGridExtras::ResizeRows()
{
    guarded("ResizeRows method in CStyleGridExtras class", [&] {
        const bool wasLocked = m_lockDrawing;
        setLockDrawing(true);
        for (int c = 1; c <= m_cols; ++c) {
            // Passing false leaves the marks alone, so the set of fitted columns stays the same
            // while this loop reads it.
            if (column(c).rowResized)
                RowResize(c, false);
        }
        if (!wasLocked)
            setLockDrawing(false);
    });
}

void CStyleGridExtras::RowResizeReset()
{
    guarded("RowResizeReset method in CStyleGridExtras class", [&] {
        setLockDrawing(true);
        for (int row = 1; row <= Rows(); ++row) {
            setRowHeight(row, m_defaultRowHeight);
            for (int c = 1; c <= m_cols; ++c) {
                // Code 0 is what RowResize gives fitted cells; here it is turned back into a
                // vertically centred one.
                if (alignmentCode(c, row) == 0)
                    setCellAlignment(c, row, 20);
            }
        }
        // Runs over all stored settings and not just m_cols, so a column cut off by setCols does
        // not come back still marked as fitted.
        for (int c = 1; c < m_columns.size(); ++c)
            m_columns[c].rowResized = false;
        setLockDrawing(false);
    });
}

void CStyleGridExtras::rowsToDefaultHeight(int columnNumber)
{
    // Unlike RowResizeReset this keeps the rowResized marks and realigns only the given column. A
    // column number outside the grid resets the heights alone.
    const bool wasLocked = m_lockDrawing;
    setLockDrawing(true);
    for (int row = 1; row <= Rows(); ++row) {
        setRowHeight(row, m_defaultRowHeight);
        if (columnNumber >= 1 && columnNumber <= m_cols && alignmentCode(columnNumber, row) == 0)
            setCellAlignment(columnNumber, row, 20);
    }
    setLockDrawing(wasLocked);
}

void CStyleGridExtras::setRowResized(int columnNumber, bool fitted)
{
    settings(columnNumber).rowResized = fitted;
}

// ---- User acts ----

void CStyleGridExtras::headerClicked(int columnNumber, HeaderClick click)
{
    // A click whose option is switched off falls through to sorting: FitWidth with
    // HeaderOptionClick_ColumnResize false sorts the column if HeaderClick_Sort is set.
    guarded("ColumnHeaderClick event in CStyleGridExtras class", [&] {
        if (click == HeaderClick::FitWidth && HeaderOptionClick_ColumnResize) {
            ColumnResize(columnNumber);
            emit ColumnResized(columnNumber);
        } else if (click == HeaderClick::FitRows && HeaderCommandClick_RowResize) {
            RowResize(columnNumber, true);
        } else if (HeaderClick_Sort) {
            // Locking here as well keeps drawing off until ColumnSorted has been handled, since
            // Sort leaves a lock it finds in place.
            const bool wasLocked = m_lockDrawing;
            setLockDrawing(true);
            // The sorted column again reverses; another column keeps the direction.
            if (columnNumber == m_sortIndicatorColumn) {
                SortedBackwardsFlag = !SortedBackwardsFlag;
                Sort(m_iColumn);
            } else {
                Sort(columnNumber);
            }
            emit ColumnSorted(columnNumber);
            setLockDrawing(wasLocked);
        }
    });
}

void CStyleGridExtras::edgeDragged(int columnNumber, int width, bool finished)
{
    guarded("MouseDrag event in CStyleGridExtras class", [&] {
        // During the drag the width follows the pointer but not below the column's minimum: with a
        // minimum of 30, a drag to 12 gives 30. The column is noted only when its width really
        // changes.
        if (!finished) {
            const int narrowest = column(columnNumber).minWidth;
            if (qMax(width, narrowest) != column(columnNumber).width) {
                setColumnWidth(columnNumber, qMax(width, narrowest));
                m_draggedColumn = columnNumber;
            }
            return;
        }
        // The end of the drag reports the noted column once and forgets it, so a press and release
        // without a change sends no ColumnResized. The width passed with that last call is not
        // used.
        const int dragged = std::exchange(m_draggedColumn, 0);
        if (dragged > 0)
            emit ColumnResized(dragged);
    });
}

void CStyleGridExtras::cornerClicked()
{
    guarded("CornerBtnClick event in CStyleGridExtras class", [&] {
        bool handled = false;
        // A receiver sets handled to true to keep the grid from reversing its sort. It has to be
        // connected directly, because handled is read as soon as the signal returns.
        emit CornerBtnClick(handled);
        if (HandleCornerButtonClicks && !handled) {
            SortedBackwardsFlag = !SortedBackwardsFlag;
            Sort(m_iColumn);
        }
    });
}

int CStyleGridExtras::scrollAfterKey(ScrollKey key, int rows, int rowsOnScreen, int firstOnScreen)
{
    // Gives the row to put first on screen, without limiting it to the grid: with 20 rows on
    // screen, PageDown from row 21 gives 41 and PageUp from row 5 gives -15.
    switch (key) {
    case ScrollKey::Home:
        return 1;
    case ScrollKey::End:
        return rows - rowsOnScreen;
    case ScrollKey::PageUp:
        return firstOnScreen - rowsOnScreen;
    case ScrollKey::PageDown:
        return firstOnScreen + rowsOnScreen;
    }
    return firstOnScreen;
}

std::optional<int> CStyleGridExtras::scrollToReveal(int row, int rows, int rowsOnScreen,
                                                    int firstOnScreen)
{
    // A row just above the first one on screen is out of view too.
    if (row <= firstOnScreen + rowsOnScreen - 1 && row >= firstOnScreen)
        return std::nullopt;
    // The row is placed last on screen: with 100 rows, 20 on screen and the first at 50, row 30
    // gives 11, so rows 11 to 30 show. Row 5 lies within the first screen and gives 1.
    if (row == rows || row > rowsOnScreen)
        return row - rowsOnScreen + 1;
    return 1;
}

// ---- QAbstractTableModel ----

int CStyleGridExtras::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, so any valid parent reports none.
    return parent.isValid() ? 0 : Rows();
}

int CStyleGridExtras::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

Qt::Alignment CStyleGridExtras::alignmentOf(int code)
{
    // Only -1 and 0 have a drawing of their own; every other code, 10 and 20 among them, is left
    // and vertically centred.
    switch (code) {
    case -1:
        return Qt::AlignRight | Qt::AlignVCenter;
    case 0:
        return Qt::AlignLeft | Qt::AlignTop;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

QVariant CStyleGridExtras::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row() + 1;
    const int columnNumber = index.column() + 1;
    const GridCell &c = cell(columnNumber, row);
    switch (role) {
    case Qt::DisplayRole:
        return c.text;
    case Qt::FontRole:
        return fontOf(columnNumber, row);
    case Qt::ForegroundRole: {
        if (c.textColor)
            return *c.textColor;
        const GridColumn &settingsOf = column(columnNumber);
        // An empty value leaves the text colour to the view when neither the cell nor its column
        // sets one.
        return settingsOf.textColor ? QVariant(*settingsOf.textColor) : QVariant();
    }
    case Qt::TextAlignmentRole:
        return int(alignmentOf(alignmentCode(columnNumber, row)));
    case Qt::DecorationRole:
        return c.image.isNull() ? QVariant() : QVariant(c.image);
    case AlignmentCodeRole:
        // Gives the raw code, because several codes share one Qt alignment and cannot be told
        // apart from it.
        return alignmentCode(columnNumber, row);
    case LeftIndentRole:
        return c.leftIndent;
    case RightIndentRole:
        return c.rightIndent;
    case ImageOffsetRole:
        return c.imageOffset;
    case TagRole:
        return m_rows.at(index.row()).tag;
    default:
        return {};
    }
}

QVariant CStyleGridExtras::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= Rows())
            return {};
        if (role == Qt::DisplayRole)
            return section + 1;
        if (role == RowHeightRole)
            return RowHeight(section + 1);
        return {};
    }
    if (section < 0 || section >= m_cols)
        return {};
    // Section 0 is column 1, as entry 0 of m_columns is not shown.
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

Qt::ItemFlags CStyleGridExtras::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Cells can be selected but not edited through the model, as the editable flag is left out.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
