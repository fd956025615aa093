/*
 * Checks the arithmetic that places controls and windows, using plain rectangles and no real
 * window. The first tests cover what goes on inside a window: labels, buttons and aligned fields,
 * with margins that depend on the platform flag. The later ones cover the window itself: resizing
 * about a corner, fitting stored bounds to the screen and cascading new windows. Expected values
 * are often written as sums so that the rule behind them shows.
 */
#include "core/app/WindowLayout.h"

#include <gtest/gtest.h>

using Anchors = WindowLayout::Anchors;

// With the right anchor the right edge stays at 100 + 80 = 180, so a width of 130 puts the left
// edge at 50. A text of 60 is narrower than the label and changes nothing.
TEST(WindowLayout, LabelGrowsToItsTextAndNeverShrinks)
{
    const QRect label(100, 40, 80, 16);
    EXPECT_EQ(WindowLayout::bestLabelRect(label, 60, {}), label);
    EXPECT_EQ(WindowLayout::bestLabelRect(label, 130, {}), QRect(100, 40, 130, 16));
    // Anchored to the right edge it grows to the left; the height never changes.
    EXPECT_EQ(WindowLayout::bestLabelRect(label, 130, Anchors {true, true}),
              QRect(50, 40, 130, 16));
}

// Unlike a label, a control may shrink: 90 goes down to the floor of 69 when its natural width is
// 50. Its height follows the natural size with no such floor in play here.
TEST(WindowLayout, ControlTakesItsNaturalSizeAtLeast69Wide)
{
    const QRect button(200, 300, 90, 20);
    EXPECT_EQ(WindowLayout::bestControlRect(button, QSize(50, 24), {}), QRect(200, 300, 69, 24));
    EXPECT_EQ(WindowLayout::bestControlRect(button, QSize(120, 22), {}), QRect(200, 300, 120, 22));
    // Right and bottom anchors keep those edges where they were.
    const QRect anchored =
        WindowLayout::bestControlRect(button, QSize(120, 26), Anchors {true, true});
    // Edges are summed by hand because QRect::right() and bottom() lie one less than left + width
    // and top + height. Here the left edge moves to 290 - 120 = 170 and the top to 320 - 26 = 294.
    EXPECT_EQ(anchored.left() + anchored.width(), button.left() + button.width());
    EXPECT_EQ(anchored.top() + anchored.height(), button.top() + button.height());
    EXPECT_EQ(anchored.size(), QSize(120, 26));
}

// The margin is 20 on Mac OS X and 12 elsewhere, and applies both to the right of the default
// button and below it.
struct ButtonRowCase
{
    bool macOSX;
    int defaultLeft;
    int cancelLeft;
    int marginBelow;
};

void PrintTo(const ButtonRowCase &c, std::ostream *out)
{
    *out << (c.macOSX ? "MacOSX" : "classic");
}

class WindowLayoutButtonRow : public testing::TestWithParam<ButtonRowCase>
{
};

// On Mac OS X the default button goes to 400 - 20 - 69 = 311 and Cancel to 311 - 12 - 80 = 219.
// Elsewhere they go to 400 - 12 - 69 = 319 and 319 - 12 - 80 = 227.
TEST_P(WindowLayoutButtonRow, PlacesDefaultRightmostAndCancelTwelveToItsLeft)
{
    const ButtonRowCase &c = GetParam();
    const QRect defaultButton(10, 150, 69, 20);
    const QRect cancelButton(10, 152, 80, 20);
    const WindowLayout::ButtonRow row =
        WindowLayout::placeButtonRow(400, defaultButton, cancelButton, c.macOSX);
    EXPECT_EQ(row.defaultLeft, c.defaultLeft);
    EXPECT_EQ(row.cancelLeft, c.cancelLeft);
    EXPECT_EQ(row.windowHeight - (defaultButton.top() + defaultButton.height()), c.marginBelow);
    // Cancel starts at 152, two below the default button, so this shows that it is lined up with
    // it.
    EXPECT_EQ(row.cancelTop, defaultButton.top());
}

INSTANTIATE_TEST_SUITE_P(Platforms, WindowLayoutButtonRow,
                         testing::Values(ButtonRowCase {true, 311, 219, 20},
                                         ButtonRowCase {false, 319, 227, 12}));

// The two Cancel rectangles differ in place and size, yet the answer stays 20: on Mac OS X the
// third button depends on the margin alone. Elsewhere it is 227 - 12 - 95 = 120.
TEST(WindowLayout, ThirdButtonStandsAtTheLeftEndOnMacOSXElseLeftOfCancel)
{
    for (const QRect &cancel : {QRect(219, 150, 80, 20), QRect(100, 10, 150, 30)})
        EXPECT_EQ(WindowLayout::thirdButtonLeft(cancel, 95, true), 20);
    EXPECT_EQ(WindowLayout::thirdButtonLeft(QRect(227, 150, 80, 20), 95, false), 227 - 12 - 95);
}

