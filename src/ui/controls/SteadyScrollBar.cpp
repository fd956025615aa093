#include "ui/controls/SteadyScrollBar.h"

#include <QStyleOptionSlider>

SteadyScrollBar::SteadyScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent)
{
}

SteadyScrollBar::Look SteadyScrollBar::lookNow() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return {
        option.rect,
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, this),
        option.sliderValue == option.minimum,
        option.sliderValue == option.maximum,
        option.state};
}

QRect SteadyScrollBar::aroundSlider(const QRect &slider) const
{
    if (orientation() == Qt::Vertical)
        return slider.adjusted(0, -width(), 0, width());
    return slider.adjusted(-height(), 0, height(), 0);
}

void SteadyScrollBar::sliderChange(SliderChange change)
{
    if (change != SliderOrientationChange && m_everDrawn) {
        const Look now = lookNow();
        if (now == m_drawn)
            return;
        // Only the slider moved or changed its length: the groove looks as
        // drawn, so only the slider's old and new places in it are drawn,
        // and what lies outside the groove (the arrows) where the slider
        // reached or left an end. A style may draw the slider's edge past
        // its rectangle (Fusion by a pixel): the bar's thickness past each
        // end is drawn with it.
        Look moved = now;
        moved.slider = m_drawn.slider;
        moved.atMinimum = m_drawn.atMinimum;
        moved.atMaximum = m_drawn.atMaximum;
        if (moved == m_drawn) {
            QRegion changed = QRegion(aroundSlider(now.slider)) + aroundSlider(m_drawn.slider);
            if (now.atMinimum != m_drawn.atMinimum || now.atMaximum != m_drawn.atMaximum)
                changed += QRegion(rect()).subtracted(now.groove);
            update(changed);
            return;
        }
    }
    QScrollBar::sliderChange(change);
}

void SteadyScrollBar::paintEvent(QPaintEvent *event)
{
    m_drawn = lookNow();
    m_everDrawn = true;
    QScrollBar::paintEvent(event);
}
