/*
 * Turns clicks and drags on the grid's header, column edges and corner into sorting and fitting,
 * and announces the outcome by signals. A drag arrives as a series of calls that share
 * m_draggedColumn until the finishing one.
 */
#include "core/controls/GridModel.h"

void GridModel::headerClicked(int columnNumber, HeaderClick click)
{
    guarded("ColumnHeaderClick event in CStyleGridExtras class", [&] {
        // A fitting click whose option is switched off falls through to the last branch and sorts
        // if HeaderClick_Sort is on.
        if (click == HeaderClick::FitWidth && HeaderOptionClick_ColumnResize) {
            ColumnResize(columnNumber);
            emit ColumnResized(columnNumber);
        } else if (click == HeaderClick::FitRows && HeaderCommandClick_RowResize) {
            RowResize(columnNumber, true);
        } else if (HeaderClick_Sort) {
            // The lock spans ColumnSorted too, so slots connected directly run before drawing
            // resumes.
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

void GridModel::edgeDragged(int columnNumber, int width, bool finished)
{
    guarded("MouseDrag event in CStyleGridExtras class", [&] {
        if (!finished) {
            const int narrowest = column(columnNumber).minWidth;
            // With a minimum of 30, a drag to 12 gives 30, and further moves below 30 change
            // nothing.
            if (qMax(width, narrowest) != column(columnNumber).width) {
                setColumnWidth(columnNumber, qMax(width, narrowest));
                m_draggedColumn = columnNumber;
            }
            return;
        }
        // The finishing call reports the column recorded while moving and clears it, so a press
        // that changed no width emits nothing.
        const int dragged = std::exchange(m_draggedColumn, 0);
        if (dragged > 0)
            emit ColumnResized(dragged);
    });
}

void GridModel::cornerClicked()
{
    guarded("CornerBtnClick event in CStyleGridExtras class", [&] {
        bool handled = false;
        emit CornerBtnClick(handled);
        // handled is read right after the signal, so a slot must set it during the emit to keep
        // the sort from running.
        if (HandleCornerButtonClicks && !handled) {
            SortedBackwardsFlag = !SortedBackwardsFlag;
            Sort(m_iColumn);
        }
    });
}
