/*
 * Checks the arithmetic that turns axis labels: folding angles, measuring a turned text along each
 * axis, and finding where the label goes. Text widths are set by hand in the metrics object, so
 * the expected pixels do not depend on an installed font. The placement functions take a tick and
 * return a point, which some tests compare exactly and others only within a band around the tick.
 */
#include "FixedMetrics.h"

#include "core/graphs/drawing/RotatedText.h"

#include <gtest/gtest.h>

namespace {

using namespace RotatedText;

// From 180 upwards an angle loses 180 a single time, so a result can still be 180 or more: 400
// gives 220 and 540 gives 360. Negative angles pass through unchanged.
TEST(RotatedText, FoldsAnAngleOntoAHalfTurnOnce)
{
    const std::pair<double, double> cases[] = {{45, 45},   {179.9, 179.9}, {180, 0},
                                               {270, 90},  {359, 179},     {360, 0},
                                               {400, 220}, {540, 360},     {-30, -30}};
    for (const auto &[angle, folded] : cases)
        EXPECT_DOUBLE_EQ(GetSemiCircleAngle(angle), folded) << angle;
    EXPECT_DOUBLE_EQ(DegtoRad(180), 3.141592653589793);
}

TEST(RotatedText, TurnedExtentsOfAText)
{
    FixedMetrics metrics;
    const StyleRun style;
    const QString text = QStringLiteral("forty"); // 40 pixels below
    metrics.widths = {{text, 40}};
    struct Case
    {
        double angle;
        Side side;
        double extent;
    };
    // The X side is the width times the sine of the folded angle, the Y side the width times its
    // cosine. At 200 the fold gives 20, and 40 * sin 20 = 13.68; without the fold it would be
    // negative. Past 90 the Y side does go negative, as at 120.
    const Case cases[] = {{30, Side::X, 20.0},   {30, Side::Y, 34.641}, {120, Side::Y, -20.0},
                          {200, Side::X, 13.68}, {0, Side::X, 0.0},     {90, Side::X, 40.0},
                          {360, Side::Y, 40.0}};
    for (const Case &c : cases)
        EXPECT_NEAR(GetTriangleSide(metrics, style, text, c.angle, c.side), c.extent, 0.01)
            << c.angle;
    EXPECT_EQ(GetTriangleSide(metrics, style, QString(), 30, Side::X), 0.0);
    EXPECT_EQ(GetTriangleSide(metrics, style, QString(), 30, Side::Y), 0.0);
}

struct PlaceCase
{
    bool yAxis;
    double angle;
    QPoint tick;
    QPoint result;
};

TEST(RotatedText, PlacesTurnedLabelsBelowTheXAxisAndLeftOfTheYAxis)
{
    // Labels 40 pixels wide on the X axis, 30 on the Y axis, 15 high.
    FixedMetrics metrics;
    metrics.widths = {{QStringLiteral("x-label"), 40}, {QStringLiteral("y-label"), 30}};
    const StyleRun style = styleOfHeight(15);
    // On the X axis 135 and 315 fold to the same angle yet land on different points, so the fold
    // alone does not settle the place.
    const PlaceCase cases[] = {
        {false, 45, {100, 400}, {113, 421}}, {false, 90, {100, 400}, {97, 422}},
        {false, 135, {100, 400}, {88, 416}}, {false, 315, {100, 400}, {90, 421}},
        {true, 0, {58, 307}, {42, 307}},     {true, 45, {58, 307}, {43, 293}},
        {true, 135, {58, 307}, {43, 310}},   {true, 225, {58, 307}, {47, 285}},
        {true, -30, {58, 307}, {44, 314}},
    };
    for (const PlaceCase &c : cases) {
        const QPoint result = c.yAxis ? DrawYRotatedText(metrics, style, c.angle, c.tick.x(),
                                                         c.tick.y(), QStringLiteral("y-label"))
                                      : DrawRotatedText(metrics, style, c.angle, c.tick.x(),
                                                        c.tick.y(), QStringLiteral("x-label"));
        EXPECT_EQ(result, c.result) << (c.yAxis ? "Y " : "X ") << c.angle;
    }
}

// Turned by a half or a whole turn, an X label reads level and rightwards
// just under its tick; by three quarters it runs straight down, as by one:
// never upside down into the chart above the axis.
TEST(RotatedText, XLabelsAtTheQuarterTurnsHangBelowTheirTick)
{
    const int width = 40;
    const int height = 15;
    FixedMetrics metrics;
    metrics.widths = {{QStringLiteral("x-label"), width}};
    const StyleRun style = styleOfHeight(height);
    const QPoint tick(100, 400);
    // The middle of the label's baseline, from the tick.
    auto offset = [&](double angle) {
        return DrawRotatedText(metrics, style, angle, tick.x(), tick.y(), QStringLiteral("x-label"))
            - tick;
    };
    // The level label starts near the tick, so its middle lies about 20 pixels to the right, give
    // or take 7.5, and 1 to 15 pixels below.
    for (const double level : {0.0, 180.0, 360.0}) {
        const QPoint middle = offset(level);
        EXPECT_NEAR(middle.x(), width / 2, height / 2.0) << level;
        EXPECT_GT(middle.y(), 0) << level;
        EXPECT_LE(middle.y(), height) << level;
    }
    // Running down, the middle sits about 20 pixels below the tick: at 90 the table above gives
    // (97, 422), an offset of (-3, 22).
    for (const double down : {90.0, 270.0}) {
        const QPoint middle = offset(down);
        EXPECT_NEAR(middle.x(), 0, height / 2.0) << down;
        EXPECT_NEAR(middle.y(), width / 2, height / 2.0) << down;
    }
    EXPECT_EQ(offset(360), offset(0));
}

TEST(RotatedText, YLabelsPastAFullTurnCountModuloOneTurn)
{
    FixedMetrics metrics;
    metrics.widths = {{QStringLiteral("y-label"), 30}};
    const StyleRun style = styleOfHeight(15);
    // Taking off only a half turn would not do here: 45 + 360 = 405 would become 225, which the
    // table above places at (47, 285) instead of (43, 293).
    for (const double angle : {45.0, 135.0, 225.0, 300.0}) {
        EXPECT_EQ(DrawYRotatedText(metrics, style, angle + 360, 58, 307, QStringLiteral("y-label")),
                  DrawYRotatedText(metrics, style, angle, 58, 307, QStringLiteral("y-label")))
            << angle;
    }
    EXPECT_EQ(DrawYRotatedText(metrics, style, 720, 58, 307, QStringLiteral("y-label")),
              QPoint(42, 307));
}

} // namespace
