/*
 * Applies WindowLayout's arithmetic to live widgets: the helpers read geometries, size hints and
 * anchor properties, hand them over as plain values and set the results back. SetBestControlRect
 * is the common first step of the button-row and control-list helpers, since these place controls
 * by their final sizes. Most bodies run inside reported, where a missing widget ends the body
 * through require; AlignControls and GetWindowBounds let that exception out to the caller.
 */
#include "ui/app/WindowUtils.h"

#include "core/app/App.h"
#include "core/app/WindowLayout.h"
#include "core/platform/ReportFailures.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QVariant>
#include <QWidget>

#include <stdexcept>

namespace {

template<typename Body> void reported(const char *label, Body body)
{
    reportFailures(QString::fromLatin1(label), 1, body);
}

// Turns a null widget into an exception before it is used; a null cancel button, for example,
// gives the message "missing cancel button".
void require(const QWidget *widget, const char *what)
{
    if (widget == nullptr)
        throw std::invalid_argument(std::string("missing ") + what);
}

// A property that was never set reads as an invalid QVariant, whose toBool is false, so a control
// without these properties counts as unanchored.
WindowLayout::Anchors anchorsOf(const QWidget *control)
{
    return {control->property(WindowUtils::kLockRight).toBool(),
            control->property(WindowUtils::kLockBottom).toBool()};
}

// Width the label needs to show its whole text without wrapping. Qt's own
// measure knows rich text and mnemonic marks; a word-wrapping label would
// offer a wrapped width, so its plain lines are measured instead.
int textWidth(const QLabel *label)
{
    if (!label->wordWrap())
        return label->sizeHint().width();
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString &line : label->text().split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const QMargins margins = label->contentsMargins();
    return widest + margins.left() + margins.right() + 2 * label->margin();
}

bool isRightAligned(const QWidget *control)
{
    // The alignment is tested by its bit, so a vertical flag set beside it does not matter. A null
    // control or one that is no label gives false.
    const auto *label = qobject_cast<const QLabel *>(control);
    return label != nullptr && (label->alignment() & Qt::AlignRight);
}

void placeRow(QWidget *window, QWidget *defaultButton, QWidget *cancelButton)
{
    // All three are checked before anything is resized or moved, so a missing one leaves the
    // window as it was.
    require(window, "window");
    require(defaultButton, "default button");
    require(cancelButton, "cancel button");
    WindowUtils::SetBestControlRect(window, defaultButton);
    WindowUtils::SetBestControlRect(window, cancelButton);
    // The row is worked out from the best sizes just set and before any move, so the steps below
    // do not feed back into it.
    const WindowLayout::ButtonRow row = WindowLayout::placeButtonRow(
        window->width(), defaultButton->geometry(), cancelButton->geometry(), App::IsMacOSX());
    defaultButton->move(row.defaultLeft, defaultButton->y());
    cancelButton->move(row.cancelLeft, cancelButton->y());
    window->resize(window->width(), row.windowHeight);
    cancelButton->move(cancelButton->x(), row.cancelTop);
}

} // namespace

