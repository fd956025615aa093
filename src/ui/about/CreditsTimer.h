#pragma once

#include "core/about/CreditsScroll.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QTimer>

class CreditsCanvas;

// Scrolls a CreditsCanvas: every tick it cuts the frame under the canvas from
// the canvas's credits picture, through the fade, hands it to the canvas and
// moves the picture up. A tick before a canvas is set, or before the canvas
// has rendered, does nothing.
//
// The period is kept near a display frame rather than the 1 ms of the original
// design, which would keep a core busy; each tick moves kPixelsPerTick rows.
class CreditsTimer final : public QObject
{
    Q_OBJECT

public:
    static constexpr int kPeriodMs = 16;
    static constexpr int kPixelsPerTick = 1;

    explicit CreditsTimer(QObject *parent = nullptr);

    // theCanvas: the canvas to scroll; starts the repeating timer.
    void setCanvas(CreditsCanvas *canvas);
    CreditsCanvas *canvas() const { return m_canvas; }

    int ypos() const { return m_scroll.ypos(); }
    const QTimer &timer() const { return m_timer; }

    // One tick.
    void Action();

private:
    QPointer<CreditsCanvas> m_canvas;
    CreditsScroll m_scroll {kPixelsPerTick};
    QImage m_pic;
    QTimer m_timer;
};
