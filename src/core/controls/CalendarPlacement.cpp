/*
 * Adds the field's position to the window's screen origin.
 */
#include "core/controls/CalendarPlacement.h"

namespace CalendarPlacement {

QPoint underField(const std::array<int, 4> &windowBounds, const QRect &field)
{
    const int top = windowBounds[0];
    const int left = windowBounds[1];
    // Uses top plus height because QRect::bottom() lies one pixel higher.
    return {left + field.left(), top + field.top() + field.height()};
}

} // namespace CalendarPlacement
