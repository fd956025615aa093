#pragma once

#include <QList>
#include <QString>

// What the contextual menus of the window's three grids hold, and when a
// double-click runs the tab's Edit command, decided from what the grids show
// without any widget. A menu is made of the window's own menu-bar items (by
// item name, so each shows the text and enabled state the enabling pass gave
// it and runs its command), the Edit menu's separator, and the register's
// Move Up and Move Down items. Selected rows are counted from 1, 0 for none.
namespace GridContextMenus {

struct Item
{
    enum class Kind { MenuItem, Separator, MoveUp, MoveDown };
    Kind kind = Kind::MenuItem;
    QString name; // the menu item's name for MenuItem

    friend bool operator==(const Item &, const Item &) = default;
};

// The separator's menu-bar item.
inline constexpr const char *kSeparator = "EditMenuUndoSep";

// The register: Add Entry; with a selection Edit Entry and Make Scheduled
// Entry for one row only, Delete Entry, the separator, Remove Icon(s) when
// the first selected entry has a source mark, Modify Status; then for one
// row the move items (a separator first) that apply.
QList<Item> fundbookGrid(int firstSelectedRow, int selectedCount, bool firstHasSourceMark,
                         bool canMoveUp, bool canMoveDown);

// The yearly summary: Add Group, Edit and Delete Group when enabled; with
// groups in its group popup the separator, Add Entry (its category or payment
// text) and Edit and Delete when enabled.
struct SummaryState
{
    bool editGroupEnabled = false;
    bool deleteGroupEnabled = false;
    int groupPopupRows = 0;
    bool editEntryEnabled = false;
    bool deleteEntryEnabled = false;
};
QList<Item> yearlySumGrid(const SummaryState &state);

// The scheduled entries: Add; with a selection Edit for one row, and Delete.
QList<Item> autoItemsGrid(int firstSelectedRow, int selectedCount);

// A double-click edits the first selected row of the register or the
// scheduled entries; nothing without a selection.
bool doubleClickEdits(int firstSelectedRow);
// On the yearly summary also nothing on a total line (rowIsTotal: the row
// has no group, category or payment of its own), nor on the rows that
// ShowMonthlyTotals puts first (the five total lines of the group "Totals").
bool summaryDoubleClickEdits(int firstSelectedRow, bool rowIsTotal, bool showMonthlyTotals);
// How many Totals rows ShowMonthlyTotals puts at the top of the summary.
inline constexpr int kMonthlyTotalsRows = 5;

} // namespace GridContextMenus
