/*
 * Shows the pages of a CalendarModel in a table and turns mouse clicks into dates. A caller sets
 * the font size, the weekend colour and the date, then calls BuildCalendar, which measures the
 * cells and has the model fill its page. Stepping by a month or a year changes the page in the
 * model directly. Both ways end in showPage, which announces the year and month and selects the
 * chosen day; a mouse release reads the date back from the selected cell.
 */
#include "ui/controls/CalendarMonthGrid.h"

#include "core/controls/CalendarModel.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Today's cell gets a frame of two pixels in the selection colour.
class TodayFrameDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        // The cell is painted first, so the frame lies on top of its background and selection.
        QStyledItemDelegate::paint(painter, option, index);
        if (!index.data(CalendarModel::TodayRole).toBool())
            return;
        painter->save();
        painter->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
        painter->setBrush(Qt::NoBrush);
        // A pen two pixels wide reaches one pixel to either side of its line, so the inset of 1
        // keeps the frame inside the cell: in a cell 30 wide the left line runs at 1 and covers 0
        // to 2.
        painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }
};

} // namespace

CalendarMonthGrid::CalendarMonthGrid(QWidget *parent)
    : QTableView(parent), m_page(new CalendarModel(QLocale(), this))
{
    setModel(m_page);
    setItemDelegate(new TodayFrameDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setCornerButtonEnabled(false);
    QPalette colours = palette();
    colours.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    setPalette(colours);
}

void CalendarMonthGrid::SetDate(int day, int month, int year)
{
    // Only the model learns the date here; the grid announces and selects nothing until
    // BuildCalendar.
    m_page->SetDate(day, month, year);
}

void CalendarMonthGrid::BuildCalendar()
{
    // The font size and the weekend colour are taken over here, so a change to either shows only
    // after the next BuildCalendar.
    GridRowHeightWidth();
    m_page->Calendar_WeekendColor = Calendar_WeekendColor;
    m_page->BuildCalendar();
    showPage();
}

void CalendarMonthGrid::IncreaseYear()
{
    // Stepping does not measure again: the cells keep the size from the last BuildCalendar, so the
    // grid does not change size from page to page.
    m_page->IncreaseYear();
    showPage();
}

void CalendarMonthGrid::DecreaseYear()
{
    m_page->DecreaseYear();
    showPage();
}

void CalendarMonthGrid::IncreaseMonth()
{
    m_page->IncreaseMonth();
    showPage();
}

void CalendarMonthGrid::DecreaseMonth()
{
    m_page->DecreaseMonth();
    showPage();
}

void CalendarMonthGrid::showPage()
{
    emit YearChanged(m_page->Year());
    emit MonthChanged(m_page->monthName());
    const QModelIndex chosen = m_page->chosenIndex();
    if (chosen.isValid())
        selectionModel()->select(chosen, QItemSelectionModel::ClearAndSelect);
    else
        clearSelection();
}

int CalendarMonthGrid::cellWidth() const
{
    return horizontalHeader()->defaultSectionSize();
}

int CalendarMonthGrid::cellHeight() const
{
    return verticalHeader()->defaultSectionSize();
}

void CalendarMonthGrid::GridRowHeightWidth()
{
    if (Calendar_FontSize > 0) {
        QFont sized = font();
        sized.setPointSize(Calendar_FontSize);
        setFont(sized);
    }
    const QFontMetrics metrics(font());
    // The sample has no spaces to wrap at, so this is the height of one line.
    const int height = metrics
                           .boundingRect(QRect(0, 0, 2555, 1000), Qt::TextWordWrap,
                                         QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890"))
                           .height();
    // The three letters set the least width and the weekday names in row 0 can only raise it. With
    // 27 for the letters, 31 for the widest name and a focus margin of 2, the width is 31 + 2 * (2
    // + 1) = 37 and the column becomes 38.
    int width = metrics.horizontalAdvance(QStringLiteral("ABC"));
    for (int column = 0; column < CalendarModel::kWeekdays; ++column)
        width =
            std::max(width, metrics.horizontalAdvance(m_page->index(0, column).data().toString()));
    // The cells draw their text inside the style's margins.
    width += 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(height);
    horizontalHeader()->setMinimumSectionSize(1);
    // Sections follow the defaults again after every page reset.
    horizontalHeader()->setDefaultSectionSize(width + 1);
}

void CalendarMonthGrid::mousePressEvent(QMouseEvent *event)
{
    // The weekday row cannot be chosen: a press there keeps the selection.
    if (event->position().y() <= rowHeight(0)) {
        event->accept();
        return;
    }
    m_selectionChange = true;
    QTableView::mousePressEvent(event);
}

void CalendarMonthGrid::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    if (!m_selectionChange)
        return;
    // The base class has handled the release by now, so the date comes from the selected cell, not
    // from the pointer's position. An empty selection reports nothing.
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (!selected.isEmpty())
        emit DateSelected(selected.first().data(CalendarModel::DateRole).toDate());
}
