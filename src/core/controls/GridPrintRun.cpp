/*
 * Draws the pages that GridCellLoop lays out onto a paged device. printGrid plans them once, then
 * repeats the pages in range for each copy and hands them one by one to drawPage.
 */
#include "core/controls/GridPages.h"
#include "core/controls/PrintableGrid.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace GridPages {

void drawPage(QPainter &g, const PrintableGrid &grid, const Page &page,
              const PageMeasures &measures)
{
    // Save and restore confine the clip to this page and leave the scale set by printGrid in
    // place.
    g.save();
    g.setClipRect(0, 0, measures.printableWidth, measures.printableHeight);
    for (int row = page.firstRow; row <= page.lastRow; ++row) {
        for (int column = page.firstColumn; column <= page.lastColumn; ++column)
            DrawCell(row, column, row - page.firstRow, page.firstRow, page.firstColumn, g, grid);
    }
    g.restore();
}

bool printGrid(QPagedPaintDevice &device, const PrintableGrid &grid, int firstPage, int lastPage,
               int copies)
{
    const QRect printable = device.pageLayout().paintRectPoints();
    const PageMeasures measures {printable.width(), printable.height(), firstPage, lastPage};
    const QList<Page> pages = GridCellLoop(grid, measures);
    const bool anyDrawn =
        std::any_of(pages.cbegin(), pages.cend(), [](const Page &page) { return page.drawn; });
    // With nothing to print the device is never opened, and that counts as success.
    if (!anyDrawn || copies <= 0)
        return true;

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // One grid pixel is one point of the page.
    painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    bool sheetUsed = false;
    for (int copy = 0; copy < copies; ++copy) {
        for (const Page &page : pages) {
            if (!page.drawn)
                continue;
            // begin already supplies the first sheet, so a new one is requested only before later
            // pages.
            if (sheetUsed && !device.newPage())
                return false;
            drawPage(painter, grid, page, measures);
            sheetUsed = true;
        }
    }
    return painter.end();
}

} // namespace GridPages
