/*
 * Computes positions and sizes for dialog controls and document windows from plain rectangles,
 * without touching a window. Results are returned for the caller to apply, and some feed later
 * steps: button rows expect buttons already sized, and a third button needs the placed cancel
 * button. Edges are worked out as left plus width, since QRect's own right() and bottom() lie one
 * pixel less.
 */
#include "core/app/WindowLayout.h"

#include <algorithm>

namespace {

QRect anchoredResize(const QRect &before, int width, int height, WindowLayout::Anchors anchors)
{
    QRect after(before.left(), before.top(), width, height);
    // Moving the left edge by the change in width holds the right edge: left 100 and width 50
    // resized to 80 gives left 70, and the edge stays at 150.
    if (anchors.right)
        after.moveLeft(before.left() + before.width() - width);
    if (anchors.bottom)
        after.moveTop(before.top() + before.height() - height);
    return after;
}

} // namespace

int WindowLayout::outerMargin(bool macOSX)
{
    return macOSX ? kMarginMacOSX : kMarginClassic;
}

QRect WindowLayout::bestLabelRect(const QRect &label, int textWidth, Anchors anchors)
{
    return anchoredResize(label, std::max(label.width(), textWidth), label.height(), anchors);
}

QRect WindowLayout::bestControlRect(const QRect &control, const QSize &naturalSize, Anchors anchors)
{
    return anchoredResize(control, std::max(naturalSize.width(), kLeastControlWidth),
                          naturalSize.height(), anchors);
}

WindowLayout::ButtonRow WindowLayout::placeButtonRow(int windowWidth, const QRect &defaultButton,
                                                     const QRect &cancelButton, bool macOSX)
{
    const int margin = outerMargin(macOSX);
    ButtonRow row;
    // Worked from the right edge inwards: in a 400 wide window with margin 20, a default button of
    // 80 lands at 300 and a cancel button of 70 at 300 - 12 - 70 = 218.
    row.defaultLeft = windowWidth - defaultButton.width() - margin;
    row.cancelLeft = row.defaultLeft - kButtonGap - cancelButton.width();
    row.windowHeight = defaultButton.top() + defaultButton.height() + margin;
    row.cancelTop = defaultButton.top();
    return row;
}

int WindowLayout::thirdButtonLeft(const QRect &placedCancelButton, int thirdWidth, bool macOSX)
{
    return macOSX ? kThirdButtonLeftMacOSX : placedCancelButton.left() - kButtonGap - thirdWidth;
}

std::optional<int> WindowLayout::commonLabelWidth(const QList<int> &rightAlignedWidths)
{
    // This check also keeps max_element from being dereferenced on an empty list.
    if (rightAlignedWidths.size() < 2)
        return std::nullopt;
    // The common width starts at 0, so negative widths never win.
    return std::max(0, *std::max_element(rightAlignedWidths.cbegin(), rightAlignedWidths.cend()));
}

WindowLayout::Alignment WindowLayout::alignAfter(const QRect &anchor, int gap, bool widen,
                                                 int windowWidth, const QList<QRect> &controls,
                                                 bool macOSX)
{
    const int margin = outerMargin(macOSX);
    Alignment result;
    result.windowWidth = windowWidth;
    result.controls.reserve(controls.size());
    for (QRect control : controls) {
        control.moveLeft(anchor.left() + anchor.width() + gap);
        const int right = control.left() + control.width();
        // Compared with the width as widened so far. For a window of 300 with margin 20, a field
        // ending at 320 widens it to 340, or else is cut to end at 280.
        if (right > result.windowWidth - margin) {
            if (widen)
                result.windowWidth = right + margin;
            else
                control.setWidth(result.windowWidth - margin - control.left());
        }
        result.controls.append(control);
    }
    return result;
}

