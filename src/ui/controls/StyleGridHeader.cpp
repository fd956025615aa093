/*
 * Shortens a section's label while its style option is filled, so painting receives text already
 * cut. Current and selection changes reach the base class only while sections highlight.
 */
#include "ui/controls/StyleGridHeader.h"

#include <QStyleOptionHeader>

StyleGridHeader::StyleGridHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent) { }

void StyleGridHeader::initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const
{
    // The base goes first: its font metrics and text are replaced below.
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    if (model() == nullptr)
        return;
    const QVariant font = model()->headerData(logicalIndex, orientation(), Qt::FontRole);
    // Set before measuring, as the elision below reads these metrics.
    if (font.canConvert<QFont>())
        option->fontMetrics = QFontMetrics(qvariant_cast<QFont>(font));
    // The section's rectangle is set only after this, so the label's room is
    // measured on one of the section's size.
    const QRect section = option->rect;
    option->rect = QRect(0, 0, sectionSize(logicalIndex), height());
    const int room = style()->subElementRect(QStyle::SE_HeaderLabel, option, this).width();
    option->rect = section;
    const QString text = model()->headerData(logicalIndex, orientation()).toString();
    // A section narrower than its margins can give a negative room, taken as zero.
    option->text = option->fontMetrics.elidedText(text, Qt::ElideRight, qMax(0, room));
}

void StyleGridHeader::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (highlightSections())
        QHeaderView::currentChanged(current, previous);
}

void StyleGridHeader::selectionChanged(const QItemSelection &selected,
                                       const QItemSelection &deselected)
{
    // The selection model has already changed here, so skipping the base loses no selection.
    if (highlightSections())
        QHeaderView::selectionChanged(selected, deselected);
}
