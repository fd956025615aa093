#pragma once

class QWidget;

// Placing the pop-up calendar under a date field.
namespace DateControlUtils {

// Moves the calendar so that it opens on the bottom-left corner of
// dateControl, whose position is taken within parentWindow when given, else
// within window (the field must lie inside it). A missing widget is reported
// to App::HandleException with severity 1 and nothing moves.
void UpdateCalWindowLocation(QWidget *calendar, QWidget *dateControl, QWidget *window,
                             QWidget *parentWindow);

} // namespace DateControlUtils
