#pragma once

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

#include <functional>

// What a widget paints while this lives: the union of its paint events'
// regions, and how many they were; beforePaint, if set, is called as each
// paint begins.
class PaintedRegion : public QObject
{
public:
    explicit PaintedRegion(QWidget *watched) { watched->installEventFilter(this); }
    QRegion painted;
    int paints = 0;
    std::function<void()> beforePaint;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent *>(event)->region();
            ++paints;
            if (beforePaint)
                beforePaint();
        }
        return false;
    }
};
