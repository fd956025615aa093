/*
 * Answers tooltip events for view items, giving a tip only where the text is cut. helpEvent has
 * showsWhole measure the text in the room the style leaves for it, then hands the verdict to
 * answer, which shows or hides the tip.
 */
#include "ui/controls/CutTextTips.h"

#include "core/controls/VisibleText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QStyle>
#include <QToolTip>

bool CutTextTips::showsWhole(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    // Fills in the text, font and decorations from the index; the style needs them to work out the
    // text's rectangle.
    initStyleOption(&item, index);
    if (item.text.isEmpty())
        return true;
    const QStyle *style = item.widget ? item.widget->style() : QApplication::style();
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
    // The style keeps a margin inside the text's rectangle on either side.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
    // A rectangle 100 wide with a margin of 3 leaves 94 for the text.
    const int width = room.width() - 2 * margin;
    const QString shown = VisibleText::start(item.text, width);
    return shown.size() == item.text.size() && item.fontMetrics.horizontalAdvance(shown) <= width;
}

bool CutTextTips::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                            const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event == nullptr || view == nullptr || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // An invalid index counts as whole, so a tip left from another item is hidden over empty
    // space.
    return answer(*event, *view, option, index, !index.isValid() || showsWhole(option, index));
}

bool CutTextTips::answer(QHelpEvent &event, QAbstractItemView &view,
                         const QStyleOptionViewItem &option, const QModelIndex &index, bool whole)
{
    if (whole) {
        QToolTip::hideText();
        event.ignore();
        return false;
    }
    // A tip shows no more of a text than a screen could.
    const QSize screen = view.screen()->availableSize();
    // The line count is the screen height over the line spacing: 1080 over 18 allows 60 lines.
    // qMax keeps the divisor above zero.
    const QString tip =
        VisibleText::start(index.data(Qt::DisplayRole).toString(), screen.width(),
                           screen.height() / qMax(1, view.fontMetrics().lineSpacing()));
    QToolTip::showText(event.globalPos(), tip, &view, option.rect);
    return true;
}
