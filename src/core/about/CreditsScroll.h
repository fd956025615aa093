#pragma once

// Where the credits picture stands in its canvas: ypos is the row of the canvas
// at which the picture's top edge lies, 0 at first and then 0 or negative. Each
// step moves the picture up by the step's pixels; a cycle runs ypos from 0 down
// to canvasHeight − pictureHeight + 1 and then starts again at 0 (with steps of
// more than one pixel the cycle wraps modulo its length, so the speed stays).
class CreditsScroll
{
public:
    explicit CreditsScroll(int pixelsPerStep = 1);

    int ypos() const { return m_ypos; }
    int pixelsPerStep() const { return m_pixelsPerStep; }

    // A picture no taller than its canvas has nothing to scroll: ypos stays 0.
    void Step(int canvasHeight, int pictureHeight);

private:
    int m_pixelsPerStep;
    int m_ypos = 0;
};
