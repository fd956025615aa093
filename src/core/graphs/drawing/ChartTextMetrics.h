#pragma once

#include "core/document/StyleRun.h"

#include <QString>

// How the chart measures its texts, in whole pixels, in the look of a style
// run (the style's own Text is not measured). The chart's layout asks only
// this, so that screen, paper and tests lay out alike given the same metrics.
class ChartTextMetrics
{
public:
    virtual ~ChartTextMetrics() = default;

    // Width of text set on one line.
    virtual int stringWidth(const StyleRun &style, const QString &text) const = 0;
    // Height of text laid out in lines no wider than wrapWidth.
    virtual int stringHeight(const StyleRun &style, const QString &text, int wrapWidth) const = 0;
};
