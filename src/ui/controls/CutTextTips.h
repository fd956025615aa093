#pragma once

#include <QStyledItemDelegate>

// Draws items as the style does and gives an item whose text is cut at its
// width the whole text as its tooltip (a text that shows whole has none).
class CutTextTips : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
    // Whether the item's text shows whole in option's rectangle.
    bool showsWhole(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    // A tooltip event's answer for a cell: its whole text when it is cut,
    // nothing (and any tooltip shown hidden) when it shows whole.
    static bool answer(QHelpEvent &event, QAbstractItemView &view,
                       const QStyleOptionViewItem &option, const QModelIndex &index, bool whole);
};
