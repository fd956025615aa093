#include "ui/about/CreditsTimer.h"

#include "ui/about/CreditsCanvas.h"

CreditsTimer::CreditsTimer(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(kPeriodMs);
    m_timer.setSingleShot(false);
    connect(&m_timer, &QTimer::timeout, this, &CreditsTimer::Action);
}

void CreditsTimer::setCanvas(CreditsCanvas *canvas)
{
    m_canvas = canvas;
    if (m_canvas)
        m_timer.start();
    else
        m_timer.stop();
}

void CreditsTimer::Action()
{
    if (!m_canvas)
        return;
    const CreditsPicture *picture = m_canvas->picture();
    if (!picture)
        return;
    // A hidden canvas (the splash page) keeps its place in the cycle but is
    // spared the drawing.
    if (m_canvas->isVisible()) {
        picture->drawFrame(m_pic, m_scroll.ypos());
        m_canvas->showFrame(m_pic);
    }
    m_scroll.Step(picture->canvasSize().height(), picture->image().height());
}
