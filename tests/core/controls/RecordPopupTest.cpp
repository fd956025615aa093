
/*
 * Checks how RecordPopup turns comma-separated records into the rows of a PopupRows and how it
 * chooses one of them. populate replaces the rows in the order top rows, records that pass the
 * filter, bottom rows, with separators between them where needed, and then sets the selection.
 * selectItem searches existing rows within a range and moves the selection. Both ignore case when
 * matching, and a chosen value of -1 means that no row is selected.
 */
#include "core/controls/RecordPopup.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

const QString sep = PopupRows::separator();

// The empty first element makes each month's index equal its number, so callers use start = 1 or
// mid(1) to skip it.
QStringList months()
{
    QStringList list {QString()};
    for (const char *name : {"January", "February", "March", "April", "May", "June", "July",
                             "August", "September", "October", "November", "December"})
        list.append(QString::fromLatin1(name));
    return list;
}

// The name becomes part of the test's name through the lambda at the end of the instantiation, so
// it must be unique and hold only letters, digits or underscores.
struct FillCase
{
    const char *name;
    RecordPopup::Fill fill;
    QStringList rows;
    int chosen;
};

class RecordPopupFill : public testing::TestWithParam<FillCase>
{
};

TEST_P(RecordPopupFill, GivesTheRowsAndTheSelection)
{
    const FillCase &c = GetParam();
    // Starts with a leftover row and a selection, so a case passes only if populate replaces both.
    PopupRows popup {{u"old"_s}, 0};
    RecordPopup::populate(popup, c.fill);
    EXPECT_EQ(popup.rows, c.rows);
    EXPECT_EQ(popup.chosen, c.chosen);
}

// The top row and the separator shift the months by two: May, at index 4 among the months alone,
// is at 6 here.
QStringList twelveWithTop()
{
    QStringList rows {u"All"_s, sep};
    rows += months().mid(1);
    return rows;
}

// Selections are indexes into the resulting rows, not into the items. With the filter "1" on field
// 2, "a,1" and "c,1" stay and show their first field, so "C" selects row 1 although its record has
// index 2. A field number of 0 matches no filter text, but does no harm when there is no filter.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordPopupFill,
    testing::Values(
        // No separator after the top rows when items is empty or holds one element.
        FillCase {"EmptyItemsTopAndBottom",
                  {.items = {}, .topItems = {u"Top"_s}, .bottomItems = {u"Bottom"_s}},
                  {u"Top"_s, sep, u"Bottom"_s},
                  -1},
        FillCase {
            "OneItemAfterTop", {.items = {u"a"_s}, .topItems = {u"Top"_s}}, {u"Top"_s, u"a"_s}, -1},
        FillCase {"FilterOnSecondField",
                  {.items = {u"a,1"_s, u"b,2"_s, u"c,1"_s},
                   .filter = u"1"_s,
                   .filterField = 2,
                   .selected = u"C"_s},
                  {u"a"_s, u"c"_s},
                  1},
        FillCase {"TwelveMonthsFromOne",
                  {.items = months(), .start = 1, .selected = u"may"_s},
                  months().mid(1),
                  4},
        FillCase {"TwelveMonthsWithTopRow",
                  {.items = months(), .start = 1, .topItems = {u"All"_s}, .selected = u"May"_s},
                  twelveWithTop(),
                  6},
        FillCase {"TheLaterOfEqualRowsIsSelected",
                  {.items = {u"x"_s, u"y"_s, u"X"_s}, .selected = u"x"_s},
                  {u"x"_s, u"y"_s, u"X"_s},
                  2},
        FillCase {"BottomRowsAloneHaveNoSeparator",
                  {.items = {}, .bottomItems = {u"Add Group..."_s}},
                  {u"Add Group..."_s},
                  -1},
        FillCase {"BottomRowsAfterRecords",
                  {.items = {u"Home"_s, u"Work"_s},
                   .bottomItems = {u"Add Group..."_s},
                   .selected = u"work"_s},
                  {u"Home"_s, u"Work"_s, sep, u"Add Group..."_s},
                  1},
        FillCase {"TopAndBottomRowsAreNeverSelected",
                  {.items = {u"a"_s, u"b"_s},
                   .topItems = {u"a"_s},
                   .bottomItems = {u"z"_s},
                   .selected = u"z"_s},
                  {u"a"_s, sep, u"a"_s, u"b"_s, sep, u"z"_s},
                  -1},
        FillCase {"FieldZeroWithFilterKeepsNothing",
                  {.items = {u"a,1"_s, u"b,2"_s}, .filter = u"a"_s, .filterField = 0},
                  {},
                  -1},
        FillCase {"FieldZeroWithoutFilterKeepsAll",
                  {.items = {u"a,1"_s, u"b,2"_s}, .filterField = 0, .displayField = 2},
                  {u"1"_s, u"2"_s},
                  -1},
        FillCase {"SpacesAndQuotesStay",
                  {.items = {u"\"a, b\",c"_s}, .displayField = 2},
                  {u" b\""_s},
                  -1}),
    [](const testing::TestParamInfo<FillCase> &tested) { return tested.param.name; });

