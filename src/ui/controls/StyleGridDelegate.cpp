#include "ui/controls/StyleGridDelegate.h"

#include "core/controls/GridModel.h"
#include "core/controls/VisibleText.h"
#include "ui/controls/CutTextTips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include <utility>

namespace {

// Where a cell's text goes: inside its indents.
QRect textRectOf(const QRect &cell, int leftIndent, int rightIndent)
{
    return cell.adjusted(leftIndent, 0, -rightIndent, 0);
}

// The lines a cell's text rectangle shows: one, or as many as its height
// holds when the text wraps (code 0), the last one cut included.
int linesOf(const QRect &room, const QFontMetrics &metrics, int code)
{
    return code == 0 ? room.height() / qMax(1, metrics.lineSpacing()) + 1 : 1;
}

// The start of the cell's text that its rectangle can show: a wrapping cell
// breaks its lines where the text does, a one-line cell reads a line break
// as a space.
QString shownText(const QString &whole, const QRect &room, const QFontMetrics &metrics, int code)
{
    QString text = VisibleText::start(whole, room.width(), linesOf(room, metrics, code));
    if (code != 0)
        return VisibleText::oneLine(std::move(text));
    return text.replace(QLatin1Char('\n'), QChar::LineSeparator);
}

} // namespace

StyleGridDelegate::CellRoleData StyleGridDelegate::cellRoles()
{
    return {QModelRoleData(Qt::DisplayRole),           QModelRoleData(Qt::FontRole),
            QModelRoleData(Qt::ForegroundRole),        QModelRoleData(Qt::BackgroundRole),
            QModelRoleData(Qt::DecorationRole),        QModelRoleData(GridModel::AlignmentCodeRole),
            QModelRoleData(GridModel::LeftIndentRole), QModelRoleData(GridModel::RightIndentRole),
            QModelRoleData(GridModel::ImageOffsetRole)};
}

void StyleGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    CellRoleData cell = cellRoles();
    index.model()->multiData(index, cell);
    const auto value = [&cell](CellRole role) -> const QVariant & {
        return cell[role].data();
    };
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    const bool focused = option.state & QStyle::State_HasFocus;
    const bool selected = option.state & QStyle::State_Selected;
    const bool filled = value(CellFill).isValid()
        ? qvariant_cast<QBrush>(value(CellFill)).style() != Qt::NoBrush
        : option.backgroundBrush.style() != Qt::NoBrush;
    // Nothing of a cell, its panel, picture and text included, paints over
    // its neighbours.
    painter->save();
    painter->setClipRect(option.rect, Qt::IntersectClip);
    // The item's panel and focus frame as the style's item drawing makes
    // them, without laying out a text, icon and check box the cell does not
    // give it; a cell neither selected, current nor filled has no panel,
    // and needs of the style's item option only its font.
    QFont font = option.font;
    if (selected || focused || filled) {
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        background.text.clear();
        background.icon = QIcon();
        background.features &= ~QStyleOptionViewItem::HasDecoration;
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &background, painter, widget);
        if (focused) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(background);
            focus.rect =
                style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &background, widget);
            focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            const QPalette::ColorGroup group =
                background.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
            focus.backgroundColor =
                background.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
        }
        font = background.font;
    } else if (value(CellFont).isValid()) {
        font = qvariant_cast<QFont>(value(CellFont)).resolve(option.font);
    }

    const QImage picture = value(CellPicture).value<QImage>();
    if (!picture.isNull())
        painter->drawImage(option.rect.topLeft() + value(CellPictureOffset).toPoint(), picture);
    const int code = value(CellAlignment).toInt();
    const QRect textRect =
        textRectOf(option.rect, value(CellLeftIndent).toInt(), value(CellRightIndent).toInt());
    // The model's colour, else the palette's: the item option's text colour
    // is the model's where it gives one.
    const QVariant &colour = value(CellColour);
    if (selected)
        painter->setPen(option.palette.color(QPalette::HighlightedText));
    else if (colour.isValid())
        painter->setPen(colour.value<QColor>());
    else
        painter->setPen(option.palette.color(QPalette::Text));
    painter->setFont(font);
    const QString text =
        shownText(value(CellText).toString(), textRect, painter->fontMetrics(), code);
    const Qt::Alignment alignment = GridModel::alignmentOf(code);
    // One line: laid out once and kept, as most texts are painted again.
    if (code == 0)
        painter->drawText(textRect, int(alignment) | Qt::TextWordWrap, text);
    else
        m_texts.draw(*painter, textRect, alignment, text);
    painter->restore();
}

bool StyleGridDelegate::showsWhole(const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const qsizetype length = index.data(Qt::DisplayRole).toString().size();
    if (length == 0)
        return true;
    QStyleOptionViewItem shown = option;
    const QVariant font = index.data(Qt::FontRole);
    if (font.canConvert<QFont>())
        shown.font = font.value<QFont>();
    const QFontMetrics metrics(shown.font);
    const QRect room = textRectOf(option.rect, index.data(GridModel::LeftIndentRole).toInt(),
                                  index.data(GridModel::RightIndentRole).toInt());
    const int code = index.data(GridModel::AlignmentCodeRole).toInt();
    const QString text = shownText(index.data(Qt::DisplayRole).toString(), room, metrics, code);
    if (text.size() < length)
        return false;
    if (code != 0)
        return metrics.horizontalAdvance(text) <= room.width();
    const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                              Qt::AlignLeft | Qt::TextWordWrap, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

QString StyleGridDelegate::displayText(const QVariant &, const QLocale &) const
{
    return QString();
}

qsizetype StyleGridDelegate::keptCharacters() const
{
    return m_texts.keptCharacters();
}

bool StyleGridDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                  const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event == nullptr || view == nullptr || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    return CutTextTips::answer(*event, *view, option, index,
                               !index.isValid() || showsWhole(option, index));
}
