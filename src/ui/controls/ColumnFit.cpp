/*
 * Finds the pixel width one column needs, as the largest of its header and cell widths. Headers
 * are measured by a throwaway header view over a model with one column, each text in each header
 * font; cell texts go through the caller's WidestTexts, with padding added.
 */
#include "ui/controls/ColumnFit.h"

#include <QHeaderView>
#include <QStandardItemModel>

namespace ColumnFit {

int need(const ColumnTexts &texts, const QHeaderView &header, const QList<QFont> &headerFonts,
         const QFont &cellFont, WidestTexts &cells)
{
    int widest = 0;
    // A header view of the same style sizes each header as the grid's own does.
    QStandardItemModel model(0, 1);
    QHeaderView sizer(Qt::Horizontal);
    sizer.setStyle(header.style());
    sizer.setFont(header.font());
    sizer.setSortIndicatorShown(header.isSortIndicatorShown());
    sizer.setModel(&model);
    for (const QString &text : texts.headers) {
        model.setHeaderData(0, Qt::Horizontal, text);
        for (const QFont &font : headerFonts) {
            model.setHeaderData(0, Qt::Horizontal, font, Qt::FontRole);
            widest = qMax(widest, sizer.sectionSizeHint(0));
        }
    }
    // Each empty set is skipped, or its padding alone would count as a width: a column with no
    // headers and no cells needs 0.
    if (!texts.cells.isEmpty())
        widest = qMax(widest, cells.of(texts.cells, cellFont) + kCellPadding);
    if (!texts.joinedCells.isEmpty())
        widest = qMax(widest, cells.ofJoined(texts.joinedCells, cellFont) + kCellPadding);
    if (!texts.boldCells.isEmpty()) {
        QFont bold = cellFont;
        bold.setBold(true);
        widest = qMax(widest, cells.of(texts.boldCells, bold) + kCellPadding);
    }
    return widest;
}

} // namespace ColumnFit
