/*
 * Checks how GridModel fits column widths to texts and row heights to wrapped texts, and how it
 * answers header clicks, edge drags and scroll keys. FittedGrid puts in a measure with fixed
 * character widths, so the expected pixels can be worked out by hand. The fitting tests fill the
 * rows, call a fit and read back widths, heights, alignment codes and signals. A row fit can mark
 * its column; a later refit follows that mark and a reset clears it, so the order of calls
 * matters. The long-text tests bound how much of a text gets measured.
 */
#include "FixedGridMeasure.h"
#include "TestFiles.h"

#include "core/controls/GridModel.h"
#include "core/controls/VisibleText.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace {

// One column of texts, 100 pixels wide, 15-pixel rows, every character 6
// pixels wide; cells have the usual left indent of 2.
class FittedGrid : public testing::Test
{
protected:
    FittedGrid()
    {
        // The grid takes ownership of the measure. It must be in place before the first fit, or
        // the pixel sums in the tests would not hold.
        grid.setTextMeasure(std::make_unique<FixedGridMeasure>());
        grid.setDefaultRowHeight(15);
        GridColumn column = grid.column(1);
        column.header = u"Name"_qs;
        column.width = 100;
        grid.setColumn(1, column);
    }
    // Grid rows count from 1 while the list counts from 0. Setting the row just past the end adds
    // it, so an empty grid grows by one row per text. Only the first cell gets a text.
    void fill(const QStringList &texts)
    {
        for (qsizetype i = 0; i < texts.size(); ++i) {
            GridRow row;
            row.cells.resize(2);
            row.cells[0].text = texts.at(i);
            grid.setRow(int(i) + 1, row);
        }
    }

