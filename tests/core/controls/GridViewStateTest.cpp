// The view state string: writing it, reading it back for a grid (the rows and
// the position it may hold), and the grid applying and taking it.
#include "core/controls/GridViewState.h"
#include "core/controls/GridModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A state is the first row shown, the first column shown and the selected rows; its text lists
// them in that order.
struct WriteCase
{
    const char *name;
    GridViewState state;
    QString separator;
    QString text;
};

class ViewStateWriting : public testing::TestWithParam<WriteCase>
{
};

// The separator also follows the last number, so a state without a selection still ends in one:
// "1;1;".
TEST_P(ViewStateWriting, EachNumberIsFollowedByTheSeparator)
{
    EXPECT_EQ(GetParam().state.toText(GetParam().separator), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ViewStateWriting,
    testing::Values(WriteCase {"NothingSelected", {1, 1, {}}, u";"_s, u"1;1;"_s},
                    WriteCase {"ThreeRows", {15, 1, {17, 18, 20}}, u";"_s, u"15;1;17;18;20;"_s},
                    WriteCase {"UndoCopy", {15, 1, {17, 18, 20}}, u","_s, u"15,1,17,18,20,"_s}),
    [](const testing::TestParamInfo<WriteCase> &param) { return std::string(param.param.name); });

struct ReadCase
{
    const char *name;
    QString text;
    QString separator;
    // Size of the grid the text is read for; positions are held within it and selected rows
    // outside it are dropped.
    int rows;
    int columns;
    GridViewState state;
    // How many of the two position numbers the text supplied. An empty text counts as 2, a
    // complete state at 1, 1, whereas "7" has no closed piece and counts as 0.
    int positions;
};

class ViewStateReading : public testing::TestWithParam<ReadCase>
{
};

TEST_P(ViewStateReading, TheGridGetsWhatFitsIt)
{
    const ReadCase &c = GetParam();
    const GridViewState::Reading reading =
        GridViewState::fromText(c.text, c.separator, c.rows, c.columns);
    EXPECT_EQ(reading.state, c.state);
    EXPECT_EQ(reading.positions, c.positions);
}

// Only pieces closed by a separator count, so "3;1;5" loses its 5. For the position, "x" becomes 1
// and "2px" becomes 2, while a selected row that is no number is left out. Position 99, 30 in a
// grid of 10 rows and 8 columns is pulled back to 10, 8; rows come out sorted and without repeats.
INSTANTIATE_TEST_SUITE_P(
    Cases, ViewStateReading,
    testing::Values(
        ReadCase {"Empty", u""_s, u";"_s, 20, 8, {1, 1, {}}, 2},
        ReadCase {"AsWritten", u"15;1;17;18;20;"_s, u";"_s, 40, 8, {15, 1, {17, 18, 20}}, 2},
        ReadCase {"UndoCopy", u"15,1,17,18,20,"_s, u","_s, 40, 8, {15, 1, {17, 18, 20}}, 2},
        ReadCase {"RowBeyondTheGrid", u"3;1;9;40;"_s, u";"_s, 20, 8, {3, 1, {9}}, 2},
        ReadCase {"LastPieceDropped", u"3;1;5"_s, u";"_s, 20, 8, {3, 1, {}}, 2},
        ReadCase {"NotANumber", u"x;2px;4;y;"_s, u";"_s, 20, 8, {1, 2, {4}}, 2},
        // A damaged file: rows below 1 passed over, the position held within the grid.
        ReadCase {"RowsBelowOne", u"2;1;0;-3;5;"_s, u";"_s, 20, 8, {2, 1, {5}}, 2},
        ReadCase {"PositionBeyondTheGrid", u"99;30;2;"_s, u";"_s, 10, 8, {10, 8, {2}}, 2},
        ReadCase {"NegativePosition", u"-5;-1;"_s, u";"_s, 10, 8, {1, 1, {}}, 2},
        ReadCase {"EmptyGrid", u"7;3;1;2;"_s, u";"_s, 0, 0, {1, 1, {}}, 2},
        ReadCase {"RowsTwiceOrUnordered", u"1;1;5;3;5;"_s, u";"_s, 9, 8, {1, 1, {3, 5}}, 2},
        ReadCase {"OnlyTheVerticalPosition", u"7;"_s, u";"_s, 10, 8, {7, 1, {}}, 1},
        ReadCase {"NoPosition", u"7"_s, u";"_s, 10, 8, {1, 1, {}}, 0}),
    [](const testing::TestParamInfo<ReadCase> &param) { return std::string(param.param.name); });

class GridViewStateTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Twenty rows, so that row 40 in the texts below lies outside the grid.
        for (int r = 1; r <= 20; ++r) {
            GridRow row;
            row.tag = r;
            row.cells.resize(3);
            grid.setRow(r, row);
        }
    }

    GridModel grid {3};
    QAbstractItemModelTester tester {&grid, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(GridViewStateTest, ApplyingSelectsTheRowsAndAsksTheViewForThePosition)
{
    QSignalSpy scroll(&grid, &GridModel::scrollRequested);
    QSignalSpy failures(&grid, &GridModel::ExceptionHandler);
    // Row 3 and column 2 are the position, 9 and 40 the selection, of which 40 does not exist.
    grid.SetSelectedRowIDs(u"3;2;9;40;"_s, u";"_s);
    EXPECT_EQ(grid.selectedRows(), QList<int> {9});
    ASSERT_EQ(scroll.size(), 1);
    EXPECT_EQ(scroll.at(0), (QVariantList {3, 2}));
    // The position asked for is remembered by the grid itself, as no view is attached here to
    // report it back.
    EXPECT_EQ(grid.GetSelectedRowIDs(u";"_s), u"3;2;9;"_s);

    // An empty text is a valid state: it clears the selection, scrolls to the start and reports no
    // failure.
    grid.SetSelectedRowIDs(QString(), u";"_s);
    EXPECT_TRUE(grid.selectedRows().isEmpty());
    EXPECT_EQ(scroll.at(1), (QVariantList {1, 1}));
    EXPECT_TRUE(failures.isEmpty());
}

TEST_F(GridViewStateTest, AStateLackingItsPositionKeepsTheGridsAndIsReported)
{
    // Gives the grid a position and a selection that differ from the defaults, so that it shows
    // which part is kept and which replaced.
    grid.scrolledTo(4, 2);
    grid.selectRow(6);
    QSignalSpy scroll(&grid, &GridModel::scrollRequested);
    QSignalSpy failures(&grid, &GridModel::ExceptionHandler);
    grid.SetSelectedRowIDs(u"7;"_s, u";"_s);
    EXPECT_TRUE(grid.selectedRows().isEmpty());
    // Row 7 comes from the text, column 2 from the earlier scrolledTo. The incomplete state is
    // applied as far as it goes and also reported.
    EXPECT_EQ(scroll.at(0), (QVariantList {7, 2}));
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures.at(0).at(0).toString(), u"SetSelectedRowIDs Method"_s);
}

