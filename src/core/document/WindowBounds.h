#pragma once

// A document window's frame as the document file keeps it: height, width,
// left edge, and the top edge less the toolbar's height at the time of saving.
struct WindowBounds
{
    int height = 0;
    int width = 0;
    int left = 0;
    int top = 0;

    friend bool operator==(const WindowBounds &, const WindowBounds &) = default;
};