    GridModel grid {2};
    // Declared after the grid because its constructor takes the grid's address; it is also
    // destroyed before the grid. In Fatal mode a breach of the item model rules ends the run
    // instead of passing unseen.
    QAbstractItemModelTester tester {&grid, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(FittedGrid, ColumnFitTakesTheWidestTextWithItsAllowances)
{
    fill({u"Tea"_qs, u"Groceries"_qs, u"a,b,c"_qs});
    grid.ColumnResize(1);
    // "Groceries " 60, indent 2, one field 1, then the first row's indent 2.
    EXPECT_EQ(grid.column(1).width, 60 + 2 + 1 + 2);
}

TEST_F(FittedGrid, CommasAndBoldAddToTheNeed)
{
    fill({u"abcdefghij"_qs, u"a,b,c"_qs});
    // Ten characters and a trailing blank make 11 * 6 = 66; the indent adds 2 and the single field
    // 1.
    EXPECT_EQ(grid.GetCellTextSize(1, 1), 66 + 2 + 1);
    // Five characters and the blank make 6 * 6 = 36; two commas split the text into three fields,
    // one pixel each.
    EXPECT_EQ(grid.GetCellTextSize(1, 2), 36 + 2 + 3);
    GridRow bold = grid.row(1);
    QFont font;
    font.setBold(true);
    bold.cells[0].font = font;
    grid.setRow(1, bold);
    EXPECT_EQ(grid.GetCellTextSize(1, 1), 66 + 2 + 1 + 7);
}

TEST_F(FittedGrid, ColumnFitWithoutRowsChangesNothing)
{
    grid.ColumnResize(1);
    // With no text to measure the old width stays, rather than shrinking to the bare allowances.
    EXPECT_EQ(grid.column(1).width, 100);
}

TEST_F(FittedGrid, ColumnFitResetsEveryFittedRow)
{
    fill({QString(30, u'x'), u"b"_qs});
    grid.RowResize(1, true);
    ASSERT_TRUE(grid.column(1).rowResized);
    ASSERT_GT(grid.RowHeight(1), 15);
    // The row fit above left row 1 two lines high. Fitting the width makes room for the text on
    // one line, so the mark must go and the height return to 15.
    grid.ColumnResize(1);
    EXPECT_FALSE(grid.column(1).rowResized);
    EXPECT_EQ(grid.RowHeight(1), 15);
}

TEST_F(FittedGrid, RowFitWrapsALongTextAndMarksTheColumn)
{
    // 30 characters: 180 pixels and more, in a room of 98: two lines.
    fill({QString(30, u'x'), QString()});
    QSignalSpy fitted(&grid, &GridModel::RowResized);
    grid.RowResize(1, true);
    // The room of 98 is the width of 100 less the indent of 2. Two lines of 15 give 30, while the
    // empty text in row 2 keeps the default height.
    EXPECT_EQ(grid.RowHeight(1), 30);
    EXPECT_EQ(grid.RowHeight(2), 15);
    // Model indexes count from 0, so this is row 1, column 1. A wrapped row reports code 0, an
    // unwrapped one 20.
    EXPECT_EQ(grid.index(0, 0).data(GridModel::AlignmentCodeRole).toInt(), 0);
    EXPECT_TRUE(grid.column(1).rowResized);
    ASSERT_EQ(fitted.size(), 1);
    EXPECT_EQ(fitted.first().at(0).toInt(), 1);
}

// Keeps the length of the longest text it was asked to measure.
class RecordingMeasure : public FixedGridMeasure
{
public:
    explicit RecordingMeasure(qsizetype &longest) : m_longest(longest) { }
    int textWidth(const QFont &font, const QString &text) const override
    {
        m_longest = qMax(m_longest, text.size());
        return FixedGridMeasure::textWidth(font, text);
    }

private:
    // A reference to a counter outside, since the grid owns the measure and the test cannot ask it
    // afterwards. It also lets the const textWidth write the result.
    qsizetype &m_longest;
};

TEST(GridFitOfALongText, MeasuresOnlyTheStartThatAScreenSizedCellShows)
{
    // Two million characters of words; its start of half a million is more
    // than any cell shows.
    const QString text = TestFiles::words(2'000'000);
    const QString start = text.left(500'000);
    const struct
    {
        const char *fitting;
        std::function<void(GridModel &)> fit;
    } fittings[] = {
        {"column width",
         [](GridModel &grid) {
             grid.ColumnResize(1);
         }},
        {"rows",
         [](GridModel &grid) {
             grid.RowResize(1, true);
         }},
        {"rows to another marked column",
         [](GridModel &grid) {
             // Column 2 is marked before column 1 is fitted, so a marked column with a long text
             // of its own, in row 3, is already there when the fit runs.
             grid.setRowResized(2, true);
             grid.RowResize(1, true);
         }},
    };
    for (const auto &fitting : fittings) {
        struct Fitted
        {
            int width = 0;
            QList<int> heights;
            qsizetype longest = 0;
        };
        const auto fitted = [&](const QString &longText) {
            // Must be declared before the grid: the grid's measure writes into result.longest and
            // may do so as long as the grid lives.
            Fitted result;
            GridModel grid(2);
            const QAbstractItemModelTester tester(
                &grid, QAbstractItemModelTester::FailureReportingMode::Fatal);
            grid.setTextMeasure(std::make_unique<RecordingMeasure>(result.longest));
            grid.setDefaultRowHeight(15);
            for (const int c : {1, 2}) {
                GridColumn column = grid.column(c);
                column.width = 200;
                grid.setColumn(c, column);
            }
            // Row 1 short, row 2 the long text in column 1, row 3 in column 2.
            for (int r = 1; r <= 3; ++r) {
                GridRow row;
                row.cells.resize(2);
                row.cells[0].text = r == 2 ? longText : u"Fuel"_qs;
                row.cells[1].text = r == 3 ? longText : u"Car"_qs;
                grid.setRow(r, row);
            }
            fitting.fit(grid);
            result.width = grid.column(1).width;
            for (int r = 1; r <= 3; ++r)
                result.heights << grid.RowHeight(r);
            return result;
        };
        const Fitted whole = fitted(text);
        // The same fit on the first 500,000 characters is the yardstick: equal width and heights
        // show that the other 1.5 million have no influence.
        const Fitted ofStart = fitted(start);
        EXPECT_EQ(whole.width, ofStart.width) << fitting.fitting;
        EXPECT_EQ(whole.heights, ofStart.heights) << fitting.fitting;
        // Checks the work and not just the result: no single measured text may be longer than the
        // start.
        EXPECT_LE(whole.longest, start.size()) << fitting.fitting;
        EXPECT_LE(whole.width, VisibleText::kLargestCell) << fitting.fitting;
        for (const int height : whole.heights)
            EXPECT_LE(height, VisibleText::kLargestCell) << fitting.fitting;
    }
}

TEST(VisibleTextStart, KeepsWhatABoxCanShowAndSurrogatePairsWhole)
{
    // One character outside the basic plane takes two UTF-16 units, so its size() is 2.
    const QString pair = u"\U0001F600"_qs;
    const struct
    {
        QString text;
        int width;
        int lines;
        // The plain lengths agree with (width + 1) * lines + 1, taking width and lines as at least
        // 1: 11 + 1 = 12, 33 + 1 = 34, 2 + 1 = 3. In the last case a cut after 12 units would
        // split the pair, so the start grows to 13.
        QString start;
    } cases[] = {
        {u"abc"_qs, 10, 1, u"abc"_qs},
        {QString(100, u'a'), 10, 1, QString(12, u'a')},
        {QString(100, u'a'), 10, 3, QString(34, u'a')},
        {QString(100, u'a'), 0, 0, QString(3, u'a')},
        {QString(11, u'a') + pair + u"b"_qs, 10, 1, QString(11, u'a') + pair},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(VisibleText::start(c.text, c.width, c.lines), c.start)
            << c.width << " " << c.lines;
        // A lower bound: the start may exceed the limit to keep a pair whole, but may fall below
        // it only when the text itself is shorter.
        EXPECT_GE(VisibleText::start(c.text, c.width, c.lines).size(),
                  qMin(c.text.size(), VisibleText::limit(c.width, c.lines)));
    }
}

TEST_F(FittedGrid, RowFitOfShortTextsStillMarksAndGivesTheFittedCodeBack)
{
    fill({u"ab"_qs});
    QSignalSpy fitted(&grid, &GridModel::RowResized);
    grid.RowResize(1, true);
    EXPECT_EQ(grid.RowHeight(1), 15);
    // Nothing wrapped, so the code is 20 and not 0, yet the fit still counts as done and is
    // signalled once.
    EXPECT_EQ(grid.index(0, 0).data(GridModel::AlignmentCodeRole).toInt(), 20);
    EXPECT_EQ(fitted.size(), 1);
}

TEST_F(FittedGrid, RowFitWithoutMarkLeavesTheFlag)
{
    fill({QString(30, u'x')});
    QSignalSpy fitted(&grid, &GridModel::RowResized);
    grid.RowResize(1, false);
    EXPECT_EQ(grid.RowHeight(1), 30);
    EXPECT_FALSE(grid.column(1).rowResized);
    // The signal goes with the mark: without it the height changes silently.
    EXPECT_TRUE(fitted.isEmpty());
}

TEST_F(FittedGrid, RefitAfterRefillFollowsTheFlags)
{
    fill({QString(30, u'x')});
    grid.RowResize(1, true);
    // Emptying the rows drops their heights but not the column's mark, which is what ResizeRows
    // goes by. The refilled row stands at the default 15 until that call.
    grid.setRows({});
    fill({QString(50, u'y')});
    ASSERT_EQ(grid.RowHeight(1), 15);
    grid.ResizeRows();
    EXPECT_EQ(grid.RowHeight(1), 60); // 300 pixels in 98: four lines
}

TEST_F(FittedGrid, ResetGivesDefaultHeightsAndCodesAndUnlocks)
{
    fill({QString(30, u'x')});
    grid.RowResize(1, true);
    grid.setLockDrawing(true);
    grid.RowResizeReset();
    EXPECT_EQ(grid.RowHeight(1), 15);
    EXPECT_EQ(grid.index(0, 0).data(GridModel::AlignmentCodeRole).toInt(), 20);
    EXPECT_FALSE(grid.column(1).rowResized);
    EXPECT_FALSE(grid.LockDrawing());
}

TEST_F(FittedGrid, FitWidthClickFitsAndReports)
{
    // Without this setting the same click would not fit the width.
    grid.HeaderOptionClick_ColumnResize = true;
    fill({u"Groceries"_qs});
    QSignalSpy resized(&grid, &GridModel::ColumnResized);
    grid.headerClicked(1, GridModel::HeaderClick::FitWidth);
    // "Groceries" and a blank are 60, plus 2, 1 and 2 as in the first test.
    EXPECT_EQ(grid.column(1).width, 65);
    ASSERT_EQ(resized.size(), 1);
}

TEST_F(FittedGrid, EdgeDragReportsOnceAndStopsAtTheMinimum)
{
    fill({u"a"_qs});
    QSignalSpy resized(&grid, &GridModel::ColumnResized);
    // The last argument tells a release from a move. The width of 3 asked for here is raised to
    // the column's minimum.
    grid.edgeDragged(1, 3, false);
    EXPECT_EQ(grid.column(1).width, grid.column(1).minWidth);
    // Asks for 100, the width before the drag began; the release after it still reports, because
    // the drag did move the edge.
    grid.edgeDragged(1, 100, false);
    grid.edgeDragged(0, 0, true);
    EXPECT_EQ(resized.size(), 1);
    grid.edgeDragged(0, 0, true); // a release without a change reports nothing
    EXPECT_EQ(resized.size(), 1);
}

struct ScrollCase
{
    GridModel::ScrollKey key;
    int rows;
    int onScreen;
    int first;
    // The plain sum, not held within the grid: End with 5 rows and 10 on screen gives 5 - 10 = -5,
    // and PageUp from row 3 gives 3 - 10 = -7.
    int expected;
};

TEST(GridScrolling, KeysAskForTheirFirstRow)
{
    using Key = GridModel::ScrollKey;
    const ScrollCase cases[] = {
        {Key::Home, 100, 10, 40, 1},   {Key::End, 100, 10, 1, 90},
        {Key::End, 5, 10, 1, -5},      {Key::PageUp, 100, 10, 40, 30},
        {Key::PageUp, 100, 10, 3, -7}, {Key::PageDown, 100, 10, 40, 50},
    };
    for (const ScrollCase &c : cases)
        EXPECT_EQ(GridModel::scrollAfterKey(c.key, c.rows, c.onScreen, c.first), c.expected);
}

TEST(GridScrolling, RevealingARow)
{
    // 100 rows, 10 on screen, rows 41 to 50 shown.
    EXPECT_EQ(GridModel::scrollToReveal(45, 100, 10, 41), std::nullopt);
    // The row becomes the last one on screen: 60 - 10 + 1 = 51.
    EXPECT_EQ(GridModel::scrollToReveal(60, 100, 10, 41), 51);
    EXPECT_EQ(GridModel::scrollToReveal(40, 100, 10, 41), 31); // just above the view
    // Here 3 - 10 + 1 = -6 is raised to 1. Unlike the key sums, this result does not fall below
    // the first row.
    EXPECT_EQ(GridModel::scrollToReveal(3, 100, 10, 41), 1);
    EXPECT_EQ(GridModel::scrollToReveal(0, 100, 10, 41), 1);
}

} // namespace
