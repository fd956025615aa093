/*
 * Checks a button that keeps one ready picture for each of its normal, disabled and pressed looks,
 * and shows one of them. The first tests read single pixels of those pictures, without a window,
 * against grey levels and coordinates. The later ones put the button in an active window, send it
 * presses, drags and releases, and compare its value, its Action signals and what it paints with
 * the picture expected. The last ones follow a colour well, where a click opens the colour dialog
 * and Action is raised after the dialog has closed.
 */
#include "../docwindow/DialogDriver.h"

#include "ui/controls/CustomButton.h"

#include <QColorDialog>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// With saturation 0 the hue has no effect and red, green and blue are equal, so v alone sets the
// level: 0 is black, 1 is white. The result is opaque.
QRgb grey(qreal v)
{
    return QColor::fromHsvF(0, 0, v).rgb();
}

// Sets alpha to 255, so that a pixel compares by its colour channels with grey() and
// QColor::rgb(), which are opaque here.
QRgb at(const QImage &picture, int x, int y)
{
    return picture.pixel(x, y) | 0xff000000u;
}

// What the button shows on screen, in the pictures' format.
QImage shown(CustomButton &button)
{
    // QImage's equality needs the same format on both sides, hence the conversion before a
    // comparison with a stored picture.
    return button.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Names a picture and the accessor that returns it, so that one loop can run the same checks on
// each picture of any button.
struct Picture
{
    const char *name;
    const QImage &(CustomButton::*get)() const;
};

// The order matters: the tables of greys in the tests below are indexed alongside this one, as
// normal, disabled, pressed.
const Picture kPictures[] = {
    {"normal", &CustomButton::Pic},
    {"disabled", &CustomButton::PicDisabled},
    {"pressed", &CustomButton::PicPressed},
};

TEST(CustomButtonPictures, BevelFrameRowsAndBlend)
{
    struct Greys
    {
        qreal bottom, top, frame, row1, row2, rowBelow;
    };
    // One line for each entry of kPictures. The bottom grey comes first and is the lighter end in
    // each of them, which the comparisons of the blend rely on.
    const Greys greys[] = {{1.00, 0.87, 0.50, 0.99, 0.93, 0.95},
                           {0.96, 0.90, 0.71, 0.95, 0.95, 0.93},
                           {0.80, 0.54, 0.33, 0.73, 0.67, 0.82}};
    const CustomButton button(CustomButton::kBevelPush, QSize(40, 20));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kPictures[i].name);
        const QImage &picture = (button.*kPictures[i].get)();
        const Greys &g = greys[i];
        ASSERT_EQ(picture.size(), QSize(40, 20));
        // The last pixel of a 40 by 20 picture is (39, 19). Corners, both sides and the bottom
        // edge share one frame grey.
        for (const QPoint corner : {QPoint(0, 0), QPoint(39, 0), QPoint(0, 19), QPoint(39, 19),
                                    QPoint(0, 10), QPoint(39, 10), QPoint(20, 19)})
            EXPECT_EQ(at(picture, corner.x(), corner.y()), grey(g.frame))
                << testing::PrintToString(corner);
        // Columns 1 and 38 are the first and last inside the frame, so each of these rows is
        // tested at both ends and in the middle.
        for (const int x : {1, 20, 38}) {
            EXPECT_EQ(at(picture, x, 1), grey(g.row1)) << x;
            EXPECT_EQ(at(picture, x, 2), grey(g.row2)) << x;
            EXPECT_EQ(at(picture, x, 18), grey(g.rowBelow)) << x;
        }
        // The blend runs from the top grey towards the bottom grey.
        const int top = qRed(at(picture, 20, 3));
        const int bottom = qRed(at(picture, 20, 17));
        // Red stands for the whole grey, as the three channels are equal. The blend is tested by
        // its direction and limits rather than by exact levels for each row.
        const int from = qRed(grey(g.top));
        const int to = qRed(grey(g.bottom));
        EXPECT_GT(top, from) << "row 3 is a few steps into the blend";
        EXPECT_LT(top, bottom);
        EXPECT_LE(bottom, to);
        EXPECT_EQ(at(picture, 1, 10), at(picture, 38, 10)) << "one grey across a row";
    }
}

