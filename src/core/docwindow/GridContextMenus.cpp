/*
 * Builds the grids' contextual menus as plain lists of items in display order, and answers whether
 * a double-click may edit. The builders start with an add command that needs no selection, then
 * append what the selection or the enabled states allow.
 */
#include "core/docwindow/GridContextMenus.h"

namespace GridContextMenus {

namespace {

Item menuItem(const char *name)
{
    return {Item::Kind::MenuItem, QLatin1String(name)};
}

Item separator()
{
    // This is an item of kind MenuItem, told apart by its name and not by Kind::Separator.
    return menuItem(kSeparator);
}

} // namespace

QList<Item> fundbookGrid(int firstSelectedRow, int selectedCount, bool firstHasSourceMark,
                         bool canMoveUp, bool canMoveDown)
{
    QList<Item> items {menuItem("EditAddEntryMenu")};
    if (firstSelectedRow <= 0)
        return items;
    const bool one = selectedCount == 1;
    if (one)
        items.append(menuItem("EditEditEntryMenu"));
    items.append(menuItem("EditDeleteEntryMenu"));
    if (one)
        items.append(menuItem("ToolsMakeAutoItem"));
    // Modify Status always follows, so this separator never ends the menu.
    items.append(separator());
    if (firstHasSourceMark)
        items.append(menuItem("ToolsRemoveIcon"));
    items.append(menuItem("ToolsModifyStatus"));
    // Testing both directions first keeps a separator from being added with nothing below it.
    if (one && (canMoveUp || canMoveDown)) {
        items.append(separator());
        if (canMoveUp)
            items.append({Item::Kind::MoveUp, {}});
        if (canMoveDown)
            items.append({Item::Kind::MoveDown, {}});
    }
    return items;
}

QList<Item> yearlySumGrid(const SummaryState &state)
{
    QList<Item> items {menuItem("EditAddGroupMenu")};
    if (state.editGroupEnabled)
        items.append(menuItem("EditEditGroupMenu"));
    if (state.deleteGroupEnabled)
        items.append(menuItem("EditDeleteGroupMenu"));
    // Without groups the entry commands are left out, whatever their enabled states say.
    if (state.groupPopupRows > 0) {
        items.append(separator());
        items.append(menuItem("EditAddEntryMenu"));
        if (state.editEntryEnabled)
            items.append(menuItem("EditEditEntryMenu"));
        if (state.deleteEntryEnabled)
            items.append(menuItem("EditDeleteEntryMenu"));
    }
    return items;
}

QList<Item> autoItemsGrid(int firstSelectedRow, int selectedCount)
{
    QList<Item> items {menuItem("EditAddEntryMenu")};
    if (firstSelectedRow <= 0)
        return items;
    // With three rows selected the menu holds only Add and Delete.
    if (selectedCount == 1)
        items.append(menuItem("EditEditEntryMenu"));
    items.append(menuItem("EditDeleteEntryMenu"));
    return items;
}

bool doubleClickEdits(int firstSelectedRow)
{
    return firstSelectedRow > 0;
}

bool summaryDoubleClickEdits(int firstSelectedRow, bool rowIsTotal, bool showMonthlyTotals)
{
    // Rows count from 1, so with monthly totals shown rows 1 to 5 are refused and row 6 is the
    // first that can be edited.
    return doubleClickEdits(firstSelectedRow) && !rowIsTotal
        && !(showMonthlyTotals && firstSelectedRow <= kMonthlyTotalsRows);
}

} // namespace GridContextMenus