// Fields count from 1. An empty field, a number past the last field and a negative number all give
// an empty text instead of failing.
TEST(RecordPopup, FieldsAreCutAtEveryComma)
{
    EXPECT_EQ(RecordPopup::field(u"a,b,,d"_s, 2), u"b"_s);
    EXPECT_EQ(RecordPopup::field(u"a,b,,d"_s, 3), QString());
    EXPECT_EQ(RecordPopup::field(u"a,b,,d"_s, 5), QString());
    EXPECT_EQ(RecordPopup::field(u"a"_s, 1), u"a"_s);
    EXPECT_EQ(RecordPopup::field(u"a"_s, -1), QString());
}

TEST(RecordPopup, ANegativeStartFailsAfterTheTopRows)
{
    PopupRows popup;
    EXPECT_THROW(RecordPopup::populate(
                     popup, {.items = {u"a"_s, u"b"_s}, .start = -1, .topItems = {u"Top"_s}}),
                 std::out_of_range);
    // The exception comes after the top rows and their separator were added, so the popup is left
    // partly filled and without a selection.
    EXPECT_EQ(popup.rows, (QStringList {u"Top"_s, sep}));
    EXPECT_EQ(popup.chosen, -1);
}

TEST(RecordPopup, SelectItemFindsTheFirstMatchInRange)
{
    PopupRows popup;
    RecordPopup::populate(popup, {.items = {u"x"_s, u"y"_s, u"X"_s}, .selected = u"x"_s});
    ASSERT_EQ(popup.chosen, 2);
    // The search runs upwards and stops at the first match, whereas populate ends on the last of
    // equal rows; here that moves the selection from 2 to 0.
    RecordPopup::selectItem(popup, u"X"_s, 0, popup.count() - 1, -1);
    EXPECT_EQ(popup.chosen, 0);
    // Both ends of the range count: row 0 also matches but lies before the range, and the match is
    // on its last row, 2.
    RecordPopup::selectItem(popup, u"x"_s, 1, 2, -1);
    EXPECT_EQ(popup.chosen, 2);
}

TEST(RecordPopup, SelectItemFallsBackToTheDefault)
{
    PopupRows popup;
    RecordPopup::populate(popup, {.items = {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s}});
    // The last argument is the row to select when nothing matches; -1 there clears the selection.
    RecordPopup::selectItem(popup, u"x"_s, 0, popup.count() - 1, 5);
    EXPECT_EQ(popup.chosen, 5);
    RecordPopup::selectItem(popup, u"x"_s, 0, popup.count() - 1, -1);
    EXPECT_EQ(popup.chosen, -1);

    PopupRows empty;
    // With no rows at all, a range that lies outside them is accepted and does not throw, unlike
    // in a filled popup.
    RecordPopup::selectItem(empty, u"x"_s, 3, 7, -1);
    EXPECT_EQ(empty.chosen, -1);
}

TEST(RecordPopup, SelectItemNeverMatchesASeparator)
{
    PopupRows popup {{u"a"_s, sep, u"b"_s}, -1};
    // The separator row holds exactly the text searched for, and still must not be chosen.
    RecordPopup::selectItem(popup, sep, 0, 2, -1);
    EXPECT_EQ(popup.chosen, -1);
}

TEST(RecordPopup, SelectItemOutsideTheRowsFailsAndKeepsTheSelection)
{
    PopupRows popup {{u"a"_s, u"b"_s}, 1};
    // Rows 0 and 1 do not match, so the search goes on to index 2, which does not exist, and
    // throws.
    EXPECT_THROW(RecordPopup::selectItem(popup, u"z"_s, 0, 4, -1), std::out_of_range);
    EXPECT_EQ(popup.chosen, 1);
    // The range is valid this time, but the fallback row 2 is past the last row, 1. The old
    // selection survives both failures.
    EXPECT_THROW(RecordPopup::selectItem(popup, u"z"_s, 0, 1, 2), std::out_of_range);
    EXPECT_EQ(popup.chosen, 1);
    // The search stops at a match before it reaches a bad index.
    RecordPopup::selectItem(popup, u"a"_s, 0, 9, -1);
    EXPECT_EQ(popup.chosen, 0);
}

} // namespace
