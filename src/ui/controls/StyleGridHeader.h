#pragma once

#include <QHeaderView>

// The grids' column headers. A header too narrow for its text keeps the text's
// start and ends it with an ellipsis, measured in the header's own font (the
// grid's header style, which may differ from the view's): as it stands, a
// right-aligned header would lose its first letters instead.
class StyleGridHeader final : public QHeaderView
{
public:
    explicit StyleGridHeader(QWidget *parent);

protected:
    void initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const override;
    // A header draws its sections alike whichever cells are current and
    // selected, unless it highlights the selected ones: a row chosen draws
    // nothing of it.
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;
};
