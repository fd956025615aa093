#pragma once

#include <QPoint>
#include <QRect>

#include <array>

// Where the pop-up calendar opens under a date field: the top-left corner of
// its content area on the field's bottom-left corner. windowBounds is the
// content area (top, left, height, width, in screen coordinates) of the
// window the field's position is relative to. Nothing is kept on the screen.
namespace CalendarPlacement {

QPoint underField(const std::array<int, 4> &windowBounds, const QRect &field);

} // namespace CalendarPlacement
