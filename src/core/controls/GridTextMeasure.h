#pragma once

#include <QFont>
#include <QString>

// How a grid measures its texts, in whole pixels. The fitting of columns and
// rows asks only this, so tests can measure with fixed figures.
class GridTextMeasure
{
public:
    virtual ~GridTextMeasure() = default;

    // Width of text set on one line.
    virtual int textWidth(const QFont &font, const QString &text) const = 0;
    // Height of text laid out in lines no wider than wrapWidth.
    virtual int wrappedHeight(const QFont &font, const QString &text, int wrapWidth) const = 0;
};
