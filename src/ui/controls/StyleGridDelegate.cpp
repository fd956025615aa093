#include "ui/controls/StyleGridDelegate.h"

#include "core/controls/CStyleGridExtras.h"

#include <QApplication>
#include <QPainter>

void StyleGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    const QString text = background.text;
    background.text.clear();
    background.icon = QIcon();
    background.features &= ~QStyleOptionViewItem::HasDecoration;
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    painter->save();
    const QImage picture = index.data(Qt::DecorationRole).value<QImage>();
    if (!picture.isNull()) {
        const QPoint offset = index.data(CStyleGridExtras::ImageOffsetRole).toPoint();
        painter->drawImage(option.rect.topLeft() + offset, picture);
    }
    const int code = index.data(CStyleGridExtras::AlignmentCodeRole).toInt();
    const QRect textRect =
        option.rect.adjusted(index.data(CStyleGridExtras::LeftIndentRole).toInt(), 0,
                             -index.data(CStyleGridExtras::RightIndentRole).toInt(), 0);
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(selected ? option.palette.color(QPalette::HighlightedText)
                             : background.palette.color(QPalette::Text));
    const QVariant colour = index.data(Qt::ForegroundRole);
    if (!selected && colour.isValid())
        painter->setPen(colour.value<QColor>());
    painter->setFont(background.font);
    const int flags = int(CStyleGridExtras::alignmentOf(code)) | (code == 0 ? Qt::TextWordWrap : 0);
    painter->drawText(textRect, flags,
                      code == 0 ? text : m_texts.fitted(text, *painter, textRect.width()));
    painter->restore();
}
