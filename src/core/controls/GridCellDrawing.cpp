/*
 * Draws one cell of a printed grid page. DrawCell places the cell by adding up column widths and
 * row heights, moves the painter's origin to the corner of the cell or its span and clips to the
 * part this cell owns. It then paints fill, text, picture, grid lines, the cell's own borders and
 * the marker, later ones covering earlier ones. The picture and marker routines work in those
 * shifted coordinates, and the picture also relies on the font DrawCell has set.
 */
#include "core/controls/GraphicsUtils.h"
#include "core/controls/GridPages.h"
#include "core/controls/PrintableGrid.h"
#include "core/controls/VisibleText.h"

#include <QBrush>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <cstdlib>
#include <optional>

namespace GridPages {

namespace {

// A line as a pen of pw × ph draws it, hanging right of and below the points.
void penLine(QPainter &g, int x1, int y1, int x2, int y2, int pw, int ph, const QColor &colour)
{
    g.fillRect(qMin(x1, x2), qMin(y1, y2), std::abs(x2 - x1) + pw, std::abs(y2 - y1) + ph, colour);
}

int widthsBetween(const PrintableGrid &grid, int from, int to)
{
    // Both ends count; a range with from above to adds up to 0, which puts a band's first column
    // at x 0.
    int sum = 0;
    for (int column = from; column <= to; ++column)
        sum += grid.columnWidth(column);
    return sum;
}

std::optional<PrintableGrid::CellBorders> bordersOf(const PrintableGrid &grid, int row, int column)
{
    const QVariant value = grid.value(row, column, PrintableGrid::BorderRole);
    if (!value.canConvert<PrintableGrid::CellBorders>())
        return std::nullopt;
    return value.value<PrintableGrid::CellBorders>();
}

QImage imageOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::QImage)
        return value.value<QImage>();
    if (value.typeId() == QMetaType::QPixmap)
        return value.value<QPixmap>().toImage();
    return QImage();
}

QColor colourOf(const QVariant &value, const QColor &fallback)
{
    if (value.typeId() == QMetaType::QBrush)
        return value.value<QBrush>().color();
    if (value.canConvert<QColor>() && value.value<QColor>().isValid())
        return value.value<QColor>();
    return fallback;
}

// The cell's own mode, or -2 when it gives none.
int modeOf(const PrintableGrid &grid, int row, int column)
{
    const QVariant mode = grid.value(row, column, PrintableGrid::TextModeRole);
    if (mode.isValid())
        return mode.toInt();
    const QVariant alignment = grid.value(row, column, Qt::TextAlignmentRole);
    if (!alignment.isValid())
        return -2;
    const Qt::Alignment flags(alignment.toInt());
    if (flags & Qt::AlignRight)
        return -1;
    if (flags & Qt::AlignHCenter)
        return 1;
    return 0;
}

bool knownMode(int mode)
{
    return mode == -1 || mode == 0 || mode == 1 || mode == 10;
}

QFont fontOf(const PrintableGrid &grid, int row, int column)
{
    const QVariant value = grid.value(row, column, Qt::FontRole);
    QFont font = value.typeId() == QMetaType::QFont ? value.value<QFont>() : grid.font;
    // pixelSize is -1 for a font set in points; its rounded point size then serves as the pixel
    // size, so 9.5 points become 10 pixels.
    const int size = font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF());
    font.setPixelSize(qMax(1, GraphicsUtils::GetPlatformFontSize(size)));
    return font;
}

} // namespace

