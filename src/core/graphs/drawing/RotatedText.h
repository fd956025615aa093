#pragma once

#include "core/graphs/drawing/ChartTextMetrics.h"

#include <QPoint>

// Geometry of axis labels turned by an angle. Angles are in degrees, clockwise
// on a surface whose y grows downwards, so a text turned by a reads in the
// direction (cos a, sin a). The two placements return the point at which the
// label, turned by the same angle, is drawn by the middle of its baseline.
// Texts are measured in style.
namespace RotatedText {

enum class Side {
    X, // the vertical extent of a turned text
    Y // its horizontal run, negative above 90 degrees
};

double DegtoRad(double angle);
// Folds an angle onto a half turn: 360 gives 0, other angles from 180 on lose
// 180 (once: 400 gives 220), smaller ones stay.
double GetSemiCircleAngle(double angle);
// The text's width times the sine (X) or cosine (Y) of the folded angle.
double GetTriangleSide(const ChartTextMetrics &metrics, const StyleRun &style, const QString &text,
                       double angle, Side side);
// A label hanging below the X axis from the tick at (x, y).
QPoint DrawRotatedText(const ChartTextMetrics &metrics, const StyleRun &style, double angle, int x,
                       int y, const QString &text);
// A label left of the Y axis; x is the axis less the label gap, y the tick's
// height plus half a text height. Angles past a full turn count modulo 360.
QPoint DrawYRotatedText(const ChartTextMetrics &metrics, const StyleRun &style, double angle, int x,
                        int y, const QString &text);

} // namespace RotatedText
