#pragma once

#include <QImage>

// Stand-ins drawn in code for the About box's pictures until the program's own
// pictures are passed in (AboutBox::Pictures): the program icon (64 × 64), the
// splash picture (440 × 210) and the badge (216 × 30).
namespace AboutPlaceholders {

QImage appIcon();
QImage splashScreen();
QImage aboutBadge();

} // namespace AboutPlaceholders
