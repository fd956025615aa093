#pragma once

#include "core/undo/UndoNames.h"

#include <QDate>
#include <QString>

class GridModel;
class GraphTabController;

// The document window's side of undo and redo: what only a window can do.
// Core declares it, the window implements it and hands itself to UndoReplay;
// without a window (tests, a document not shown) nullptr is passed and
// only the document changes.
class UndoView
{
public:
    virtual ~UndoView() = default;

    // Called once after a whole group was undone (or redone), never per item:
    // the tab shown refills what it needs (after an undo the register or the
    // scheduled-entries grid; after a redo also the yearly summary's group
    // popup and grid).
    virtual void refreshAfterUndo() = 0;
    virtual void refreshAfterRedo() = 0;

    // The selection step of the group, category and payment items, after the
    // whole group was undone. reselectGroup: the yearly summary's group popup
    // is refilled and shows group (or keeps its current group when that one
    // is gone), the grid is refilled for it and gets back viewState (the
    // summary grid's scroll positions and selected rows, "," after each).
    // refillSummary: the grid is refilled for the group shown and gets back
    // viewState. A window without a yearly summary does nothing.
    virtual void reselectGroup(const QString &group, const QString &viewState)
    {
        Q_UNUSED(group)
        Q_UNUSED(viewState)
    }
    virtual void refillSummary(const QString &viewState) { Q_UNUSED(viewState) }

    // An entry an undo or redo put in (or took out of) list (0 expenses, 1
    // income, 2 bank accounts) at index, dated date; told for each such entry
    // before the refresh, so that the register then shows date's month with
    // those entries selected (for one taken out, the entry now standing in its
    // place, or the month's last row).
    virtual void entryReplayed(int list, qsizetype index, const QDate &date, bool present)
    {
        Q_UNUSED(list)
        Q_UNUSED(index)
        Q_UNUSED(date)
        Q_UNUSED(present)
    }

    // The layout items (column widths, sort, fitted rows): the grid showing
    // that grid's list now, whatever tab is in front (the register grid only
    // while its list popup shows that list), or nullptr; and whether that
    // grid is on the tab in front showing that list.
    virtual GridModel *layoutGrid(UndoNames::Grid grid)
    {
        Q_UNUSED(grid)
        return nullptr;
    }
    virtual bool layoutGridInFront(UndoNames::Grid grid) const
    {
        Q_UNUSED(grid)
        return false;
    }

    // The graph tab's controller, whose report list and chart the graph report
    // items bring up to date; nullptr without a graph tab.
    virtual GraphTabController *graphReports() { return nullptr; }
};
