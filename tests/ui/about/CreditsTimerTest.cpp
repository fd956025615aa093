/*
 * Drives the scrolling credits tick by tick: the tests call Action() themselves and never run an
 * event loop. Each test hands a timer a canvas in some state and compares the position with what
 * was drawn. The position moves on even when the canvas is hidden, but stays where it is when the
 * canvas was never opened or no longer exists.
 */
#include "ui/about/CreditsTimer.h"
#include "ui/about/CreditsCanvas.h"

#include <gtest/gtest.h>

namespace {

// The caller owns the canvas; the timer is only given a raw pointer to it.
std::unique_ptr<CreditsCanvas> openedCanvas()
{
    auto canvas = std::make_unique<CreditsCanvas>();
    canvas->resize(200, 40);
    canvas->setCredits(QStringLiteral("<CENTER><B>Title\rline one\rline two</CENTER>"));
    canvas->Open();
    canvas->show();
    return canvas;
}

TEST(CreditsTimer, TickWithoutARenderedCanvasDoesNothing)
{
    CreditsTimer timer;
    timer.Action();
    EXPECT_EQ(timer.ypos(), 0);
    EXPECT_FALSE(timer.timer().isActive());

    CreditsCanvas unopened;
    unopened.resize(200, 40);
    timer.setCanvas(&unopened);
    timer.Action();
    EXPECT_EQ(timer.ypos(), 0);
    EXPECT_TRUE(unopened.frame().isNull());
}

TEST(CreditsTimer, EachTickShowsTheFrameAtItsPlaceThenMovesUp)
{
    const auto canvas = openedCanvas();
    CreditsTimer timer;
    timer.setCanvas(canvas.get());
    EXPECT_TRUE(timer.timer().isActive());
    EXPECT_EQ(timer.timer().interval(), CreditsTimer::kPeriodMs);

    // The canvas is 40 pixels high, so the number of ticks covers its height and one text line
    // more.
    const int ticks = 40 + canvas->picture()->lineHeight();
    for (int i = 0; i < ticks; ++i)
        timer.Action();
    EXPECT_EQ(timer.ypos(), -ticks * CreditsTimer::kPixelsPerTick);

    QImage expected;
    // Action() draws first and moves afterwards, so the frame on show belongs to the position one
    // step before ypos().
    canvas->picture()->drawFrame(expected, timer.ypos() + CreditsTimer::kPixelsPerTick);
    // By then the title has scrolled in: an empty canvas cannot pass.
    const auto inked = [&expected] {
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                if (expected.pixel(x, y) != expected.pixel(0, 0))
                    return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(inked());
    EXPECT_EQ(canvas->frame(), expected);
    // Images of different formats never compare equal, hence the conversion.
    EXPECT_EQ(canvas->grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
}

TEST(CreditsTimer, HiddenCanvasKeepsItsPlaceInTheCycleWithoutDrawing)
{
    const auto canvas = openedCanvas();
    canvas->hide();
    CreditsTimer timer;
    timer.setCanvas(canvas.get());
    timer.Action();
    timer.Action();
    EXPECT_EQ(timer.ypos(), -2 * CreditsTimer::kPixelsPerTick);
    EXPECT_TRUE(canvas->frame().isNull());
}

TEST(CreditsTimer, CanvasGoneStopsTheTicks)
{
    CreditsTimer timer;
    {
        // The canvas dies with this block while the timer lives on, so canvas() has to become null
        // without a call from the test.
        const auto canvas = openedCanvas();
        timer.setCanvas(canvas.get());
        timer.Action();
    }
    EXPECT_EQ(timer.canvas(), nullptr);
    const int before = timer.ypos();
    timer.Action();
    EXPECT_EQ(timer.ypos(), before);
}

} // namespace
