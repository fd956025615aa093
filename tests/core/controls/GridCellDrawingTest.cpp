/*
 * Checks what GridPages::drawPage paints for single cells: fills, grid lines, header text,
 * markers, spans, borders and indents. Each test fills a model of 4 rows and 2 columns, prints one
 * page into an image and looks at chosen pixels. Model rows and columns count from 0, printed ones
 * from 1. With the fixture's sizes a vertical grid line falls at x = 60 and x = 110, the header
 * ends at y = 18, and each further row is 20 high, which is where the coordinates in the tests
 * come from.
 */
#include "TestFiles.h"

#include "core/controls/GridPages.h"
#include "core/controls/PrintableGrid.h"

#include <QImage>
#include <QPainter>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

using GridPages::Page;
using GridPages::PageMeasures;

const QColor headerGrey(222, 222, 222);
const QColor even(230, 240, 255);
const QColor odd(255, 250, 230);

class CellDrawing : public testing::Test
{
protected:
    CellDrawing()
    {
        model.setRowCount(4);
        model.setColumnCount(2);
        grid.model = &model;
        // Column 1 has its inside at x = 1 to 59 and column 2 at x = 61 to 109; a test that
        // changes the widths has to work out its coordinates anew.
        grid.columnWidths = {60, 50};
        grid.defaultRowHeight = 20;
        grid.headerHeight = 18;
        grid.evenColor = even;
        grid.oddColor = odd;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(11);
        grid.font = font;
    }

    // The page is as large as the image and the last two measures are 0, so the grid's corner
    // falls on pixel (0, 0).
    QImage page(const Page &layout, int width = 200, int height = 140) const
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter g(&image);
        GridPages::drawPage(g, grid, layout, PageMeasures {width, height, 0, 0});
        return image;
    }
    // Whether any pixel of the rectangle passes the test.
    template<typename Test> static bool any(const QImage &image, const QRect &area, Test test)
    {
        // bottom() and right() of a QRect are its last row and column, hence <=. The area has to
        // lie inside the image.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (test(image.pixelColor(x, y)))
                    return true;
            }
        }
        return false;
    }
    // An exact match, fit for flat fills; the edges of text are smoothed and need inked() or
    // reddish().
    static bool shows(const QImage &image, const QRect &area, const QColor &colour)
    {
        return any(image, area, [&colour](const QColor &c) { return c == colour; });
    }
    // Text drawn over the fill, smoothed edges and all.
    static bool inked(const QImage &image, const QRect &area, const QColor &fill)
    {
        return any(image, area, [&fill](const QColor &c) { return c != fill; });
    }
    // Lets smoothed red text through: half red, half header grey is about (238, 111, 111), which
    // passes, while the grey itself (222, 222, 222) fails on green and blue.
    static bool reddish(const QColor &c)
    {
        return c.red() > 150 && c.green() < 120 && c.blue() < 120;
    }

    QStandardItemModel model;
    // Holds a pointer to the model above, which is declared first and so outlives it.
    PrintableGrid grid;
};

TEST_F(CellDrawing, TheHeaderSlotIsGreyWithTheHeadersTextColour)
{
    auto *header = new QStandardItem(QStringLiteral("Item"));
    header->setBackground(Qt::blue); // the header's own fill is not printed
    header->setForeground(Qt::red);
    model.setHorizontalHeaderItem(0, header);
    // The figures 1, 2 take both columns and the 1 before the flag ends the page after the first
    // row.
    const QImage image = page({1, 1, 2, 0, 1, true});
    EXPECT_EQ(image.pixelColor(55, 10), headerGrey);
    EXPECT_FALSE(shows(image, QRect(0, 0, 200, 140), Qt::blue));
    // The areas are the insides of the two header cells without their grid lines; only the first
    // column was given a header item with red text.
    EXPECT_TRUE(any(image, QRect(1, 1, 58, 17), reddish));
    EXPECT_FALSE(any(image, QRect(61, 1, 48, 17), reddish));
    // Grid lines in the grid-line colour around the header cells.
    EXPECT_EQ(image.pixelColor(30, 0), grid.gridLineColor);
    EXPECT_EQ(image.pixelColor(60, 10), grid.gridLineColor);
    EXPECT_EQ(image.pixelColor(110, 10), grid.gridLineColor);
}

