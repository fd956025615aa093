#include "core/about/CreditsScroll.h"

#include <QtGlobal>

CreditsScroll::CreditsScroll(int pixelsPerStep) : m_pixelsPerStep(qMax(pixelsPerStep, 1)) { }

void CreditsScroll::Step(int canvasHeight, int pictureHeight)
{
    const int cycle = pictureHeight - canvasHeight;
    if (cycle <= 0) {
        m_ypos = 0;
        return;
    }
    // Frames show ypos 0 … −(cycle − 1); reaching −cycle is the same frame as 0.
    m_ypos = -((-m_ypos + m_pixelsPerStep) % cycle);
}
