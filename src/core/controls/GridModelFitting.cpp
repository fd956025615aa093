/*
 * Resolves the font and alignment of a cell and fits column widths and row heights to text. Both
 * lookups start at the cell and fall back to its column, and the measuring uses the same font that
 * is shown. RowResize compares the width a text needs with the room its column gives, then sets
 * row heights and alignment codes to match. A column's rowResized flag remembers that its rows
 * were fitted: ResizeRows repeats the work from it and RowResizeReset clears it. Row and column
 * numbers count from 1, the stored rows from 0.
 */
#include "core/controls/GridModel.h"

#include "core/controls/VisibleText.h"

// A font set on the cell wins over the column's, and the default font ends the chain, so there is
// an answer even where neither is set.
QFont GridModel::fontOf(int columnNumber, int row) const
{
    const GridCell &c = cell(columnNumber, row);
    if (c.font)
        return *c.font;
    const GridColumn &settingsOf = column(columnNumber);
    return settingsOf.font ? *settingsOf.font : defaultFont;
}

int GridModel::alignmentCode(int columnNumber, int row) const
{
    const GridCell &c = cell(columnNumber, row);
    return c.alignment ? *c.alignment : column(columnNumber).alignment;
}

void GridModel::setCellAlignment(int columnNumber, int row, int code)
{
    written(row - 1);
    QList<GridCell> &cells = m_rows[row - 1].cells;
    // A row may hold fewer cells than the grid has columns; its list grows just far enough to
    // store this one.
    if (cells.size() < columnNumber)
        cells.resize(columnNumber);
    cells[columnNumber - 1].alignment = code;
    const QModelIndex at = index(row - 1, columnNumber - 1);
    emit dataChanged(at, at, {Qt::TextAlignmentRole, AlignmentCodeRole});
}

int GridModel::GetCellTextSize(int columnNumber, int row) const
{
    // For a bold "a,b" with an indent of 4, whose text and trailing space measure 30, the result
    // is 30 + 4 + 1 + 1 + 7 = 43.
    const QFont font = fontOf(columnNumber, row);
    // A column fitted to a text grows no wider than a screen.
    const QString text = VisibleText::start(CellText(columnNumber, row), VisibleText::kLargestCell);
    // The program's allowance: a pixel per comma-separated field, and more for bold.
    return m_measure->textWidth(font, text + QLatin1Char(' ')) + cell(columnNumber, row).leftIndent
        + int(text.count(QLatin1Char(','))) + 1 + (font.bold() ? 7 : 0);
}

int GridModel::GetCellWidth_Span(int columnNumber, int row) const
{
    return column(columnNumber).width - cell(columnNumber, row).leftIndent;
}

int GridModel::wrappedHeight(const QFont &font, const QString &text, int room) const
{
    // Only the start of the text that a row as tall as a screen shows is laid out.
    const int line = qMax(1, m_measure->wrappedHeight(font, QString(), room));
    const QString shown = VisibleText::start(text, room, VisibleText::kLargestCell / line + 1);
    return qMin(m_measure->wrappedHeight(font, shown, room), VisibleText::kLargestCell);
}

void GridModel::ColumnResize(int columnNumber)
{
    guarded("ColumnResize method in CStyleGridExtras class", [&] {
        const GridColumn &target = column(columnNumber);
        int widest = m_measure->textWidth(defaultFont, target.header + QLatin1Char(' '));
        QString widestText = target.header;
        // Earlier row fitting was made for the old width, so heights, alignment codes and
        // rowResized flags are reset for the whole grid, not just this column.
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
        // Without rows, or with no text in header and cells, the column keeps its width.
        if (!widestText.isEmpty() && Rows() >= 1)
            setColumnWidth(
                columnNumber,
                qMin(widest + cell(columnNumber, 1).leftIndent, VisibleText::kLargestCell));
    });
}

void GridModel::RowResize(int columnNumber, bool mark)
{
    guarded("RowResize method in CStyleGridExtras class", [&] {
        // The earlier lock state is kept so that a caller holding the lock, such as ResizeRows,
        // still holds it when this returns.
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
            // Taken as a plain number before setCellAlignment runs, since that call can resize the
            // cell list that fitted may refer into.
            const int border = fitted.extended && fitted.borderBottom ? fitted.borderWidth : 0;
            // A text that exactly fills its room is skipped. One with room to spare is fitted when
            // the room exceeds the default row height: at a default of 20, a need of 40 in a room
            // of 100 passes, a need of 10 in a room of 15 does not.
            const bool needsFitting =
                room < need || (need<room &&double(room) / double(m_defaultRowHeight)> 1.0);
            if (!needsFitting)
                continue;
            fittedAny = true;
            // Code 0 on the cell shows the text at the top left, so wrapped lines start at the
            // row's upper edge.
            if (columnAlignment == 10)
                setCellAlignment(columnNumber, row, 0);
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
                // A row left at the default height needs no top alignment, so code 0 becomes 20,
                // which alignmentOf centres vertically.
                if (RowHeight(row) == m_defaultRowHeight && alignmentCode(columnNumber, row) == 0)
                    setCellAlignment(columnNumber, row, 20);
            } else {
                setRowHeight(row, wrappedHeight(font, text, room) + border);
            }
        }
        // ResizeRows passes mark as false, which leaves the flags it loops over untouched and
        // emits no RowResized.
        if (mark && Rows() >= 1) {
            settings(columnNumber).rowResized = fittedAny;
            if (fittedAny)
                emit RowResized(columnNumber);
        }
        if (!wasLocked)
            setLockDrawing(false);
    });
}

void GridModel::ResizeRows()
{
    guarded("ResizeRows method in CStyleGridExtras class", [&] {
        const bool wasLocked = m_lockDrawing;
        setLockDrawing(true);
        for (int c = 1; c <= m_cols; ++c) {
            if (column(c).rowResized)
                RowResize(c, false);
        }
        if (!wasLocked)
            setLockDrawing(false);
    });
}

void GridModel::RowResizeReset()
{
    guarded("RowResizeReset method in CStyleGridExtras class", [&] {
        setLockDrawing(true);
        for (int row = 1; row <= Rows(); ++row) {
            setRowHeight(row, m_defaultRowHeight);
            for (int c = 1; c <= m_cols; ++c) {
                if (alignmentCode(c, row) == 0)
                    setCellAlignment(c, row, 20);
            }
        }
        // Columns are stored under their own number, so slot 0 belongs to none of them.
        for (int c = 1; c < m_columns.size(); ++c)
            m_columns[c].rowResized = false;
        setLockDrawing(false);
    });
}

// A column number outside 1 to m_cols resets the heights alone. Unlike RowResizeReset, this leaves
// the rowResized flags as they are.
void GridModel::rowsToDefaultHeight(int columnNumber)
{
    const bool wasLocked = m_lockDrawing;
    setLockDrawing(true);
    for (int row = 1; row <= Rows(); ++row) {
        setRowHeight(row, m_defaultRowHeight);
        if (columnNumber >= 1 && columnNumber <= m_cols && alignmentCode(columnNumber, row) == 0)
            setCellAlignment(columnNumber, row, 20);
    }
    setLockDrawing(wasLocked);
}

void GridModel::setRowResized(int columnNumber, bool fitted)
{
    settings(columnNumber).rowResized = fitted;
}
