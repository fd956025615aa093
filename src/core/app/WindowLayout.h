#pragma once

#include <QList>
#include <QRect>
#include <QSize>

#include <array>
#include <optional>

// The arithmetic of the dialog layout helpers (WindowUtils in the ui):
// controls sized to their texts, right-aligned labels given one width, fields
// lined up after an anchor label, button rows placed by the platform's rules,
// and a window resized about a fixed corner. Pure functions on whole pixels:
// rectangles are controls in their window's content coordinates, sizes are
// content sizes. The Mac OS X branch (macOSX true) is the one Linux takes.
class WindowLayout
{
public:
    static constexpr int kMarginMacOSX = 20;
    static constexpr int kMarginClassic = 12;
    static constexpr int kButtonGap = 12;
    static constexpr int kThirdButtonLeftMacOSX = 20;
    static constexpr int kLeastControlWidth = 69;

    // The outer margin: right and bottom of the button row, right of aligned fields.
    static int outerMargin(bool macOSX);

    // Which edges of its window a control is anchored to; an anchored edge
    // stays where it is when the control changes size.
    struct Anchors
    {
        bool right = false;
        bool bottom = false;
    };

    // A label grows to the width of its whole text and never shrinks; its
    // height stays.
    static QRect bestLabelRect(const QRect &label, int textWidth, Anchors anchors);
    // Any other control takes its natural size, at least kLeastControlWidth wide.
    static QRect bestControlRect(const QRect &control, const QSize &naturalSize, Anchors anchors);

    // A row of a default and a cancel button, both already best-sized: the
    // default button one margin from the window's right edge, the cancel
    // button kButtonGap to its left on the default button's top, and the
    // window exactly one margin taller than the default button's bottom.
    struct ButtonRow
    {
        int defaultLeft = 0;
        int cancelLeft = 0;
        int cancelTop = 0;
        int windowHeight = 0;
    };
    static ButtonRow placeButtonRow(int windowWidth, const QRect &defaultButton,
                                    const QRect &cancelButton, bool macOSX);
    // Left edge of a third button: at the row's left end on Mac OS X, else
    // kButtonGap left of the (placed) cancel button.
    static int thirdButtonLeft(const QRect &placedCancelButton, int thirdWidth, bool macOSX);

    // The one width that two or more right-aligned labels share (the widest
    // of them); empty for fewer than two, which keep their own widths.
    static std::optional<int> commonLabelWidth(const QList<int> &rightAlignedWidths);

    // Fields lined up gap pixels right of the anchor, in order. A field that
    // would pass the window's right margin either widens the window (widen)
    // or is narrowed to end at the margin, possibly to zero or less; later
    // fields see the window as widened so far.
    struct Alignment
    {
        QList<QRect> controls;
        int windowWidth = 0;
    };
    static Alignment alignAfter(const QRect &anchor, int gap, bool widen, int windowWidth,
                                const QList<QRect> &controls, bool macOSX);

    // The content rectangle of a window resized to newSize about a fixed
    // corner: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right; any
    // other value keeps the top-left corner.
    static QRect resizedAboutCorner(const QRect &content, const QSize &newSize, int corner);

    // top, left, height, width of a content rectangle.
    static std::array<int, 4> BoundsArray(const QRect &content);

    // Bounds read from a document, made to lie within the available screen
    // area: no larger than it, moved inside it, the size kept where it fits.
    static QRect fittedToScreen(const QRect &bounds, const QRect &available);

    // Where a new window's frame opens beside the frames of windows already at
    // taken (their top-left corners): moved step pixels right and down while a
    // window stands at its corner, so each stays in sight; a step that would
    // take it past the available area starts again at that area's top-left
    // corner, and when every such place is taken, it opens where it asked. A
    // frame that would pass the available area's right or bottom edge there
    // shrinks to end at it.
    static constexpr int kCascadeStep = 22;
    static QRect cascaded(const QRect &bounds, const QList<QPoint> &taken, const QRect &available,
                          int step = kCascadeStep);
};
