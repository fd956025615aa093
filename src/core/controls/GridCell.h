#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

#include <optional>

// One cell of a grid: its text and what it has of its own; what it lacks it
// takes from its column (style, alignment).
//
// Alignment codes: 10 left on one line, -1 right on one line, 0 left and
// wrapped (a cell whose row was fitted to it), 20 left (a fitted cell whose
// row is back at the default height).
struct GridCell
{
    QString text;
    std::optional<QFont> font;
    std::optional<QColor> textColor;
    std::optional<int> alignment;
    int leftIndent = 2;
    int rightIndent = 2;
    // A cell that can carry a picture; the register replaces a row whose
    // item cell is extended instead of reusing it.
    bool extended = false;
    QImage image;
    QPoint imageOffset {2, 2};
    bool borderBottom = false;
    int borderWidth = 0;
};