TEST(CustomButtonPictures, SegmentHalvesFrameAndTopEdge)
{
    struct Greys
    {
        qreal upper, lower, frame, edge, symbol;
    };
    // The lines follow kPictures. The edge is darker than the frame in each of them, so row 0 can
    // be told from the sides and the bottom.
    const Greys greys[] = {{0.98, 0.93, 0.59, 0.49, 0.29},
                           {0.93, 0.90, 0.69, 0.59, 0.51},
                           {0.69, 0.65, 0.59, 0.49, 0.29}};
    const CustomButton add(CustomButton::kAddSegment, QSize(23, 20));
    const CustomButton remove(CustomButton::kRemoveSegment, QSize(23, 20));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kPictures[i].name);
        const Greys &g = greys[i];
        for (const CustomButton *button : {&add, &remove}) {
            const QImage &picture = (button->*kPictures[i].get)();
            EXPECT_EQ(at(picture, 0, 0), grey(g.edge));
            EXPECT_EQ(at(picture, 22, 0), grey(g.edge));
            EXPECT_EQ(at(picture, 0, 5), grey(g.frame));
            EXPECT_EQ(at(picture, 22, 19), grey(g.frame));
            // The two halves meet between rows 9 and 10 with no blend: row 10 already has the same
            // grey as row 18.
            EXPECT_EQ(at(picture, 3, 9), grey(g.upper));
            EXPECT_EQ(at(picture, 3, 10), grey(g.lower));
            EXPECT_EQ(at(picture, 3, 18), grey(g.lower));
            // The bar: columns 8 to 15, rows 9 and 10.
            for (const int x : {8, 15}) {
                EXPECT_EQ(at(picture, x, 9), grey(g.symbol)) << x;
                EXPECT_EQ(at(picture, x, 10), grey(g.symbol)) << x;
            }
            // Columns 7 and 16 lie just beside the bar. Since the bar covers one row of each half,
            // its left neighbour is tested in the upper grey and its right one in the lower.
            EXPECT_EQ(at(picture, 7, 9), grey(g.upper));
            EXPECT_EQ(at(picture, 16, 10), grey(g.lower));
        }
        // The upright of the plus: columns 11 and 12, rows 6 to 13.
        const QImage &plus = (add.*kPictures[i].get)();
        const QImage &minus = (remove.*kPictures[i].get)();
        for (const int x : {11, 12}) {
            EXPECT_EQ(at(plus, x, 6), grey(g.symbol));
            EXPECT_EQ(at(plus, x, 13), grey(g.symbol));
            EXPECT_EQ(at(plus, x, 5), grey(g.upper));
            EXPECT_EQ(at(plus, x, 14), grey(g.lower));
            // At the ends of the plus's upright the minus shows bare background, which is what
            // tells the two symbols apart.
            EXPECT_EQ(at(minus, x, 6), grey(g.upper));
            EXPECT_EQ(at(minus, x, 13), grey(g.lower));
        }
        // Columns 10 and 13 touch the upright on either side, so it is exactly two pixels wide at
        // its ends.
        EXPECT_EQ(at(plus, 10, 6), grey(g.upper));
        EXPECT_EQ(at(plus, 13, 13), grey(g.lower));
    }
}

