/*
 * Builds an arrow-head path and paints it, turned to a heading, into a transparent square image.
 */
#include "turtleshape.h"

#include <QPainter>

#include <cmath>

namespace turtle {

QPainterPath turtleShape()
{
    QPainterPath path;
    path.moveTo(10, 0);
    path.lineTo(-7, -7);
    path.lineTo(-3, 0);
    path.lineTo(-7, 7);
    path.closeSubpath();
    return path;
}

QImage turtleStamp(double heading, const QColor &outline, const QColor &fill)
{
    QImage stamp(turtleShapeSide, turtleShapeSide, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are uninitialised.
    stamp.fill(Qt::transparent);
    QPainter painter(&stamp);
    painter.setRenderHint(QPainter::Antialiasing);
    // Through the pen pixel's centre, as the turtle is shown.
    painter.translate(turtleShapeSide / 2 + 0.5, turtleShapeSide / 2 + 0.5);
    // Positive angles turn clockwise in QPainter, hence the minus: a heading of 450 becomes -90,
    // tip up.
    if (std::isfinite(heading))
        painter.rotate(-std::fmod(heading, 360.0));
    painter.setPen(QPen(outline, 1));
    painter.setBrush(fill);
    painter.drawPath(turtleShape());
    return stamp;
}

} // namespace turtle