TEST_F(CellDrawing, RowsTakeTheirEvenOrOddColourUnlessTheCellHasAColourOfItsOwn)
{
    model.setItem(1, 1, new QStandardItem());
    model.item(1, 1)->setBackground(Qt::white); // white keeps the row's colour
    model.setItem(2, 1, new QStandardItem());
    model.item(2, 1)->setBackground(QColor(0, 128, 0));
    // Model cell (1, 1) is printed as row 2, column 2, and model cell (2, 1) as row 3, column 2.
    const QImage image = page({1, 1, 2, 0, 4, true});
    // Row r's cells lie from y = 18 + 20 (r - 1), the first pixel row being the
    // line above them.
    const auto inside = [](int row, int column) {
        // The middle of a cell by height: row 3 gives 18 + 40 + 10 = 68.
        return QPoint(column == 1 ? 30 : 90, 18 + 20 * (row - 1) + 10);
    };
    EXPECT_EQ(image.pixelColor(inside(1, 1)), odd);
    EXPECT_EQ(image.pixelColor(inside(2, 1)), even);
    EXPECT_EQ(image.pixelColor(inside(2, 2)), even);
    EXPECT_EQ(image.pixelColor(inside(3, 1)), odd);
    EXPECT_EQ(image.pixelColor(inside(3, 2)), QColor(0, 128, 0));
    EXPECT_EQ(image.pixelColor(inside(4, 1)), even);
}

TEST_F(CellDrawing, AColumnOfWidthZeroIsNotPrinted)
{
    // The first column takes no room: the second is printed from the page's
    // left edge, and nothing of the first shows.
    grid.columnWidths = {0, 50};
    const QColor green(0, 128, 0);
    auto *hidden = new QStandardItem(QStringLiteral("Hidden"));
    hidden->setForeground(Qt::red);
    model.setHorizontalHeaderItem(0, hidden);
    model.setHorizontalHeaderItem(1, new QStandardItem(QStringLiteral("B")));
    for (int row = 0; row < 4; ++row) {
        auto *cell = new QStandardItem(QStringLiteral("Hidden"));
        cell->setBackground(green);
        cell->setForeground(Qt::red);
        model.setItem(row, 0, cell);
    }
    const QImage image = page({1, 1, 2, 0, 4, true});
    EXPECT_EQ(image.pixelColor(40, 10), headerGrey);
    EXPECT_EQ(image.pixelColor(50, 10), grid.gridLineColor);
    // Rows 1 and 2 at half height. The green of the hidden column must not replace the row colours
    // here.
    EXPECT_EQ(image.pixelColor(40, 28), odd);
    EXPECT_EQ(image.pixelColor(40, 48), even);
    const QRect whole(0, 0, 200, 140);
    EXPECT_FALSE(shows(image, whole, green));
    EXPECT_FALSE(any(image, whole, reddish));
    // Right of the grid's last line the page stays white, so the hidden column was not moved there
    // either.
    EXPECT_FALSE(inked(image, QRect(52, 0, 148, 140), Qt::white));
}

TEST_F(CellDrawing, MarkersSitInTheTopLeftOrTopRightCorner)
{
    const QColor mark(200, 0, 0);
    // The second value of a CellMarker is its placement: 1 is the top left corner, 3 the top
    // right.
    model.setData(model.index(0, 1), QVariant::fromValue(PrintableGrid::CellMarker {mark, 1}),
                  PrintableGrid::MarkerRole);
    model.setData(model.index(1, 1), QVariant::fromValue(PrintableGrid::CellMarker {mark, 3}),
                  PrintableGrid::MarkerRole);
    model.setData(model.index(2, 1), QVariant::fromValue(PrintableGrid::CellMarker {mark, 2}),
                  PrintableGrid::MarkerRole);
    const QImage image = page({1, 1, 2, 0, 4, true});
    // Cell (1, 2): its picture's corner lies at (60, 18).
    for (int x = 61; x <= 65; ++x)
        EXPECT_EQ(image.pixelColor(x, 19), mark) << x;
    EXPECT_EQ(image.pixelColor(63, 21), mark);
    EXPECT_NE(image.pixelColor(66, 19), mark);
    // Cell (2, 2), placement 3: its picture is 51 wide, the marker's upright at 49.
    for (int y = 39; y <= 43; ++y)
        EXPECT_EQ(image.pixelColor(60 + 49, y), mark) << y;
    // The marker's top edge is five pixels long, from 45 to 49 in the cell's picture, which is x =
    // 105 to 109 on the page.
    EXPECT_EQ(image.pixelColor(60 + 45, 39), mark);
    // Other placements are not printed.
    EXPECT_FALSE(shows(image, QRect(61, 59, 49, 19), mark));
}

