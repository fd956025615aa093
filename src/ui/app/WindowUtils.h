#pragma once

#include <QList>
#include <QMargins>
#include <QString>

#include <array>

class QWidget;

// Helpers that fit a dialog laid out with fixed coordinates to its current
// (possibly translated) texts and place its button row by the platform's
// rules, plus the window services document windows use: the modified mark,
// the file shown for a window, a resize about a fixed corner, the content
// bounds and the minimized test. The arithmetic is WindowLayout's; the
// platform branch is App::IsMacOSX(), asked on every call.
//
// Controls may be anchored to their window's right or bottom edge by the
// boolean properties kLockRight and kLockBottom; the helpers read them and
// never change them. Operations that catch their failures report them to
// App::HandleException with severity 1 and keep what they had already done.
namespace WindowUtils {

inline constexpr char kLockRight[] = "LockRight";
inline constexpr char kLockBottom[] = "LockBottom";

// A QLabel grows to its text's width (never narrower, height unchanged);
// any other control takes its sizeHint, at least 69 pixels wide, and stays
// untouched when it has no valid sizeHint. Anchored edges stay put.
void SetBestControlRect(QWidget *window, QWidget *control);
// Best-sizes both buttons, puts the default button one margin from the
// window's right edge with the cancel button 12 pixels to its left on the
// same top, and makes the window one margin taller than the row.
void ResizeLocateButtons(QWidget *window, QWidget *defaultButton, QWidget *cancelButton);
// The same, then the third button at the row's left end (20) on Mac OS X,
// else 12 pixels left of the cancel button.
void ResizeLocateButtons(QWidget *window, QWidget *defaultButton, QWidget *cancelButton,
                         QWidget *thirdButton);
// Best-sizes every control; two or more right-aligned labels then all take
// the widest one's width (their left edges stay).
void ResizeControls(QWidget *window, const QList<QWidget *> &controls);
// Puts each control gap pixels right of the anchor; one that would pass the
// window's right margin widens the window (widen) or is narrowed. Throws
// std::invalid_argument for a missing window, anchor or control.
void AlignControls(QWidget *window, QWidget *anchor, int gap, bool widen,
                   const QList<QWidget *> &controls);
// Gives the window's content the new size about a fixed corner (0 top-left,
// 1 top-right, 2 bottom-left, 3 bottom-right, others as 0), at once.
void SmoothResize(QWidget *window, int newWidth, int newHeight, int corner);
// The content area on the screen: top, left, height, width. Throws
// std::invalid_argument for a missing window.
std::array<int, 4> GetWindowBounds(QWidget *window);
// The room the window manager's frame takes around the window's content;
// none until the window is framed.
QMargins frameMargins(const QWidget *window);
// Whether the window is minimized.
bool IsWindowCollapsed(QWidget *window);
// The window-modified mark (Qt shows it where the title holds "[*]").
void SetWindowModified(QWidget *window, bool modified);
// A window of a document that has no file yet: no file is shown for it.
void SetWindowProxyIcon_CreatorAndType(QWidget *window, const QString &creator,
                                       const QString &fileType);
// Shows the file as the window's file and titles the window with the file's
// name. An empty path does nothing; a file that does not exist beeps and
// leaves the title.
void SetWindowProxyIcon_File(QWidget *window, const QString &filePath);

} // namespace WindowUtils