TEST(CustomButtonPictures, SwatchIsTheSameOnEveryPictureWithADarkerFrame)
{
    struct Case
    {
        QColor colour;
        QColor frame;
    };
    // For (200, 40, 40) the value is 200 / 255 = 0.784 and the saturation 0.8. Taking off 0.2
    // leaves 0.584, so red is 0.584 * 255 = 149 and the other two are 149 * 0.2 = 30.
    const Case cases[] = {
        {Qt::black, Qt::black}, // value 0 - 0.2 held at 0
        {Qt::white, QColor(204, 204, 204)}, // value 1 - 0.2
        {QColor(200, 40, 40), QColor(149, 30, 30)}, // hue and saturation kept, value 0.78 - 0.2
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.colour.name().toStdString());
        CustomButton well(CustomButton::kColourWell, QSize(40, 20));
        // ButtonColor with an argument sets the colour and redraws the pictures; without one it
        // returns the colour.
        well.ButtonColor(c.colour);
        EXPECT_EQ(well.ButtonColor(), c.colour);
        for (const Picture &p : kPictures) {
            SCOPED_TRACE(p.name);
            const QImage &picture = (well.*p.get)();
            // The swatch covers (4, 4, 32, 12).
            for (const QPoint edge :
                 {QPoint(4, 4), QPoint(35, 4), QPoint(4, 15), QPoint(35, 15), QPoint(20, 4)}) {
                // The rectangle ends at column 4 + 32 - 1 = 35 and row 4 + 12 - 1 = 15. One level
                // of slack is allowed for rounding in the conversion through HSV.
                const QColor frame = QColor::fromRgb(at(picture, edge.x(), edge.y()));
                EXPECT_NEAR(frame.red(), c.frame.red(), 1) << testing::PrintToString(edge);
                EXPECT_NEAR(frame.green(), c.frame.green(), 1) << testing::PrintToString(edge);
                EXPECT_NEAR(frame.blue(), c.frame.blue(), 1) << testing::PrintToString(edge);
            }
            // (5, 5) and (34, 14) are the opposite corners just inside the one pixel frame, where
            // the colour must be exact.
            EXPECT_EQ(at(picture, 5, 5), c.colour.rgb());
            EXPECT_EQ(at(picture, 34, 14), c.colour.rgb());
            EXPECT_NE(at(picture, 3, 10), c.colour.rgb()) << "the bevel shows round the swatch";
        }
    }
}

TEST(CustomButtonPictures, NewWellIsBlackAndANewColourLeavesNoTraceOfTheOld)
{
    CustomButton well(CustomButton::kColourWell, QSize(40, 20));
    EXPECT_EQ(well.ButtonColor(), QColor(Qt::black));
    EXPECT_EQ(at(well.Pic(), 10, 10), QColor(Qt::black).rgb());
    well.ButtonColor(Qt::red);
    well.ButtonColor(Qt::blue);
    for (const Picture &p : kPictures) {
        const QImage &picture = (well.*p.get)();
        // Scans each pixel, since a leftover could be anywhere; ASSERT ends the test at the first
        // one instead of reporting up to 800 for a picture.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                ASSERT_NE(at(picture, x, y), QColor(Qt::red).rgb()) << p.name << x << "," << y;
    }
}

TEST(CustomButtonPictures, CaptionOnlyWithTextAndGreyWhenDisabled)
{
    const CustomButton plain(CustomButton::kBevelPush, QSize(60, 20));
    const CustomButton toggle(CustomButton::kBevelToggle, QSize(60, 20));
    // The text reads the same mirrored and has upright strokes at both ends, so its ink should be
    // centred when the caption is.
    const CustomButton captioned(CustomButton::kBevelPush, QSize(60, 20), u"HIH"_qs);
    for (const Picture &p : kPictures) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ((plain.*p.get)(), (toggle.*p.get)()) << "no caption without text";
        EXPECT_NE((plain.*p.get)(), (captioned.*p.get)());
    }
    // The caption is centred on its baseline at row 14: its darkest pixel is
    // its colour, the text colour or grey 0.52 on the disabled picture.
    const auto darkest = [](const QImage &picture) {
        // Starts at 255, the highest qGray value. The loops take in rows 3 to 17 and columns 1 to
        // 58, so the frame and the bevel's rows cannot supply the minimum.
        int value = 255;
        for (int y = 3; y < 18; ++y)
            for (int x = 1; x < 59; ++x)
                value = qMin(value, qGray(at(picture, x, y)));
        return value;
    };
    EXPECT_NEAR(darkest(captioned.PicDisabled()), qGray(grey(0.52)), 3);
    const int text = qGray(captioned.palette().color(QPalette::WindowText).rgb());
    EXPECT_NEAR(darkest(captioned.Pic()), text, 3);
    EXPECT_NEAR(darkest(captioned.PicPressed()), text, 3);
    const auto columnsInked = [&](const QImage &picture) {
        // A pixel counts as ink where it differs from the same button without text. The comparison
        // is with the normal picture, so pass a normal picture too. With no ink at all both ends
        // stay at -1, which the ASSERT_GE below catches.
        int first = -1, last = -1;
        for (int x = 1; x < 59; ++x)
            for (int y = 3; y < 18; ++y)
                if (at(picture, x, y) != at(plain.Pic(), x, y)) {
                    first = first < 0 ? x : first;
                    last = x;
                }
        return std::pair(first, last);
    };
    const auto [first, last] = columnsInked(captioned.Pic());
    ASSERT_GE(first, 0);
    // Columns run from 0 to 59, so a centred span has ends that add up to 59, such as 20 and 39.
    EXPECT_NEAR(first + last, 59, 3) << "centred";
}

