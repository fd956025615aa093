#pragma once

#include "core/graphs/drawing/ChartTextMetrics.h"

#include <QFont>

// Chart text measurement with the platform's fonts. A style's Size is in
// pixels, so that the layout's pixel figures hold on any surface. Needs the
// application object (fonts).
class FontTextMetrics : public ChartTextMetrics
{
public:
    int stringWidth(const StyleRun &style, const QString &text) const override;
    int stringHeight(const StyleRun &style, const QString &text, int wrapWidth) const override;

    // The font a style run stands for, always sized in pixels (a Size of 0:
    // the application font's size on screen).
    static QFont fontOf(const StyleRun &style);
};
