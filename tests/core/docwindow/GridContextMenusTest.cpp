/*
 * Checks which items the context menus of the grids offer for a given selection, and when a double
 * click edits. The functions tested take plain numbers, flags or a small state struct and return
 * lists or answers, so no window is needed. The menu tests turn each list into short names and
 * compare it whole, which fixes the order of the items and the places of the separators too.
 */
#include "core/docwindow/GridContextMenus.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using GridContextMenus::Item;

// Item names, "-" for the separator, "Up"/"Down" for the move items.
QStringList namesOf(const QList<Item> &items)
{
    // The kind is looked at before the name, so a move item shows as Up or Down whatever name it
    // carries.
    QStringList names;
    for (const Item &item : items) {
        if (item.kind == Item::Kind::MoveUp)
            names.append(u"Up"_s);
        else if (item.kind == Item::Kind::MoveDown)
            names.append(u"Down"_s);
        else if (item.name == QLatin1String(GridContextMenus::kSeparator))
            names.append(u"-"_s);
        else
            names.append(item.name);
    }
    return names;
}

TEST(GridContextMenus, TheRegisterMenuFollowsTheSelection)
{
    const struct
    {
        // A count of 1 brings the edit and make-scheduled items, which three rows don't get. In
        // the last case up is true, yet no move item appears: moving is for a single row.
        int first, count;
        bool mark, up, down;
        QStringList expected;
    } cases[] = {
        {0, 0, false, false, false, {u"EditAddEntryMenu"_s}},
        {2,
         1,
         false,
         false,
         false,
         {u"EditAddEntryMenu"_s, u"EditEditEntryMenu"_s, u"EditDeleteEntryMenu"_s,
          u"ToolsMakeAutoItem"_s, u"-"_s, u"ToolsModifyStatus"_s}},
        {2,
         1,
         true,
         true,
         true,
         {u"EditAddEntryMenu"_s, u"EditEditEntryMenu"_s, u"EditDeleteEntryMenu"_s,
          u"ToolsMakeAutoItem"_s, u"-"_s, u"ToolsRemoveIcon"_s, u"ToolsModifyStatus"_s, u"-"_s,
          u"Up"_s, u"Down"_s}},
        {1,
         3,
         true,
         true,
         false,
         {u"EditAddEntryMenu"_s, u"EditDeleteEntryMenu"_s, u"-"_s, u"ToolsRemoveIcon"_s,
          u"ToolsModifyStatus"_s}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(namesOf(GridContextMenus::fundbookGrid(c.first, c.count, c.mark, c.up, c.down)),
                  c.expected)
            << c.first << " " << c.count;
}

TEST(GridContextMenus, TheSummaryAndScheduledMenusShowWhatIsEnabled)
{
    // As built, the state enables nothing, which leaves only adding a group.
    GridContextMenus::SummaryState state;
    EXPECT_EQ(namesOf(GridContextMenus::yearlySumGrid(state)), QStringList {u"EditAddGroupMenu"_s});
    state.groupPopupRows = 2;
    state.editEntryEnabled = true;
    state.deleteEntryEnabled = true;
    EXPECT_EQ(namesOf(GridContextMenus::yearlySumGrid(state)),
              (QStringList {u"EditAddGroupMenu"_s, u"-"_s, u"EditAddEntryMenu"_s,
                            u"EditEditEntryMenu"_s, u"EditDeleteEntryMenu"_s}));
    // Two rows can be deleted together but not edited, so the edit item is left out.
    EXPECT_EQ(namesOf(GridContextMenus::autoItemsGrid(1, 2)),
              (QStringList {u"EditAddEntryMenu"_s, u"EditDeleteEntryMenu"_s}));
    EXPECT_EQ(namesOf(GridContextMenus::autoItemsGrid(0, 0)), QStringList {u"EditAddEntryMenu"_s});
}

TEST(GridContextMenus, DoubleClicksEditOnlyASelectedRowThatIsNoTotalsRow)
{
    EXPECT_FALSE(GridContextMenus::doubleClickEdits(0));
    EXPECT_TRUE(GridContextMenus::doubleClickEdits(1));
    EXPECT_FALSE(GridContextMenus::summaryDoubleClickEdits(0, false, false));
    EXPECT_TRUE(GridContextMenus::summaryDoubleClickEdits(1, false, false));
    // With the first flag set even row 9 is refused, so no row number outweighs it.
    EXPECT_FALSE(GridContextMenus::summaryDoubleClickEdits(9, true, false));
    EXPECT_FALSE(GridContextMenus::summaryDoubleClickEdits(1, false, true));
    // With the second flag set rows 1 and 5 are refused and 6 is accepted: the first five rows are
    // then the total lines.
    EXPECT_FALSE(GridContextMenus::summaryDoubleClickEdits(5, false, true));
    EXPECT_TRUE(GridContextMenus::summaryDoubleClickEdits(6, false, true));
}

} // namespace