// A button shown in an active window, with a spy on its clicks.
class ButtonOnScreen : public testing::Test
{
protected:
    void show(int type, QSize size = QSize(40, 20))
    {
        // Made as a child before the window is shown, so it appears together with it. The spy
        // comes last, and counts from when the window is active. A failed ASSERT here leaves show
        // alone; the test that called it goes on.
        button = std::make_unique<CustomButton>(type, size, QString(), &window);
        button->move(10, 10);
        window.resize(100, 50);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        spy = std::make_unique<QSignalSpy>(button.get(), &CustomButton::Action);
    }
    QImage expected(const QImage &(CustomButton::*get)() const) { return (button.get()->*get)(); }
    // Points are in the button's own coordinates and may lie outside it, which is how the tests
    // leave the button with the mouse held down.
    void press(QPoint p) { QTest::mousePress(button.get(), Qt::LeftButton, {}, p); }
    void release(QPoint p) { QTest::mouseRelease(button.get(), Qt::LeftButton, {}, p); }
    void drag(QPoint p) { QTest::mouseMove(button.get(), p); }

    // Members are destroyed in reverse order: spy, button, window. The button must go before its
    // parent window, which would otherwise delete a child that the unique_ptr also owns.
    QWidget window;
    std::unique_ptr<CustomButton> button;
    std::unique_ptr<QSignalSpy> spy;
};

TEST_F(ButtonOnScreen, PictureFollowsPressEnablingAndTheWindowsActivation)
{
    show(CustomButton::kAddSegment, QSize(23, 20));
    EXPECT_TRUE(button->WindowActive());
    EXPECT_EQ(shown(*button), expected(&CustomButton::Pic));
    // Called directly instead of really deactivating the window, so the result does not depend on
    // the window system.
    button->ParentWindowStateChanged(false);
    EXPECT_EQ(shown(*button), expected(&CustomButton::PicDisabled));
    press(QPoint(11, 10));
    EXPECT_EQ(shown(*button), expected(&CustomButton::PicPressed)) << "pressed wins";
    release(QPoint(11, 10));
    button->ParentWindowStateChanged(true);
    EXPECT_EQ(shown(*button), expected(&CustomButton::Pic));
    // The window still counts as active here, so being disabled is enough by itself for the grey
    // picture.
    button->setEnabled(false);
    EXPECT_EQ(shown(*button), expected(&CustomButton::PicDisabled));
}

TEST_F(ButtonOnScreen, ButtonShownLaterTakesItsWindowsActivation)
{
    show(CustomButton::kBevelPush);
    // A child added to a window already on screen stays hidden until show() is called, so it has
    // missed the window's activation and must pick up the state when shown.
    CustomButton later(CustomButton::kColourWell, QSize(40, 20), QString(), &window);
    EXPECT_FALSE(later.WindowActive());
    later.show();
    EXPECT_TRUE(later.WindowActive());
    EXPECT_EQ(shown(later), later.Pic());
}