TEST_F(GridViewStateTest, TakingTheStateReadsThePositionTheViewReported)
{
    QSignalSpy scrolled(&grid, &GridModel::scrolled);
    EXPECT_EQ(grid.GetSelectedRowIDs(u";"_s), u"1;1;"_s);
    grid.scrolledTo(15, 1);
    // The same position again must stay silent, or a view answering the signal could keep
    // triggering it.
    grid.scrolledTo(15, 1);
    EXPECT_EQ(scrolled.size(), 1) << "only a change is a scroll event";
    // Given out of order on purpose; the text lists the rows ascending.
    grid.setSelectedRows({20, 17, 18});
    EXPECT_EQ(grid.GetSelectedRowIDs(u";"_s), u"15;1;17;18;20;"_s);
    EXPECT_EQ(grid.GetSelectedRowIDs(u","_s), u"15,1,17,18,20,"_s);

    // Taken with "," and applied with ",", as the undo copies are.
    const QString copy = grid.GetSelectedRowIDs(u","_s);
    // Clears selection and position in between, so that the last check can pass only if the copy
    // brought both back. Taking and applying must use the same separator, as the numbers are split
    // by it.
    grid.SetSelectedRowIDs(QString(), u";"_s);
    grid.SetSelectedRowIDs(copy, u","_s);
    EXPECT_EQ(grid.GetSelectedRowIDs(u";"_s), u"15;1;17;18;20;"_s);
}

} // namespace
