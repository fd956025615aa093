#pragma once

#include "core/controls/GridTextMeasure.h"

// Grid text measurement with figures a test can work out: every character is
// charWidth pixels wide, and a text wraps into as many lines of lineHeight as
// its width needs.
class FixedGridMeasure : public GridTextMeasure
{
public:
    int charWidth = 6;
    int lineHeight = 15;

    int textWidth(const QFont &, const QString &text) const override
    {
        return int(text.size()) * charWidth;
    }
    int wrappedHeight(const QFont &font, const QString &text, int wrapWidth) const override
    {
        const int width = textWidth(font, text);
        const int lines = wrapWidth > 0 ? qMax(1, (width + wrapWidth - 1) / wrapWidth) : 1;
        return lines * lineHeight;
    }
};