TEST(CustomButtonState, DisabledLookUntilItsWindowIsActive)
{
    CustomButton button(CustomButton::kBevelPush, QSize(40, 20));
    EXPECT_FALSE(button.WindowActive());
    // grab() paints a widget that was never shown, so no window is needed here.
    EXPECT_EQ(shown(button), button.PicDisabled());
    button.ParentWindowStateChanged(true);
    EXPECT_EQ(shown(button), button.Pic());
}

TEST_F(ButtonOnScreen, MomentaryClicksCountOnlyWhenReleasedInside)
{
    show(CustomButton::kBevelPush);
    press(QPoint(20, 10));
    EXPECT_TRUE(button->Value());
    release(QPoint(20, 10));
    EXPECT_EQ(spy->count(), 1);
    EXPECT_FALSE(button->Value());

    // Released outside: nothing, and back to normal.
    press(QPoint(20, 10));
    drag(QPoint(60, 10));
    release(QPoint(60, 10));
    EXPECT_EQ(spy->count(), 1);
    EXPECT_FALSE(button->Value());
    EXPECT_EQ(shown(*button), expected(&CustomButton::Pic));

    // Out and back in: pressed only while inside, one click.
    press(QPoint(20, 10));
    drag(QPoint(20, 30));
    EXPECT_FALSE(button->Value());
    EXPECT_EQ(shown(*button), expected(&CustomButton::Pic));
    drag(QPoint(21, 11));
    EXPECT_TRUE(button->Value());
    EXPECT_EQ(shown(*button), expected(&CustomButton::PicPressed));
    release(QPoint(21, 11));
    EXPECT_EQ(spy->count(), 2);
}

TEST_F(ButtonOnScreen, LeftColumnAndTopRowAreOutside)
{
    show(CustomButton::kBevelPush);
    struct Case
    {
        QPoint press, drag, release;
        bool pressedAfterPress, pressedAfterDrag;
        int clicks;
    };
    // The release position alone decides the click: in the first case the button never looks
    // pressed and still counts one. A press takes y = 0 as inside while a drag does not, so in the
    // fifth case the value is true after the press and false after a drag to the same point.
    const Case cases[] = {
        {{0, 10}, {0, 10}, {20, 10}, false, false, 1}, // pressed on x = 0: not pressed
        {{20, 10}, {20, 10}, {0, 10}, true, true, 0}, // released on x = 0
        {{20, 10}, {20, 0}, {20, 10}, true, false, 1}, // dragged onto y = 0
        {{20, 10}, {20, 10}, {20, 0}, true, true, 0}, // released on y = 0
        {{20, 0}, {20, 0}, {20, 5}, true, false, 1}, // a press on y = 0 counts
        {{39, 19}, {39, 19}, {39, 19}, true, true, 1}, // the far corner is inside
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.press) + testing::PrintToString(c.drag)
                     + testing::PrintToString(c.release));
        spy->clear();
        press(c.press);
        EXPECT_EQ(button->Value(), c.pressedAfterPress);
        drag(c.drag);
        EXPECT_EQ(button->Value(), c.pressedAfterDrag);
        release(c.release);
        EXPECT_EQ(spy->count(), c.clicks);
        EXPECT_FALSE(button->Value());
    }
}

