/*
 * Moves a calendar under its date field, working from the field's rectangle within the frame and
 * the frame's window bounds. The work runs inside reportFailures, to which bad arguments are
 * thrown as an exception.
 */
#include "ui/controls/DateControlUtils.h"

#include "core/controls/CalendarPlacement.h"
#include "core/platform/ReportFailures.h"
#include "ui/app/WindowUtils.h"

#include <QWidget>

#include <stdexcept>

namespace DateControlUtils {

void UpdateCalWindowLocation(QWidget *calendar, QWidget *dateControl, QWidget *window,
                             QWidget *parentWindow)
{
    reportFailures(QStringLiteral("UpdateCalWindowLocation Method in DateControlUtils"), 1, [&] {
        QWidget *frame = parentWindow != nullptr ? parentWindow : window;
        // mapTo needs the frame to be an ancestor of the field, so this check comes first; the
        // null tests precede it because it calls into frame.
        if (calendar == nullptr || dateControl == nullptr || frame == nullptr
            || !frame->isAncestorOf(dateControl))
            throw std::invalid_argument("no calendar, date field or window holding the field");
        const QRect field(dateControl->mapTo(frame, QPoint(0, 0)), dateControl->size());
        calendar->move(CalendarPlacement::underField(WindowUtils::GetWindowBounds(frame), field));
    });
}

} // namespace DateControlUtils
