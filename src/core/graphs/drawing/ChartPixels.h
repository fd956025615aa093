#pragma once

// The chart turns its double arithmetic into whole pixels by dropping the
// fraction. Values come from documents, so a NaN, an infinity or a figure past
// the range of int must still give a pixel: NaN gives 0 and the rest is held
// within int.
#include <QPoint>
#include <QPointF>

namespace ChartPixels {

// The whole part of value, towards zero.
int truncated(double value);
// The next whole number at or below value.
int floored(double value);
// Both coordinates truncated.
QPoint truncated(const QPointF &point);

} // namespace ChartPixels