// A single label has nothing to line up with, so there is no common width and the result is empty.
TEST(WindowLayout, RightAlignedLabelsShareTheWidestWidthOnlyWhenTwoOrMore)
{
    EXPECT_EQ(WindowLayout::commonLabelWidth({60, 85}), 85);
    EXPECT_EQ(WindowLayout::commonLabelWidth({85, 60, 72}), 85);
    EXPECT_FALSE(WindowLayout::commonLabelWidth({60}).has_value());
    EXPECT_FALSE(WindowLayout::commonLabelWidth({}).has_value());
}

// Fields start at 20 + 100 + 5 = 125. With the Mac OS X margin of 20 they may reach 280: the first
// ends at 245 and is left alone, the second would end at 325 and is cut to 155.
TEST(WindowLayout, AlignedFieldPassingTheMarginIsNarrowedWithoutWidening)
{
    const QRect anchor(20, 20, 100, 16);
    const WindowLayout::Alignment aligned = WindowLayout::alignAfter(
        anchor, 5, false, 300, {QRect(0, 20, 120, 22), QRect(0, 50, 200, 22)}, true);
    EXPECT_EQ(aligned.windowWidth, 300);
    EXPECT_EQ(aligned.controls.at(0), QRect(125, 20, 120, 22)); // fits: keeps its width
    EXPECT_EQ(aligned.controls.at(1), QRect(125, 50, 300 - 20 - 125, 22));
}

// The margin is 12 here. The first field ends at 325 and widens the window to 337, the second ends
// at 365 and widens it to 377, and the third ends at 275 and must not shrink it again.
TEST(WindowLayout, AlignedFieldPassingTheMarginWidensTheWindowWhenAsked)
{
    const QRect anchor(20, 20, 100, 16);
    const WindowLayout::Alignment aligned = WindowLayout::alignAfter(
        anchor, 5, true, 300, {QRect(0, 20, 200, 22), QRect(0, 50, 240, 22), QRect(0, 80, 150, 22)},
        false);
    EXPECT_EQ(aligned.controls.at(0), QRect(125, 20, 200, 22));
    EXPECT_EQ(aligned.controls.at(1), QRect(125, 50, 240, 22));
    EXPECT_EQ(aligned.controls.at(2), QRect(125, 80, 150, 22));
    // Each field is tested against the window as widened so far.
    EXPECT_EQ(aligned.windowWidth, 125 + 240 + 12);
}

// The field starts at 250 + 60 + 10 = 320, already past the window's 300, so its width comes out
// as -40. The value is passed on without being raised to 0, and callers have to expect that.
TEST(WindowLayout, FieldBeyondTheMarginGetsAWidthOfZeroOrLess)
{
    const WindowLayout::Alignment aligned = WindowLayout::alignAfter(
        QRect(250, 0, 60, 16), 10, false, 300, {QRect(0, 0, 50, 20)}, true);
    EXPECT_EQ(aligned.controls.at(0).left(), 320);
    EXPECT_EQ(aligned.controls.at(0).width(), 300 - 20 - 320);
}

// The corner that stays put is 0 top left, 1 top right, 2 bottom left and 3 bottom right. Other
// numbers, such as 7 and -1, act like 0.
struct CornerCase
{
    int corner;
    QRect expected;
};

void PrintTo(const CornerCase &c, std::ostream *out)
{
    *out << "corner " << c.corner;
}

class WindowLayoutResize : public testing::TestWithParam<CornerCase>
{
};

