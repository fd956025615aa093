#pragma once

#include <QList>

class QPagedPaintDevice;
class QPainter;
struct PrintableGrid;

// Printing a grid over pages. The columns are cut into bands as wide as the
// printable width, each band top to bottom into pages of rows; pages are
// numbered band by band. The first slot of every page shows the band's
// column headers: on a band's first page it stands for the header row, on
// later pages it takes the place of the previous page's last row, which is
// therefore not printed twice. One grid pixel is one unit of the page.
namespace GridPages {

struct PageMeasures
{
    int printableWidth = 0;
    int printableHeight = 0;
    // The page range, counted from 1; both 0 means every page.
    int firstPage = 0;
    int lastPage = 0;
};

struct Page
{
    int number = 0; // from 1
    int firstColumn = 0; // the band, columns from 1
    int lastColumn = 0;
    int firstRow = 0; // the row whose slot the header takes (0 on a band's first page)
    int lastRow = 0;
    bool drawn = false; // within the page range
};

// The pages of one copy, up to the last page of the range. A column that
// reaches the printable width goes to the next band; one at least as wide as
// the page gets a band of its own, and every page carries at least one row
// after its header slot, so a column, row or header larger than the page is
// cut by the page's edge instead of holding the printing up. A grid without
// data rows has no pages.
QList<Page> GridCellLoop(const PrintableGrid &grid, const PageMeasures &measures);

// Draws one cell of a page at its place: row on page 0 is the header slot,
// drawn as the column's header cell. The painter's origin is the page's
// top-left corner.
void DrawCell(int row, int column, int rowOnPage, int pageFirstRow, int bandFirstColumn,
              QPainter &g, const PrintableGrid &grid);
// The cell's picture, for row 0 the column header's; x, y offset it.
void DrawStyleGridPicture(const PrintableGrid &grid, QPainter &g, int row, int column, int x,
                          int y);
// The cell's corner marker, if it has one; cellWidth is the width of the
// cell's picture (one more than the column's).
void DrawStyleGridMarker(const PrintableGrid &grid, QPainter &g, int row, int column,
                         int cellWidth);

// Draws one page of the layout on g, every cell cut to the printable area.
void drawPage(QPainter &g, const PrintableGrid &grid, const Page &page,
              const PageMeasures &measures);

// Prints copies × the pages of the range on the device (a printer or a PDF
// file), each copy starting on a new sheet and no sheet left empty. The
// printable area is the device's page layout's paint rectangle, one grid pixel
// one point. False when the device cannot be painted on.
bool printGrid(QPagedPaintDevice &device, const PrintableGrid &grid, int firstPage, int lastPage,
               int copies);

} // namespace GridPages
