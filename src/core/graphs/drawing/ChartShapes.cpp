/*
 * Gives a bar's area as a plain rectangle, whichever way it extends.
 */
#include "core/graphs/drawing/ChartShapes.h"

QRect BarRect::area() const
{
    if (width <= 0 || height == 0)
        return {};
    if (height > 0)
        return {x, y, width, height};
    return {x, y + height, width, -height};
}