namespace WindowUtils {

// The window argument is not used: a control's anchoring comes from its own properties.
void SetBestControlRect(QWidget *, QWidget *control)
{
    reported("SetBestControlRect Method", [&] {
        require(control, "control");
        const QRect before = control->geometry();
        if (const auto *label = qobject_cast<const QLabel *>(control)) {
            control->setGeometry(
                WindowLayout::bestLabelRect(before, textWidth(label), anchorsOf(control)));
            return;
        }
        const QSize natural = control->sizeHint();
        if (!natural.isValid())
            return; // no best size to be had: the control stays as it is
        control->setGeometry(WindowLayout::bestControlRect(before, natural, anchorsOf(control)));
    });
}

void ResizeLocateButtons(QWidget *window, QWidget *defaultButton, QWidget *cancelButton)
{
    reported("ResizeLocateButtons Method", [&] { placeRow(window, defaultButton, cancelButton); });
}

void ResizeLocateButtons(QWidget *window, QWidget *defaultButton, QWidget *cancelButton,
                         QWidget *thirdButton)
{
    reported("ResizeLocateButtons 2 Method", [&] {
        // The two-button call reports its own failures and returns normally, so both buttons are
        // checked again here before their geometry is read.
        ResizeLocateButtons(window, defaultButton, cancelButton);
        require(thirdButton, "third button");
        require(defaultButton, "default button");
        require(cancelButton, "cancel button");
        SetBestControlRect(window, thirdButton);
        // Reads the cancel button's geometry after the row has been placed; the default button's
        // top serves as the row's top.
        thirdButton->move(WindowLayout::thirdButtonLeft(cancelButton->geometry(),
                                                        thirdButton->width(), App::IsMacOSX()),
                          defaultButton->y());
    });
}

void ResizeControls(QWidget *window, const QList<QWidget *> &controls)
{
    QList<QWidget *> labels;
    QList<int> widths;
    for (QWidget *control : controls) {
        // A null control is reported inside this call and the loop goes on with the rest, so the
        // null test below is reached.
        SetBestControlRect(window, control);
        if (control != nullptr && isRightAligned(control)) {
            labels.append(control);
            // The width is taken after the best-sizing, so labels that come out 60, 85 and 72 wide
            // all end at 85.
            widths.append(control->width());
        }
    }
    if (const std::optional<int> common = WindowLayout::commonLabelWidth(widths)) {
        for (QWidget *label : labels)
            label->resize(*common, label->height());
    }
}

void AlignControls(QWidget *window, QWidget *anchor, int gap, bool widen,
                   const QList<QWidget *> &controls)
{
    require(window, "window");
    require(anchor, "anchor control");
    QList<QRect> rects;
    rects.reserve(controls.size());
    for (const QWidget *control : controls) {
        // Every control is checked and measured before the first one is moved, so an exception
        // leaves the whole layout unchanged.
        require(control, "control");
        rects.append(control->geometry());
    }
    const WindowLayout::Alignment aligned = WindowLayout::alignAfter(
        anchor->geometry(), gap, widen, window->width(), rects, App::IsMacOSX());
    for (qsizetype i = 0; i < controls.size(); ++i)
        controls.at(i)->setGeometry(aligned.controls.at(i));
    if (aligned.windowWidth != window->width())
        window->resize(aligned.windowWidth, window->height());
}

void SmoothResize(QWidget *window, int newWidth, int newHeight, int corner)
{
    reported("SmoothResize Method", [&] {
        require(window, "window");
        const QRect content(window->mapToGlobal(QPoint(0, 0)), window->size());
        // With corner 3, content at (100, 100) sized 400 by 300 and a new size of 500 by 350, the
        // bottom-right stays at (500, 400), the target starts at (0, 50) and the window moves by
        // (-100, -50).
        const QRect target =
            WindowLayout::resizedAboutCorner(content, QSize(newWidth, newHeight), corner);
        // Qt places a top-level window by its frame, so move by the change of
        // the content's position.
        window->move(window->pos() + (target.topLeft() - content.topLeft()));
        window->resize(target.size());
        window->update();
    });
}

std::array<int, 4> GetWindowBounds(QWidget *window)
{
    require(window, "window");
    return WindowLayout::BoundsArray(QRect(window->mapToGlobal(QPoint(0, 0)), window->size()));
}

QMargins frameMargins(const QWidget *window)
{
    const QRect content = window->geometry();
    const QRect frame = window->frameGeometry();
    // QRect's right and bottom lie one pixel inside the true edge in both rectangles, so that
    // pixel cancels out in the differences.
    return {content.left() - frame.left(), content.top() - frame.top(),
            frame.right() - content.right(), frame.bottom() - content.bottom()};
}

bool IsWindowCollapsed(QWidget *window)
{
    // This stays the answer when the window is missing and the failure is reported.
    bool collapsed = false;
    reported("IsWindowCollapsed Method", [&] {
        require(window, "window");
        collapsed = window->isMinimized();
    });
    return collapsed;
}

void SetWindowModified(QWidget *window, bool modified)
{
    reported("SetWindowModified Method", [&] {
        require(window, "window");
        window->setWindowModified(modified);
    });
}

void SetWindowProxyIcon_CreatorAndType(QWidget *window, const QString &, const QString &)
{
    reported("SetWindowProxyIcon_CreatorAndType Method", [&] {
        require(window, "window");
        // The empty path clears a file shown for the window earlier; the creator and type are not
        // used.
        window->setWindowFilePath(QString());
    });
}

void SetWindowProxyIcon_File(QWidget *window, const QString &filePath)
{
    reported("SetWindowProxyIcon_File Method", [&] {
        if (filePath.isEmpty())
            return;
        const QFileInfo file(filePath);
        // A path that ends in a slash has an empty file name.
        if (file.fileName().isEmpty())
            return; // a folder's path, or the root: no file to show
        if (!file.exists()) {
            QApplication::beep();
            return;
        }
        // The window is required only once there is a file to show, so the early returns above
        // also hold for a null window.
        require(window, "window");
        window->setWindowFilePath(file.absoluteFilePath());
        // Qt derives a title from the file path only while the window has none of its own, so the
        // title is set explicitly.
        window->setWindowTitle(file.fileName());
    });
}

} // namespace WindowUtils
