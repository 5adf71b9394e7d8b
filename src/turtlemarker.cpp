#include "turtlemarker.h"

#include "turtlegraphik.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace turtle {

namespace {

// Wide enough for the arrow head at any heading, centred on the pen's pixel.
constexpr int side = 25;

// The arrow head facing right, around the origin: its tip ahead of the pen, its notch behind.
QPainterPath arrowHead()
{
    QPainterPath path;
    path.moveTo(10, 0);
    path.lineTo(-7, -7);
    path.lineTo(-3, 0);
    path.lineTo(-7, 7);
    path.closeSubpath();
    return path;
}

} // namespace

TurtleMarker::TurtleMarker(Tturtlegraphik *window) : QWidget(window), m_window(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(side, side);
    // Over the drawing, beneath the buttons.
    stackUnder(window->Panel1);
    follow();
}

void TurtleMarker::follow()
{
    m_heading.reset();
    // Moving a widget costs more than a short line: the turtle catches up with the pen once
    // events are handled, which is when it can be seen anyway.
    if (m_followPending)
        return;
    m_followPending = true;
    QMetaObject::invokeMethod(this, &TurtleMarker::catchUp, Qt::QueuedConnection);
}

void TurtleMarker::catchUp()
{
    if (!m_followPending)
        return;
    m_followPending = false;
    goTo(m_window->canvas().penPos());
}

void TurtleMarker::showAt(QPoint at, double heading)
{
    m_followPending = false;
    m_heading = heading;
    goTo(at);
}

void TurtleMarker::goTo(QPoint at)
{
    // A pen far outside the window takes the turtle just off its edge.
    const int x = std::clamp(at.x(), -side, m_window->width() + side);
    const int y = std::clamp(at.y(), -side, m_window->height() + side);
    move(x - side / 2, y - side / 2);
    update();
}

void TurtleMarker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Through the pen pixel's centre; headings turn counterclockwise on screen.
    painter.translate(side / 2 + 0.5, side / 2 + 0.5);
    const double heading = m_heading.value_or(richtung);
    if (std::isfinite(heading))
        painter.rotate(-std::fmod(heading, 360.0));
    painter.setPen(QPen(QColor(0x1b, 0x5e, 0x20), 1.5));
    painter.setBrush(QColor(0x43, 0xa0, 0x47));
    painter.drawPath(arrowHead());
}

} // namespace turtle