TEST_F(CellDrawing, ASpanCutByABandBoundaryPrintsEachSliceInItsOwnBand)
{
    model.setItem(0, 0, new QStandardItem(QStringLiteral("Annual home insurance")));
    model.setData(model.index(0, 0), 2, PrintableGrid::ColSpanRole);
    // The span is stored on both cells: 2 on the one that owns the text, 0 on the one it covers.
    model.setData(model.index(0, 1), 0, PrintableGrid::ColSpanRole);
    const QImage whole = page({1, 1, 2, 0, 1, true});
    // The left page holds column 1 alone and the right page column 2 alone, printed from x = 0
    // again.
    const QImage left = page({1, 1, 1, 0, 1, true});
    const QImage right = page({2, 2, 2, 0, 1, true});
    const QRect row1(0, 19, 60, 19);
    EXPECT_EQ(left.copy(row1), whole.copy(row1));
    // x = 0 on the right page matches x = 60 on the whole one. The boundary pixel is part of the
    // comparison, so a grid line at the cut or a text that starts afresh would show.
    EXPECT_EQ(right.copy(QRect(0, 19, 50, 19)), whole.copy(QRect(60, 19, 50, 19)));
    // The text runs on across the boundary, with no grid line inside the span.
    EXPECT_TRUE(inked(whole, QRect(61, 20, 45, 17), odd));
    EXPECT_NE(whole.pixelColor(60, 30), grid.gridLineColor);
}

TEST_F(CellDrawing, BordersAndIndentsMoveTheText)
{
    // The same text, with a left indent and a right border: it starts left of
    // its indent by the border's width.
    model.setItem(0, 0, new QStandardItem(QStringLiteral("Rent")));
    // Set before the roles below: they are stored in the item, and setItem() would replace it
    // together with them.
    model.setItem(1, 0, new QStandardItem(QStringLiteral("Rent")));
    model.setData(model.index(1, 0), 6, PrintableGrid::LeftIndentRole);
    PrintableGrid::CellBorders borders;
    borders.width = 2;
    borders.color = QColor(0, 0, 200);
    borders.right = true;
    model.setData(model.index(1, 0), QVariant::fromValue(borders), PrintableGrid::BorderRole);
    // Both rows need the same fill, or the two cuttings would differ in their background.
    grid.evenColor = odd;
    const QImage image = page({1, 1, 1, 0, 2, true});
    const QImage plain = image.copy(QRect(1, 19, 40, 19));
    // Row 2 lies 20 lower, hence y = 39 instead of 19, and the text moves right by 6 - 2 = 4. At
    // 40 wide the cutting ends at x = 44, clear of the border at 58.
    const QImage moved = image.copy(QRect(1 + 6 - 2, 39, 40, 19));
    EXPECT_EQ(moved, plain);
    // The right border: 2 wide, inside the cell's right grid line.
    EXPECT_EQ(image.pixelColor(59 - 1, 48), QColor(0, 0, 200));
    EXPECT_EQ(image.pixelColor(59, 48), QColor(0, 0, 200));
    EXPECT_EQ(image.pixelColor(60, 48), grid.gridLineColor);
}

TEST_F(CellDrawing, ATextFarLongerThanItsCellPrintsAsItsStartDoes)
{
    const QString text = TestFiles::words(20'000);
    // Far more than a cell of this page shows.
    const QString start = text.left(2'000);
    grid.rowHeights = {40};
    for (const int mode : {0, 1, -1, 10}) {
        const auto printed = [&](const QString &item) {
            // setItem() deletes the item of the call before, and its text mode with it, so the
            // mode is set again each time.
            model.setItem(0, 0, new QStandardItem(item));
            model.setData(model.index(0, 0), mode, PrintableGrid::TextModeRole);
            return page({1, 1, 2, 0, 2, true});
        };
        // For each mode the long text and its first 2,000 characters must give the same picture,
        // so what lies beyond them may be left out when a cell is drawn.
        EXPECT_EQ(printed(text), printed(start)) << "mode " << mode;
    }
}

} // namespace
