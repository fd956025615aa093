/*
 * Lays the grid out on pages without drawing: an outer loop cuts the columns into bands, an inner
 * one cuts each band into runs of rows, and the page number runs on across bands.
 */
#include "core/controls/GridPages.h"
#include "core/controls/PrintableGrid.h"

#include <limits>

namespace GridPages {

QList<Page> GridCellLoop(const PrintableGrid &grid, const PageMeasures &measures)
{
    QList<Page> pages;
    const int rows = grid.rows();
    const int columns = grid.columns();
    if (rows <= 0 || columns <= 0)
        return pages;
    const bool everyPage = measures.firstPage == 0 && measures.lastPage == 0;
    const qint64 lastPage = everyPage ? std::numeric_limits<qint64>::max() : measures.lastPage;
    const auto inRange = [&](qint64 number) {
        return everyPage || (measures.firstPage <= number && number <= lastPage);
    };

    int number = 0;
    int band = 1;
    while (band <= columns) {
        int next = band;
        // The sum is 64 bits wide so that many columns cannot overflow it. Three columns of 100 on
        // a width of 250 reach 300 at the third, so the band holds columns 1 and 2.
        for (qint64 x = 0; next <= columns; ++next) {
            x += grid.columnWidth(next);
            if (x >= measures.printableWidth)
                break;
        }
        // A column as wide as the page still gets a band of its own.
        next = qMax(next, band + 1);

        int first = 0;
        for (;;) {
            ++number;
            int last = first - 1;
            // With header and slots 20 high and a page of 100, y passes 100 at row 4, so the first
            // page spans rows 0 to 4 and the next, starting at slot 4, rows 4 to 8.
            for (qint64 y = grid.headerHeight; last < rows && y <= measures.printableHeight;) {
                ++last;
                y += grid.rowHeight(last);
            }
            // At least one row after the header slot, or no page would move on.
            last = qMax(last, first + 1);
            pages.append({number, band, next - 1, first, last, inRange(number)});
            if (number >= lastPage)
                return pages;
            if (last >= rows)
                break;
            first = last;
        }
        band = next;
    }
    return pages;
}

} // namespace GridPages
