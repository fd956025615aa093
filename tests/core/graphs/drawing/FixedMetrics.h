#pragma once

#include "core/graphs/drawing/ChartTextMetrics.h"

#include <QHash>

// Text metrics with figures a test chooses: a text's width is looked up by the
// text (else charWidth per character); every line is the style's Size high,
// or lineHeight when the style has no size.
class FixedMetrics : public ChartTextMetrics
{
public:
    QHash<QString, int> widths;
    int charWidth = 6;
    int lineHeight = 15;

    int stringWidth(const StyleRun &, const QString &text) const override
    {
        return widths.value(text, int(text.size()) * charWidth);
    }
    int stringHeight(const StyleRun &style, const QString &, int) const override
    {
        return style.Size > 0 ? style.Size : lineHeight;
    }
};

// A style run that FixedMetrics measures as lines this high.
inline StyleRun styleOfHeight(int height, const QString &text = {})
{
    StyleRun style;
    style.Size = height;
    style.Text = text;
    return style;
}