TEST_F(ButtonOnScreen, ToggleFlipsAtEachPressAndATakenBackPressChangesNothing)
{
    show(CustomButton::kBevelToggle);
    // The value flips on the press, not on the release; a release inside keeps the new value and
    // raises Action.
    press(QPoint(20, 10));
    drag(QPoint(60, 10));
    EXPECT_TRUE(button->Value()) << "a toggle ignores drags";
    release(QPoint(20, 10));
    EXPECT_EQ(spy->count(), 1);
    EXPECT_TRUE(button->Value());
    EXPECT_EQ(shown(*button), expected(&CustomButton::PicPressed));

    // Starts from on: the press turns it off at once, and the release at x = 60 puts back the
    // value from before the press without raising Action.
    press(QPoint(20, 10));
    EXPECT_FALSE(button->Value());
    release(QPoint(60, 10));
    EXPECT_EQ(spy->count(), 1);
    EXPECT_TRUE(button->Value()) << "released outside: still on";
    EXPECT_EQ(shown(*button), expected(&CustomButton::PicPressed));

    press(QPoint(20, 10));
    release(QPoint(20, 10));
    EXPECT_EQ(spy->count(), 2);
    EXPECT_FALSE(button->Value());
    // The same from off: the press turns it on and the release below the button turns it off
    // again.
    press(QPoint(20, 10));
    release(QPoint(20, 50));
    EXPECT_FALSE(button->Value()) << "released outside: still off";
    EXPECT_EQ(shown(*button), expected(&CustomButton::Pic));
}

TEST_F(ButtonOnScreen, UnknownTypeDrawsNothingButStillClicks)
{
    // 99 is none of the types, so the three pictures stay null images; the mouse handling does not
    // depend on them.
    show(99);
    EXPECT_TRUE(button->Pic().isNull());
    EXPECT_TRUE(button->PicPressed().isNull());
    EXPECT_TRUE(button->PicDisabled().isNull());
    QTest::mouseClick(button.get(), Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(spy->count(), 1);
}

TEST_F(ButtonOnScreen, WellClickPicksAColourThenRaisesActionEvenWhenCancelled)
{
    show(CustomButton::kColourWell);
    button->ButtonColor(QColor(10, 20, 30));
    struct Case
    {
        bool confirm;
        QColor after;
    };
    const Case cases[] = {{true, QColor(200, 100, 0)}, {false, QColor(200, 100, 0)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.confirm);
        spy->clear();
        const QColor before = button->ButtonColor();
        bool pressedMeanwhile = false;
        // Set up before the click, because the dialog runs inside the mouse release and mouseClick
        // does not return until it has been answered.
        DialogDriver picker([&](QDialog &shownDialog) {
            auto *colours = qobject_cast<QColorDialog *>(&shownDialog);
            ASSERT_NE(colours, nullptr);
            EXPECT_EQ(colours->windowTitle(), u"Select a Color"_qs);
            EXPECT_EQ(colours->currentColor(), before);
            // Still pressed while the dialog is up; the value is read here and checked after the
            // click, when the dialog is gone.
            pressedMeanwhile = button->Value();
            EXPECT_EQ(spy->count(), 0) << "Action comes after the picker";
            colours->setCurrentColor(QColor(200, 100, 0));
            if (c.confirm)
                colours->accept();
            else
                colours->reject();
        });
        QTest::mouseClick(button.get(), Qt::LeftButton, {}, QPoint(20, 10));
        EXPECT_EQ(picker.answered(), 1);
        EXPECT_TRUE(pressedMeanwhile);
        EXPECT_EQ(spy->count(), 1);
        EXPECT_EQ(button->ButtonColor(), c.after);
        // (20, 10) is in the middle of the swatch, so what is painted must match the stored
        // colour.
        EXPECT_EQ(at(shown(*button), 20, 10), c.after.rgb());
    }
}

TEST_F(ButtonOnScreen, WellReleasedOutsideOpensNoPicker)
{
    show(CustomButton::kColourWell);
    // Rejects a dialog if one does open, so that the test then fails on the count instead of
    // waiting for an answer.
    DialogDriver picker([](QDialog &shownDialog) { shownDialog.reject(); });
    press(QPoint(20, 10));
    release(QPoint(45, 10));
    // Lets the event loop run for a moment, so that a dialog opened late would still be seen by
    // the driver.
    QTest::qWait(30);
    EXPECT_EQ(picker.answered(), 0);
    EXPECT_EQ(spy->count(), 0);
}

} // namespace