QRect WindowLayout::resizedAboutCorner(const QRect &content, const QSize &newSize, int corner)
{
    const int dw = newSize.width() - content.width();
    const int dh = newSize.height() - content.height();
    int top = content.top();
    int left = content.left();
    // The edge opposite the fixed corner takes the whole change: growing 30 wider about the
    // top-right corner moves left by -30 and leaves top alone.
    switch (corner) {
    case 1:
        left -= dw;
        break;
    case 2:
        top -= dh;
        break;
    case 3:
        top -= dh;
        left -= dw;
        break;
    default: // 0, and any value that names no corner
        break;
    }
    return QRect(QPoint(left, top), newSize);
}

std::array<int, 4> WindowLayout::BoundsArray(const QRect &content)
{
    return {content.top(), content.left(), content.height(), content.width()};
}

QRect WindowLayout::fittedToScreen(const QRect &bounds, const QRect &available)
{
    if (available.isEmpty())
        return bounds;
    // The size is cut first, so that the upper limit of each qBound below can't fall under its
    // lower one. With an area from 0 to 1000, a 300 wide window at 900 moves to 700.
    QRect fitted(bounds.topLeft(), bounds.size().boundedTo(available.size()));
    fitted.moveLeft(
        qBound(available.left(), fitted.left(), available.right() + 1 - fitted.width()));
    fitted.moveTop(qBound(available.top(), fitted.top(), available.bottom() + 1 - fitted.height()));
    return fitted;
}

QRect WindowLayout::cascaded(const QRect &bounds, const QList<QPoint> &taken,
                             const QRect &available, int step)
{
    // Corners less than half a step apart on both axes count as the same place: with step 22, an
    // offset of 10 is taken and one of 11 is free.
    const auto isTaken = [&taken, step](const QPoint &corner) {
        return std::any_of(taken.cbegin(), taken.cend(), [&](const QPoint &other) {
            return std::abs(other.x() - corner.x()) * 2 < step
                && std::abs(other.y() - corner.y()) * 2 < step;
        });
    };
    // What would pass the area's right or bottom edge is cut off there.
    const auto fitted = [&available](const QRect &frame) {
        if (available.isEmpty())
            return frame;
        // The corner stays put and only the size shrinks, to no less than 1 pixel each way.
        return QRect(frame.topLeft(),
                     frame.size().boundedTo(QSize(qMax(1, available.right() + 1 - frame.left()),
                                                  qMax(1, available.bottom() + 1 - frame.top()))));
    };
    // A step of zero or less would never leave a taken corner and would divide by zero in the
    // limit below.
    if (step <= 0)
        return fitted(bounds);
    // A corner stays in the area's top-left three quarters, so a cascaded
    // window keeps most of itself on screen whatever its size.
    const QRect corners = available.isEmpty()
        ? QRect(bounds.topLeft(), QSize(step * 32, step * 32))
        : QRect(available.topLeft(),
                QSize(qMax(1, available.width() * 3 / 4), qMax(1, available.height() * 3 / 4)));
    // Every corner a step apart in that area, at most: the search ends
    // however many windows there are.
    const int limit = (corners.width() / step + 1) * (corners.height() / step + 1);
    // The requested corner is tried first and kept if free, even outside the search area; only
    // later corners must lie within it.
    QPoint corner = bounds.topLeft();
    int round = 0;
    for (int tried = 0; tried < limit && isTaken(corner); ++tried) {
        corner += QPoint(step, step);
        if (!corners.contains(corner)) {
            // The next diagonal starts one step further right.
            ++round;
            // Restarts at the top of the area, so with step 22 the first restart begins 22 pixels
            // from its left edge and the second 44. Once that start passes the right side, no
            // diagonal is left to try.
            corner = corners.topLeft() + QPoint(round * step, 0);
            if (!corners.contains(corner))
                return fitted(bounds);
        }
    }
    // The loop can also end by reaching its limit, so the last corner is tested again before it is
    // used.
    return fitted(isTaken(corner) ? bounds : QRect(corner, bounds.size()));
}
