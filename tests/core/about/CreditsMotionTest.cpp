/*
 * Checks the two calculations behind the moving credits: how strongly each canvas row fades, and
 * where the picture stands at each tick. The fade mask is compared with the row values it should
 * invert. Scrolling is checked by recording the position before each step, so that a one-pixel run
 * can serve as the reference for larger steps.
 */
#include "core/about/CreditsFade.h"
#include "core/about/CreditsScroll.h"

#include <gtest/gtest.h>

namespace {

TEST(CreditsFade, SixteenRowFadeAtBothEdgesOfTheCanvas)
{
    const QList<double> values = CreditsFade::rowValues(68, 16);
    ASSERT_EQ(values.size(), 68);
    for (int i = 0; i <= 16; ++i) {
        EXPECT_DOUBLE_EQ(values[i], 1.0 - i / 16.0) << "top row " << i;
        EXPECT_DOUBLE_EQ(values[67 - i], 1.0 - i / 16.0) << "bottom row " << 67 - i;
    }
    for (int row = 17; row <= 50; ++row)
        EXPECT_DOUBLE_EQ(values[row], 0.0) << row;
}

TEST(CreditsFade, OverlappingFadesKeepTheInnerValue)
{
    // On a 10-row canvas each row is written from the top at step r and from
    // the bottom at step 9 − r; the later step stays.
    const QList<double> values = CreditsFade::rowValues(10, 16);
    ASSERT_EQ(values.size(), 10);
    // Row 0 ends at step 9, 1 − 9/16 = 0.4375, and row 5 at step 5, 0.6875, so here the outer rows
    // fade less than the middle.
    for (int row = 0; row < 10; ++row)
        EXPECT_DOUBLE_EQ(values[row], 1.0 - std::max(row, 9 - row) / 16.0) << row;
}

TEST(CreditsFade, NoFadeBelowOneRow)
{
    for (const int fade : {0, -3}) {
        const QList<double> values = CreditsFade::rowValues(20, fade);
        EXPECT_EQ(values, QList<double>(20, 0.0)) << fade;
    }
    EXPECT_TRUE(CreditsFade::rowValues(0, 16).isEmpty());
}

TEST(CreditsFade, MaskLetsThroughTheInverseOfEachRowsValue)
{
    const QImage mask = CreditsFade::Mask(5, 68, 16);
    ASSERT_EQ(mask.size(), QSize(5, 68));
    const QList<double> values = CreditsFade::rowValues(68, 16);
    for (int row = 0; row < 68; ++row) {
        // A value of 1 gives 0 and a value of 0 gives 255; row 8 has 0.5, which rounds to 128 and
        // leaves 127.
        const int expected = 255 - qRound(values[row] * 255.0);
        for (int x = 0; x < 5; ++x)
            ASSERT_EQ(mask.constScanLine(row)[x], expected) << row << "," << x;
    }
    EXPECT_EQ(mask.constScanLine(0)[0], 0);
    EXPECT_EQ(mask.constScanLine(34)[0], 255);
}

std::vector<int> positions(CreditsScroll scroll, int canvas, int picture, int steps)
{
    std::vector<int> seen;
    for (int i = 0; i < steps; ++i) {
        seen.push_back(scroll.ypos());
        scroll.Step(canvas, picture);
    }
    return seen;
}

TEST(CreditsScroll, OnePixelCycleRunsDownToCanvasMinusPicturePlusOne)
{
    // A 68-row canvas and a 300-row picture: frames 0 … −231, then 0 again.
    const std::vector<int> seen = positions(CreditsScroll(1), 68, 300, 464);
    // One cycle has 300 − 68 = 232 positions, so the 464 readings hold exactly two.
    for (int i = 0; i < 232; ++i) {
        ASSERT_EQ(seen[i], -i) << i;
        ASSERT_EQ(seen[232 + i], -i) << "second cycle " << i;
    }
}

TEST(CreditsScroll, LargerStepKeepsSpeedAndCycle)
{
    // k pixels a tick reaches what k one-pixel ticks reach, wrap included.
    for (const int step : {2, 3, 16, 231, 232, 500}) {
        const std::vector<int> coarse = positions(CreditsScroll(step), 68, 300, 100);
        // Tick i of the coarse run is tick i * step of this one: at step 500 the first tick lands
        // on −(500 mod 232) = −36.
        const std::vector<int> fine = positions(CreditsScroll(1), 68, 300, 100 * step);
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(coarse[i], fine[i * step]) << "step " << step << " tick " << i;
    }
}

TEST(CreditsScroll, NothingToScrollWhenThePictureFitsTheCanvas)
{
    CreditsScroll scroll(1);
    // Moves off 0 first, so that the return to 0 below is seen to happen.
    scroll.Step(68, 300);
    ASSERT_EQ(scroll.ypos(), -1);
    for (const int picture : {68, 40, 0}) {
        scroll.Step(68, picture);
        EXPECT_EQ(scroll.ypos(), 0) << picture;
    }
    EXPECT_EQ(CreditsScroll(0).pixelsPerStep(), 1);
}

} // namespace
