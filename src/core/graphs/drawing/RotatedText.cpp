/*
 * Finds where a turned axis label has to be drawn, and how much room it takes across and down.
 * Both placements measure the text, shift the tick's position by an amount that depends on the
 * angle and the text height to get one end of the baseline, step the text's width plus 1 along the
 * angle to the other end, and return the point halfway.
 */
#include "core/graphs/drawing/RotatedText.h"

#include "core/graphs/drawing/ChartPixels.h"

#include <cmath>

using ChartPixels::truncated;

namespace RotatedText {

namespace {

struct Measured
{
    double W;
    double H;
};

Measured measure(const ChartTextMetrics &metrics, const StyleRun &style, const QString &text)
{
    return {double(metrics.stringWidth(style, text)),
            double(metrics.stringHeight(style, text, 5000))};
}

QPoint middle(int x0, int y0, int x1, int y1)
{
    // Adding as double keeps the half and cannot overflow: 3 and 4 give 3.5, not 3.
    return {truncated((x0 + double(x1)) / 2), truncated((y0 + double(y1)) / 2)};
}

} // namespace

double DegtoRad(double angle)
{
    return (angle * 3.141592653589793) / 180.0;
}

double GetSemiCircleAngle(double angle)
{
    // Without this case 360 would fold to 180, whose cosine is -1, and a level text would run
    // leftwards.
    if (angle == 360.0)
        return 0.0;
    if (angle >= 180.0)
        return std::abs(180.0 - angle);
    return angle;
}

double GetTriangleSide(const ChartTextMetrics &metrics, const StyleRun &style, const QString &text,
                       double angle, Side side)
{
    const double folded = DegtoRad(GetSemiCircleAngle(angle));
    const double width = metrics.stringWidth(style, text);
    return side == Side::X ? width * std::sin(folded) : width * std::cos(folded);
}

QPoint DrawRotatedText(const ChartTextMetrics &metrics, const StyleRun &style, double a, int x,
                       int y, const QString &text)
{
    const auto [W, H] = measure(metrics, style, text);
    int dx = 0;
    int dy = 0;
    if (a > 0 && a <= 90) {
        // The shift goes smoothly from nearly a text height down to 2 below the tick: with H = 16,
        // 45 degrees gives dx = 2 and dy = 14 - 6 = 8, and 90 gives dx = 4 and dy = 2.
        dx = truncated((0.5 * H) * (a / 180));
        dy = truncated((H - 2) - (H - 4) * (a / 90));
    } else if (a > 90 && a <= 180) {
        dx = truncated(0.5 * H - H * (a / 180));
        dy = 2;
    } else if (a > 180 && a <= 270) {
        dx = truncated((-0.5 * H) * (std::abs(180 - a) / 180));
        dy = 2;
    } else {
        // Level text lands here too: 0 and 360 both give dy = H, a full text height below the
        // tick.
        dx = truncated((-0.5 * H) * (std::abs(180 - a) / 180));
        dy = truncated(-1.0 * (H - H * (std::abs(180 - a) / 90)));
    }
    const int x0 = x - dx;
    const int y0 = y + dy;
    // Folded, the baseline never rises: past 180 the label reads towards the tick.
    const double f = DegtoRad(GetSemiCircleAngle(a));
    const int x1 = truncated((W + 1) * std::cos(f) + x0);
    const int y1 = truncated((W + 1) * std::sin(f) + y0);
    return middle(x0, y0, x1, y1);
}

QPoint DrawYRotatedText(const ChartTextMetrics &metrics, const StyleRun &style, double a, int x,
                        int y, const QString &text)
{
    const auto [W, H] = measure(metrics, style, text);
    // Exactly 360 stays as it is; its offsets below come out as 0, the same as for angle 0.
    if (a > 360)
        a = std::fmod(a, 360.0);
    int x0 = x;
    int y0 = y;
    int x1 = x;
    int y1 = y;
    if (a <= 90 || a > 270) {
        // The text reads towards the axis; its last character stands at (x0, y0).
        int dx = 0;
        int dy = 0;
        if (a > 0 && a <= 90) {
            dx = truncated(H * (a / 180) + 1.0);
            dy = truncated((-0.5 * H) * (a / 90));
        } else if (a > 270) {
            dx = truncated((-0.5 * H) * (std::abs(360 - a) / 180));
            dy = truncated((-0.5 * H) * (std::abs(360 - a) / 90));
        }
        x0 = x - dx;
        y0 = y + dy;
        const double r = DegtoRad(a);
        x1 = truncated(x0 - (W + 1) * std::cos(r));
        y1 = truncated(y0 - (W + 1) * std::sin(r));
    } else if (a <= 180) {
        // Reads away from the axis, leftwards and down.
        const double b = std::abs(180 - a);
        // Now (x0, y0) is the first character. With H = 16 and a = 135, b is 45, x0 = x - 5 and y0
        // = y - 8.
        x0 = x - truncated(H * (b / 180) + 1.0);
        y0 = y + truncated((H - H * (b / 90)) * -1.0);
        const double r = DegtoRad(b);
        x1 = truncated(x0 - (W + 1) * std::cos(r));
        y1 = truncated(y0 + (W + 1) * std::sin(r));
    } else {
        // Reads away from the axis, leftwards and up.
        const double b = std::abs(180 - a);
        x0 = x - truncated((-0.5 * H) * (b / 180) + 1.0);
        y0 = y + truncated(-H + 0.5 * (H * (b / 90)));
        const double r = DegtoRad(GetSemiCircleAngle(a));
        x1 = truncated(x0 - (W + 1) * std::cos(r));
        y1 = truncated(y0 - (W + 1) * std::sin(r));
    }
    // The middle is the same whichever end of the text (x0, y0) stood for.
    return middle(x0, y0, x1, y1);
}

} // namespace RotatedText
