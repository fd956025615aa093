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
};
