#pragma once

#include "core/graphs/drawing/ChartTextMetrics.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>

// Chart text measurement with the platform's fonts. A style's Size is in
// pixels, so that the layout's pixel figures hold on any surface. Needs the
// application object (fonts). Keeps the metrics of the styles it has seen,
// since a painting measures every caption and label in a handful of styles.
class FontTextMetrics : public ChartTextMetrics
{
public:
    int stringWidth(const StyleRun &style, const QString &text) const override;
    int stringHeight(const StyleRun &style, const QString &text, int wrapWidth) const override;

    // The largest text size drawn, in pixels: a style's Size is kept as typed.
    static constexpr int kLargestSize = 500;

    // The font a style run stands for, always sized in pixels (a Size of 0 or
    // less: the application font's size on screen; above kLargestSize:
    // kLargestSize).
    static QFont fontOf(const StyleRun &style);

private:
    struct Measure
    {
        QFontMetrics metrics;
        // The height of one line of any text.
        int lineHeight;
    };
    const Measure &measureOf(const StyleRun &style) const;

    mutable QHash<QString, Measure> m_measures;
};
