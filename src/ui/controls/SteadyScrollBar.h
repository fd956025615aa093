#pragma once

#include <QRect>
#include <QScrollBar>
#include <QStyle>

// The grids' scroll bars. A change of range or value that leaves the bar
// looking as it was drawn (a row added to a long list: the slider keeps its
// place and length to the pixel) draws nothing, and one that only moves the
// slider draws its old and new places (and the arrows, where it reaches or
// leaves an end), where a plain scroll bar draws all of itself at every
// change.
class SteadyScrollBar final : public QScrollBar
{
public:
    SteadyScrollBar(Qt::Orientation orientation, QWidget *parent);

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // What the bar's drawing depends on, but for hovering and pressing,
    // which the bar draws on its own.
    struct Look
    {
        QRect rect;
        QRect slider;
        QRect groove;
        bool atMinimum = false;
        bool atMaximum = false;
        QStyle::State state;
        bool operator==(const Look &) const = default;
    };
    Look lookNow() const;
    // Where the slider's drawing may reach: its rectangle and the bar's
    // thickness past each of its ends.
    QRect aroundSlider(const QRect &slider) const;
    Look m_drawn;
    bool m_everDrawn = false;
};