TEST_P(WindowLayoutResize, KeepsTheFixedCorner)
{
    // The right and bottom edges both lie at 500, so keeping them gives a left of 500 - 460 = 40
    // and a top of 500 - 260 = 240.
    const QRect content(100, 200, 400, 300); // left 100, top 200
    EXPECT_EQ(WindowLayout::resizedAboutCorner(content, QSize(460, 260), GetParam().corner),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Corners, WindowLayoutResize,
                         testing::Values(CornerCase {0, QRect(100, 200, 460, 260)},
                                         CornerCase {1, QRect(40, 200, 460, 260)},
                                         CornerCase {2, QRect(100, 240, 460, 260)},
                                         CornerCase {3, QRect(40, 240, 460, 260)},
                                         CornerCase {7, QRect(100, 200, 460, 260)},
                                         CornerCase {-1, QRect(100, 200, 460, 260)}));

TEST(WindowLayout, BoundsArrayIsTopLeftHeightWidth)
{
    // This QRect constructor takes the bottom right point as inclusive, so the width is 539 - 40 +
    // 1 = 500 and the height 379 - 80 + 1 = 300.
    const QRect content(QPoint(40, 80), QPoint(539, 379)); // right 540, bottom 380 exclusive
    const std::array<int, 4> expected {80, 40, 300, 500};
    EXPECT_EQ(WindowLayout::BoundsArray(content), expected);
}

// Bounds read from a document lie within the screen area the window has now.
TEST(WindowLayout, BoundsFromADocumentAreFittedToTheAvailableScreen)
{
    const QRect available(0, 30, 1280, 770);
    // A window that fits in size is only moved: 2000 becomes 1280 - 800 = 480. One that is too
    // large is first cut to the area, and each direction is handled by itself, so "WiderOnly"
    // keeps its top of 60 and its height of 400.
    const struct
    {
        const char *name;
        QRect stored;
        QRect fitted;
    } cases[] = {
        {"Fits", {100, 100, 800, 600}, {100, 100, 800, 600}},
        {"OnASecondScreenToTheRight", {2000, 100, 800, 600}, {480, 100, 800, 600}},
        {"AboveAndLeft", {-500, -40, 800, 600}, {0, 30, 800, 600}},
        {"LargerThanTheScreen", {-3000, 9000, 8000, 5000}, {0, 30, 1280, 770}},
        {"WiderOnly", {50, 60, 3000, 400}, {0, 60, 1280, 400}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WindowLayout::fittedToScreen(c.stored, available), c.fitted) << c.name;
}

// A window opening where another stands moves a step down and right of it,
// past every window already there, and starts a new diagonal once the next
// step would leave the screen's upper three quarters.
TEST(WindowLayout, NewWindowsCascadeFromTheOnesAlreadyOpen)
{
    const QRect available(0, 30, 1280, 770);
    const QRect wanted(40, 60, 800, 600);
    const int step = WindowLayout::kCascadeStep;
    // Being two pixels off still counts as standing on another window, so "NearlyOnAnother" steps
    // too, and it steps from the place asked for. A new diagonal begins at the top of the area,
    // one step in from the left edge, rather than in the corner itself.
    const struct
    {
        const char *name;
        QPoint asked;
        QList<QPoint> taken;
        QPoint placed;
    } cases[] = {
        {"AloneStaysWhereItAsked", {40, 60}, {}, {40, 60}},
        {"BesideAnotherElsewhere", {40, 60}, {{500, 300}}, {40, 60}},
        {"OnAnother", {40, 60}, {{40, 60}}, {40 + step, 60 + step}},
        {"NearlyOnAnother", {40, 60}, {{42, 58}}, {40 + step, 60 + step}},
        {"PastTwo", {40, 60}, {{40, 60}, {40 + step, 60 + step}}, {40 + 2 * step, 60 + 2 * step}},
        {"OffTheDiagonalToTheNext", {940, 560}, {{940, 560}}, {step, 30}},
    };
    for (const auto &c : cases) {
        const QRect placed =
            WindowLayout::cascaded(QRect(c.asked, wanted.size()), c.taken, available);
        EXPECT_EQ(placed.topLeft(), c.placed) << c.name;
        EXPECT_EQ(placed.size(), wanted.size()) << c.name;
    }

    // Fifty windows asking for one place each get a place of their own.
    QList<QPoint> open;
    // Every place handed out goes back into the list, so each call has to avoid all the earlier
    // ones, also after a new diagonal has begun.
    for (int i = 0; i < 50; ++i) {
        const QRect placed = WindowLayout::cascaded(wanted, open, available);
        EXPECT_FALSE(open.contains(placed.topLeft())) << i;
        EXPECT_TRUE(available.contains(placed.topLeft())) << i;
        open.append(placed.topLeft());
    }
}

// A window whose frame would pass the right or bottom edge of the available
// area at its place in the cascade shrinks to end there; one that fits keeps
// its size.
TEST(WindowLayout, ACascadedWindowTooLargeForItsPlaceShrinks)
{
    const QRect available(0, 30, 1280, 770);
    const int step = WindowLayout::kCascadeStep;
    // Shrinking keeps the top left corner and pulls in just the edge that passes the area.
    // "AlreadyPastTheEdge" shows that it happens without a step as well: 1280 - 1000 = 280 wide
    // and 800 - 700 = 100 high.
    const struct
    {
        const char *name;
        QRect asked;
        QList<QPoint> taken;
        QRect placed;
    } cases[] = {
        {"FitsWhereItAsked", {0, 30, 1280, 770}, {}, {0, 30, 1280, 770}},
        {"WholeScreenStepsOnce",
         {0, 30, 1280, 770},
         {{0, 30}},
         {step, 30 + step, 1280 - step, 770 - step}},
        {"WiderOnly",
         {0, 30, 1280, 400},
         {{0, 30}, {step, 30 + step}},
         {2 * step, 30 + 2 * step, 1280 - 2 * step, 400}},
        {"FitsAfterItsStep", {0, 30, 800, 600}, {{0, 30}}, {step, 30 + step, 800, 600}},
        {"AlreadyPastTheEdge", {1000, 700, 800, 600}, {}, {1000, 700, 280, 100}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WindowLayout::cascaded(c.asked, c.taken, available), c.placed) << c.name;
}
