#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>

namespace turtle {

// The turtle's shape, an arrow head facing right around the pen's pixel centre: its tip
// ahead of the pen, its notch behind.
QPainterPath turtleShape();

// How far the shape reaches from the pen at any heading, and so what a stamp's image spans.
constexpr int turtleShapeSide = 25;

// The shape as a stamp presses it into the drawing: facing `heading` degrees (counterclockwise
// on screen), filled in `fill` and outlined in `outline`, the pen's pixel at the image's
// centre. A heading that is not finite faces right.
QImage turtleStamp(double heading, const QColor &outline, const QColor &fill);

} // namespace turtle
