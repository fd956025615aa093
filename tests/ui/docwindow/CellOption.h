#pragma once

#include "ui/controls/StyleGridView.h"

#include <QStyleOptionViewItem>

// The option a grid's delegate paints a cell with, as far as whether its text
// shows whole depends on it: the cell's rectangle and the view's font.
inline QStyleOptionViewItem cellOption(const StyleGridView &view, const QModelIndex &index)
{
    QStyleOptionViewItem option;
    option.initFrom(view.viewport());
    option.rect = view.visualRect(index);
    option.font = view.font();
    return option;
}
