#pragma once

#include <QString>

class QWidget;

// Dialogs at least as wide as their titles: a window manager cuts a title
// that does not fit its title bar ("Choose… dates").
namespace DialogTitles {

// Room most desktops' title bars take beside the title: the window's icon and
// its close, maximise and minimise buttons.
constexpr int kTitleBarRoom = 140;

// The width a title bar needs to show title whole beside its buttons, in the
// application's font made bold, as title bars commonly draw it.
int widthFor(const QString &title);
// Widens the dialog to show its window title whole, through its layout when it
// has one (so a fixed-size layout grows too), never past its screen's
// available width. A dialog wide enough already stays as it is.
void fitWidth(QWidget &dialog);

} // namespace DialogTitles
