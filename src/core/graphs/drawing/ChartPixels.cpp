/*
 * Rounds in double first and narrows to int last, through held, because casting a NaN or an
 * out-of-range double to int is undefined behaviour in C++.
 */
#include "core/graphs/drawing/ChartPixels.h"

#include <cmath>
#include <limits>

namespace ChartPixels {

namespace {

int held(double whole)
{
    if (std::isnan(whole))
        return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    if (whole <= lowest)
        return std::numeric_limits<int>::min();
    if (whole >= highest)
        return std::numeric_limits<int>::max();
    return static_cast<int>(whole);
}

} // namespace

int truncated(double value)
{
    return held(std::trunc(value));
}

QPoint truncated(const QPointF &point)
{
    return {truncated(point.x()), truncated(point.y())};
}

// Differs from truncated below zero: -2.5 gives -3 here and -2 there.
int floored(double value)
{
    return held(std::floor(value));
}

} // namespace ChartPixels
