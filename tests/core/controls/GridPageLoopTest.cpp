#include "core/controls/GridPages.h"
#include "core/controls/PrintableGrid.h"

#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

using GridPages::GridCellLoop;
using GridPages::Page;
using GridPages::PageMeasures;

struct Shape
{
    int number, firstColumn, lastColumn, firstRow, lastRow;
    bool drawn;
    friend bool operator==(const Shape &, const Shape &) = default;
    friend std::ostream &operator<<(std::ostream &out, const Shape &s)
    {
        return out << "page " << s.number << " columns " << s.firstColumn << "-" << s.lastColumn
                   << " rows " << s.firstRow << "-" << s.lastRow << (s.drawn ? " drawn" : "");
    }
};

QList<Shape> shapes(const QList<Page> &pages)
{
    QList<Shape> out;
    for (const Page &p : pages)
        out.append({p.number, p.firstColumn, p.lastColumn, p.firstRow, p.lastRow, p.drawn});
    return out;
}

class PageLoop : public testing::Test
{
protected:
    // A grid of rows × widths.size() cells, rows 10 high under a header 10 high.
    PrintableGrid grid(int rows, const QList<int> &widths)
    {
        model.setRowCount(rows);
        model.setColumnCount(int(widths.size()));
        PrintableGrid g;
        g.model = &model;
        g.columnWidths = widths;
        g.defaultRowHeight = 10;
        g.headerHeight = 10;
        return g;
    }

    QStandardItemModel model;
};

TEST_F(PageLoop, PagesRunDownTheFirstBandThenDownTheSecond)
{
    // 40 + 40 fit a width of 100, the third column does not; a page holds the
    // header slot and four more rows.
    const PrintableGrid g = grid(12, {40, 40, 40});
    const QList<Shape> expected {{1, 1, 2, 0, 4, true},  {2, 1, 2, 4, 8, true},
                                 {3, 1, 2, 8, 12, true}, {4, 3, 3, 0, 4, true},
                                 {5, 3, 3, 4, 8, true},  {6, 3, 3, 8, 12, true}};
    EXPECT_EQ(shapes(GridCellLoop(g, {100, 50, 0, 0})), expected);
}

TEST_F(PageLoop, ARangeDrawsOnlyItsPagesAndStopsAfterTheLast)
{
    const PrintableGrid g = grid(12, {40, 40, 40});
    const QList<Shape> expected {
        {1, 1, 2, 0, 4, false}, {2, 1, 2, 4, 8, true}, {3, 1, 2, 8, 12, true}};
    EXPECT_EQ(shapes(GridCellLoop(g, {100, 50, 2, 3})), expected);
    const QList<Shape> lateRange {{1, 1, 2, 0, 4, false},
                                  {2, 1, 2, 4, 8, false},
                                  {3, 1, 2, 8, 12, false},
                                  {4, 3, 3, 0, 4, false},
                                  {5, 3, 3, 4, 8, true}};
    EXPECT_EQ(shapes(GridCellLoop(g, {100, 50, 5, 5})), lateRange);
}

TEST_F(PageLoop, AColumnEndingExactlyOnThePrintableWidthGoesToTheNextBand)
{
    const PrintableGrid g = grid(2, {40, 60, 39});
    const QList<Shape> expected {{1, 1, 1, 0, 2, true}, {2, 2, 3, 0, 2, true}};
    EXPECT_EQ(shapes(GridCellLoop(g, {100, 500, 0, 0})), expected);
}

TEST_F(PageLoop, ColumnsAndRowsLargerThanThePageStillEnd)
{
    // Column 2 is wider than the page: it gets a band of its own. Row 2 is
    // taller than the page: it gets a page of its own, cut by the edge.
    PrintableGrid g = grid(3, {40, 250, 40});
    g.rowHeights = {10, 500, 10};
    const QList<Shape> expected {{1, 1, 1, 0, 2, true}, {2, 1, 1, 2, 3, true},
                                 {3, 2, 2, 0, 2, true}, {4, 2, 2, 2, 3, true},
                                 {5, 3, 3, 0, 2, true}, {6, 3, 3, 2, 3, true}};
    EXPECT_EQ(shapes(GridCellLoop(g, {100, 50, 0, 0})), expected);

    // A header taller than the page leaves room for no row; each page still
    // takes one.
    PrintableGrid tallHeader = grid(2, {40});
    tallHeader.headerHeight = 80;
    const QList<Shape> onePerPage {{1, 1, 1, 0, 1, true}, {2, 1, 1, 1, 2, true}};
    EXPECT_EQ(shapes(GridCellLoop(tallHeader, {100, 50, 0, 0})), onePerPage);
}

TEST_F(PageLoop, AGridWithoutRowsHasNoPages)
{
    EXPECT_TRUE(GridCellLoop(grid(0, {40, 40}), {100, 50, 0, 0}).isEmpty());
}

TEST_F(PageLoop, TheHeaderSlotCountsTheHeightOfTheRowItStandsFor)
{
    // Row 4 ends page 1; on page 2 its slot holds the header, yet its height
    // of 30 is what the page counts for that slot, so rows 5 and 6 fit and
    // row 7 goes on to page 3.
    PrintableGrid g = grid(7, {40});
    g.rowHeights = {10, 10, 10, 30, 10, 10, 10};
    const QList<Shape> expected {
        {1, 1, 1, 0, 4, true}, {2, 1, 1, 4, 6, true}, {3, 1, 1, 6, 7, true}};
    EXPECT_EQ(shapes(GridCellLoop(g, {100, 50, 0, 0})), expected);
}

} // namespace
