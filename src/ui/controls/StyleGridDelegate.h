#pragma once

#include "ui/controls/FittingTexts.h"

#include <QAbstractItemModel>
#include <QStyledItemDelegate>

#include <array>

// Draws a grid cell as GridModel describes it: the cell's picture at
// its offset, the text inside the cell's indents, on one line or wrapped
// (alignment code 0), in the cell's font and colour.
class StyleGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // What a cell's drawing reads of the model, asked for at once: cells
    // whose roles are alike look alike.
    enum CellRole {
        CellText,
        CellFont,
        CellColour,
        CellFill,
        CellPicture,
        CellAlignment,
        CellLeftIndent,
        CellRightIndent,
        CellPictureOffset,
        CellRoles
    };
    using CellRoleData = std::array<QModelRoleData, CellRoles>;
    static CellRoleData cellRoles();

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    // A cell whose text is cut (or wraps past its height) shows the whole
    // text as its tooltip; a text that fits shows none.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
    // Whether the cell's text shows whole in option's rectangle.
    static bool showsWhole(const QStyleOptionViewItem &option, const QModelIndex &index);
    // The style's option carries no text: paint takes from the model only
    // the start of the text that the cell can show.
    QString displayText(const QVariant &value, const QLocale &locale) const override;
    // The characters of the texts measured for painting that are kept.
    qsizetype keptCharacters() const;

private:
    // Paints happen in a const call; the widths measured are a cache.
    mutable FittingTexts m_texts;
};