// rowOnPage 0 asks for the header cell, and row is then not used. The page's rows start at
// pageFirstRow + 1, its columns at bandFirstColumn.
void DrawCell(int row, int column, int rowOnPage, int pageFirstRow, int bandFirstColumn,
              QPainter &g, const PrintableGrid &grid)
{
    const bool header = rowOnPage == 0;
    const int headerHeight = grid.headerHeight;
    int w = grid.columnWidth(column);
    int span = header ? 1 : grid.colSpan(row, column);
    if (w <= 0 && span <= 1)
        return;

    QString text;
    QColor fill;
    int h = 0;
    int y = 0;
    int spanBelow = 1;
    if (header) {
        text = grid.text(0, column);
        fill = QColor(222, 222, 222);
        h = headerHeight;
    } else {
        text = grid.text(row, column);
        fill = row % 2 == 0 ? grid.evenColor : grid.oddColor;
        const QColor back = colourOf(grid.value(row, column, Qt::BackgroundRole), QColor());
        // A white background counts as none, so the alternating row colour stays.
        if (back.isValid() && back != QColor(Qt::white))
            fill = back;
        h = grid.rowHeight(row);
        y = headerHeight;
        // With a header of 20, pageFirstRow 10 and rows 16 high, row 13 lies at 20 + 2 * 16 = 52.
        for (int above = pageFirstRow + 1; above < row; ++above)
            y += grid.rowHeight(above);
        spanBelow = row + 1 <= grid.rows() ? grid.colSpan(row + 1, column) : 1;
    }
    const int x = widthsBetween(grid, bandFirstColumn, column - 1);

    // A cell of a span composes the whole span and shows the slice over its
    // own column, so a band boundary cuts a span cleanly.
    int c = column;
    bool spanned = false;
    int offset = 0;
    double ratio = 1.0;
    if (!header && span != 1) {
        int start = 0;
        // Walks left to the column that opens the span; without one nothing is drawn.
        for (int k = column; k >= 1 && start == 0; --k) {
            if (grid.colSpan(row, k) > 1)
                start = k;
        }
        if (start == 0)
            return;
        span = grid.colSpan(row, start);
        w = widthsBetween(grid, start, start + span - 1);
        if (w <= 0)
            return;
        // For a span over columns 2 to 4 of widths 50, 30 and 20, column 3 gets offset 50 and
        // ratio 0.3; the slice taken below is int(101 * 0.3 + 1) = 31 wide, one more than the
        // column.
        offset = widthsBetween(grid, start, column - 1);
        ratio = double(grid.columnWidth(column)) / w;
        c = start;
        text = grid.text(row, start);
        spanned = true;
    }
    const int hGrid = grid.horizontalGrid ? 1 : 0;
    const int vGrid = grid.verticalGrid ? 1 : 0;

    // The cell is drawn as a (w + 1) × (h + 1) picture whose pixels keep their
    // place relative to (x, y); a data cell leaves out its top row, and outside
    // the band's first column its left column, which the cells above and to
    // the left have drawn.
    const int pictureWidth = w + 1;
    const int pictureHeight = h + 1;
    QPoint destination(x, y);
    QRect source(0, 0, pictureWidth, pictureHeight);
    if (spanned) {
        destination = QPoint(x, y + 1);
        source = QRect(offset, 1, int(pictureWidth * ratio + 1), pictureHeight);
    } else if (!header && column == bandFirstColumn) {
        destination = QPoint(x, y + 1);
        source = QRect(0, 1, pictureWidth, pictureHeight);
    } else if (!header) {
        destination = QPoint(x + 1, y + 1);
        source = QRect(1, 1, pictureWidth, pictureHeight);
    }
    g.save();
    // Puts local (0, 0) at (x, y), or offset units left of it for a span, so all drawing below
    // uses cell coordinates.
    g.translate(destination - source.topLeft());
    // The intersection cuts off what runs past the picture when source starts at 1; a clip the
    // caller has set stays in force.
    g.setClipRect(source.intersected(QRect(0, 0, pictureWidth, pictureHeight)),
                  g.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    g.fillRect(0, 0, pictureWidth, pictureHeight, fill);

    // c is the span's first column, so each slice takes borders, text and font from the same cell.
    const std::optional<PrintableGrid::CellBorders> borders =
        header ? std::nullopt : bordersOf(grid, row, c);
    const int bw = borders ? borders->width : 0;
    const int top = borders && borders->top ? bw : 0;
    const int bottom = borders && borders->bottom ? bw : 0;
    const int left = borders && borders->left ? bw : 0;
    const int right = borders && borders->right ? bw : 0;

    const int textRow = header ? 0 : row;
    int mode = modeOf(grid, textRow, c);
    // -2 means no mode was given: a header falls back to 0, a data cell to its column's mode, as
    // it does for any mode knownMode rejects.
    if (header && mode == -2)
        mode = 0;
    else if (!header && !knownMode(mode))
        mode = grid.columnMode(column);
    const int leftIndent = grid.value(textRow, c, PrintableGrid::LeftIndentRole).toInt();
    const int topIndent = grid.value(textRow, c, PrintableGrid::TopIndentRole).toInt();
    g.setFont(fontOf(grid, textRow, c));
    g.setPen(colourOf(grid.value(textRow, c, Qt::ForegroundRole), Qt::black));

    const int textHeight = g.fontMetrics().height();
    const double topShift = top > 0 && bottom == 0 ? top / 2.0 : 0.0;
    // With a text height of 16, topIndent 2 and a top border of 2 without a bottom one, the
    // baseline is int(12 + 1 + 2 + 1) = 16.
    const int textY = int((3 * textHeight) / 4.0 + 1 + topIndent + topShift);
    // One-line text between top and bottom borders gives up no room for side borders: w 100, vGrid
    // 1, leftIndent 2 and sides of 1 give 98 instead of 96.
    const int textWidth = top > 0 && bottom > 0 && mode == 10
        ? w + 1 - vGrid - leftIndent
        : w - (left + right) + 1 - vGrid - leftIndent;
    // The picture is clipped to the cell: only the start of the text that its
    // lines show is laid out (a line more for the estimate's rounding).
    const int shownLines = h / qMax(1, textHeight) + 2;
    GraphicsUtils::DrawString(g, VisibleText::start(text, textWidth, shownLines),
                              leftIndent + left - right, textY, textWidth, h, mode);

    if (header)
        DrawStyleGridPicture(grid, g, 0, c, 0, 0);
    else
        DrawStyleGridPicture(grid, g, row, c, 0, 0);

    const QColor lines = grid.gridLineColor;
    const int a = spanBelow == 0 || spanBelow > 1 ? 0 : 1;
    if (vGrid != 0) {
        penLine(g, 0, hGrid != 0 ? 0 : a - 1, 0, h, 1, 1, lines);
        penLine(g, w, a, w, h, 1, 1, lines);
    }
    if (hGrid != 0) {
        penLine(g, 0, 0, w, 0, 1, 1, lines);
        penLine(g, 0, h, w, h, 1, 1, lines);
    }

    if (borders) {
        // r and b keep the border inside the grid line: w 100, bw 2 and vGrid 1 give r 98, filling
        // 98 and 99 and leaving 100 to the line.
        const int r = w - bw + 1 - vGrid;
        const int b = h - bw + 1 - hGrid;
        const QColor colour = borders->color;
        if (top > 0)
            penLine(g, 1, 1, r, 1, bw, bw, colour);
        if (bottom > 0)
            penLine(g, 1, b, r, b, bw, bw, colour);
        if (left > 0 && c == bandFirstColumn)
            penLine(g, vGrid, hGrid, vGrid, b, bw, bw, colour);
        else if (left > 0)
            penLine(g, 1, 1, 1, b, bw, bw, colour);
        if (right > 0)
            penLine(g, r, 1, r, b, bw, bw, colour);
    }

    // A span passes its full width, so a right-hand marker sits at the end of the span and not in
    // each column.
    if (!header)
        DrawStyleGridMarker(grid, g, row, c, pictureWidth);
    g.restore();
}

void DrawStyleGridPicture(const PrintableGrid &grid, QPainter &g, int row, int column, int x, int y)
{
    const QImage image = imageOf(grid.value(row, column, Qt::DecorationRole));
    if (image.isNull())
        return;
    int top = 0;
    int left = 0;
    int bw = 1;
    if (row > 0) {
        if (const auto borders = bordersOf(grid, row, column)) {
            bw = borders->width;
            top = borders->top ? bw : 0;
            left = borders->left ? bw : 0;
        }
    }
    const int headerTopIndent = grid.value(0, column, PrintableGrid::TopIndentRole).toInt();
    const QPoint place = grid.value(row, column, PrintableGrid::ImageOffsetRole).toPoint();
    const int textHeight = g.fontMetrics().height();
    const int imageLeft = int(x + place.x() + left / 2.0);
    // A text height of 16 without indents or borders gives int(5 - 4 - 0.5) = 0; place.y() is
    // added after the fraction is dropped.
    const int imageTop =
        int(y + 5 + headerTopIndent - textHeight / 4.0 - bw / 2.0 + top / 2.0) + place.y();
    g.drawImage(QPoint(imageLeft, imageTop), image);
}

void DrawStyleGridMarker(const PrintableGrid &grid, QPainter &g, int row, int column, int cellWidth)
{
    const QVariant value = grid.value(row, column, PrintableGrid::MarkerRole);
    if (!value.canConvert<PrintableGrid::CellMarker>())
        return;
    const auto marker = value.value<PrintableGrid::CellMarker>();
    const auto line = [&g, &marker](int x1, int y1, int x2, int y2) {
        penLine(g, x1, y1, x2, y2, 1, 1, marker.color);
    };
    const int w = cellWidth;
    // The lines overlap into a filled triangle with sides of 5 in the top left corner: row 1
    // covers x 1 to 5, row 5 only x 1.
    if (marker.placement == 1) {
        line(1, 1, 1, 5);
        line(2, 2, 2, 4);
        line(3, 3, 3, 3);
        line(1, 1, 5, 1);
        line(2, 2, 4, 2);
    } else if (marker.placement == 3) {
        // The same triangle mirrored to the top right; cellWidth 101 gives x 95 to 99, leaving 100
        // to the grid line.
        line(w - 2, 1, w - 2, 5);
        line(w - 3, 2, w - 3, 4);
        line(w - 4, 3, w - 4, 3);
        line(w - 2, 1, w - 6, 1);
        line(w - 3, 2, w - 5, 2);
    }
}

} // namespace GridPages
