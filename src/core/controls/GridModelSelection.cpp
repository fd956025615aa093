/*
 * Keeps the selected rows and the scroll position, and converts both to and from a text that can
 * restore them later. The selection itself lives in the selection model, with rows counted from 0,
 * while callers see numbers from 1. The scroll position is held in m_vScroll and m_hScroll:
 * restoring a state asks the view to move through scrollRequested, and scrolledTo takes in the
 * position reported from outside.
 */
#include "core/controls/GridModel.h"

#include "core/controls/GridViewState.h"

QList<int> GridModel::selectedRows() const
{
    QList<int> rows;
    for (const QItemSelectionRange &range : m_selection->selection()) {
        for (int r = range.top(); r <= range.bottom(); ++r)
            rows.append(r + 1);
    }
    std::sort(rows.begin(), rows.end());
    // Several ranges can cover different cells of one row, which would list it twice; unique drops
    // neighbours only, hence the sort before it.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// Rows count from 1, so 0 means that nothing is selected.
int GridModel::FirstSelectedRow() const
{
    const QList<int> rows = selectedRows();
    return rows.isEmpty() ? 0 : rows.first();
}

void GridModel::selectRow(int row)
{
    // A row out of range clears the selection instead of keeping the old one.
    if (row < 1 || row > Rows() || m_cols == 0) {
        m_selection->clearSelection();
        return;
    }
    m_selection->setCurrentIndex(index(row - 1, 0),
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void GridModel::setSelectedRows(const QList<int> &rows)
{
    // The ranges are gathered first and applied in one call, so the old selection is replaced in a
    // single step. Rows out of range are left out, and an empty list clears the selection.
    QItemSelection selection;
    if (m_cols > 0) {
        for (const int row : rows) {
            if (row >= 1 && row <= Rows())
                selection.select(index(row - 1, 0), index(row - 1, m_cols - 1));
        }
    }
    m_selection->select(selection, QItemSelectionModel::ClearAndSelect);
}

void GridModel::SetSelectedRowIDs(const QString &state, const QString &separator)
{
    const GridViewState::Reading reading =
        GridViewState::fromText(state, separator, Rows(), std::max(1, Cols()));
    // A missing number keeps the position the grid has. The position is
    // taken before the selection, so that the selection's event reads it.
    const int vertical = reading.positions > 0 ? reading.state.firstRow : m_vScroll;
    const int horizontal = reading.positions > 1 ? reading.state.firstColumn : m_hScroll;
    const bool moved = vertical != m_vScroll || horizontal != m_hScroll;
    m_vScroll = vertical;
    m_hScroll = horizontal;
    setSelectedRows(reading.state.rows);
    emit scrollRequested(vertical, horizontal);
    if (moved)
        emit scrolled();
    // An incomplete state is still applied as far as it goes; the report comes afterwards.
    if (!reading.complete())
        emit ExceptionHandler(
            QStringLiteral("SetSelectedRowIDs Method"),
            QStringLiteral("The view state \"%1\" lacks its scroll position.").arg(state),
            QString());
}

QString GridModel::GetSelectedRowIDs(const QString &separator) const
{
    return GridViewState {m_vScroll, m_hScroll, selectedRows()}.toText(separator);
}

void GridModel::scrolledTo(int vertical, int horizontal)
{
    // An unchanged position ends here, so a view that echoes the position set by SetSelectedRowIDs
    // causes no second scrolled signal.
    if (vertical == m_vScroll && horizontal == m_hScroll)
        return;
    m_vScroll = vertical;
    m_hScroll = horizontal;
    emit scrolled();
}

// The result is not bounded to the grid's rows: with 20 rows on screen and row 5 first, PageUp
// gives -15.
int GridModel::scrollAfterKey(ScrollKey key, int rows, int rowsOnScreen, int firstOnScreen)
{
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

std::optional<int> GridModel::scrollToReveal(int row, int rows, int rowsOnScreen, int firstOnScreen)
{
    // A row just above the first one on screen is out of view too.
    if (row <= firstOnScreen + rowsOnScreen - 1 && row >= firstOnScreen)
        return std::nullopt;
    // With 20 rows on screen and row 5 first, rows 5 to 24 are in view. Row 30 gives 30 - 20 + 1 =
    // 11 and so becomes the last one shown; row 3 falls through to 1.
    if (row == rows || row > rowsOnScreen)
        return row - rowsOnScreen + 1;
    return 1;
}
