#include "turtlemarker.h"

#include "turtlegraphik.h"
#include "turtleshape.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace turtle {

namespace {

constexpr int side = turtleShapeSide;

} // namespace

TurtleMarker::TurtleMarker(Tturtlegraphik *window, Look look)
    : QWidget(window), m_window(window), m_look(std::move(look))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(side, side);
    // Over the drawing, beneath the buttons.
    stackUnder(window->Panel1);
    goTo(m_look().pen);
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
    goTo(m_look().pen);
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
    const TurtleLook look = m_look();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Through the pen pixel's centre; headings turn counterclockwise on screen.
    painter.translate(side / 2 + 0.5, side / 2 + 0.5);
    const double heading = m_heading.value_or(look.heading);
    if (std::isfinite(heading))
        painter.rotate(-std::fmod(heading, 360.0));
    painter.setPen(QPen(look.outline, look.outlineWidth));
    painter.setBrush(look.fill);
    painter.drawPath(turtleShape());
}

} // namespace turtle
