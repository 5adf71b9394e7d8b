/*
 * Gives each turtle object its own position, heading and pen on a canvas it shares with others in
 * the same window. The methods first ask Private::canvas(), which binds an unbound turtle to the
 * current window; without a canvas, those that move, turn or set something do nothing more, while
 * the getters answer from the stored state. Moves run from moveBy() through toPixel() to goTo(),
 * where the line is drawn, and setposition() joins them at goTo().
 */
#include <turtle/turtle.h>

#include "slips.h"
#include "slipwording.h"
#include "turtlecore.h"
#include "turtlegraphik.h"

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace turtle {

// A turtle's own state; the canvas's pen belongs to the module's turtle, so this one draws
// from its position to the next with strokeLine, which leaves that pen where it is.
class Turtle::Private
{
public:
    // Without a window this leaves the turtle unbound and says nothing, so a turtle may be made
    // before turtle_init; canvas() tries again at the first call.
    Private() { bindTo(turtlegraphik); }

    // The canvas for `call`: none before turtle_init or once the window has gone, said once.
    Canvas *canvas(const char *call)
    {
        // A turtle that was bound once is not bound again here: when its window goes, m_window
        // turns null while m_bound stays true, and that picks the message about the lost window.
        if (!m_bound)
            bindTo(turtlegraphik);
        if (m_window)
            return &m_window->canvas();
        tellOnce(Slip::NoTurtleWindow,
                 std::string(call) +
                     (m_bound ? ": this turtle's window has gone; make a new turtle after "
                                "turtle_init() to draw in the new window"
                              : ": there is no turtle window yet; call turtle_init() first"));
        return nullptr;
    }

    // `given` is the number the learner wrote and `angle` the signed change: right(90) passes 90
    // and -90, so a message shows the learner's own number.
    void turnBy(const char *call, double given, double angle)
    {
        // Added before the check because the message prints the new heading. Later turns cannot
        // repair an infinite heading, since infinity plus 90 is still infinity.
        heading += angle;
        if (!std::isfinite(angle))
            tellOnce(Slip::NotFiniteHeading,
                     std::string(call) + ": the angle " + number(given) +
                         " is not a finite number; the heading is now " + number(heading) +
                         ", and forward leaves the turtle where it is until setheading gives "
                         "it a number");
    }

    void moveBy(Canvas &canvas, const char *call, double given, double step)
    {
        // The target is worked out from the stored pixel, so whatever toPixel() changes in it is
        // not carried into the next move. An empty result means that the turtle stays.
        const auto pixel = turtlecore::toPixel(turtlecore::moveTarget(pen, heading, step));
        if (!std::isfinite(step))
            tellOnce(Slip::NotFiniteStep, std::string(call) + ": the step " + number(given) +
                                              " is not a finite number; " + outcome(pixel));
        else if (!std::isfinite(heading))
            tellOnce(Slip::NotFiniteHeading,
                     std::string(call) + ": the heading is " + number(heading) +
                         ", not a finite number; the turtle stays where it is");
        if (pixel)
            goTo(canvas, *pixel);
    }

    // To `pixel`, drawing a line there while the pen is down.
    void goTo(Canvas &canvas, turtlecore::Pixel pixel)
    {
        // The line starts at the old position, so it has to be drawn before the pen is updated;
        // with the pen up the position changes all the same.
        if (down)
            canvas.strokeLine(QPoint(pen.x, pen.y), QPoint(pixel.x, pixel.y), colour, width);
        pen = pixel;
    }

    turtlecore::Pixel pen;
    // Kept as the plain sum of the turns: left(300) twice leaves 600 here, and heading() reduces
    // it when asked.
    double heading = 0;
    bool down = true;
    QColor colour = Qt::black;
    int width = 1;

private:
    void bindTo(Tturtlegraphik *window)
    {
        if (!window)
            return;
        m_window = window;
        m_bound = true;
        pen = {homex, homey};
    }

    // QPointer becomes null when the window is destroyed, where a plain pointer would dangle.
    QPointer<Tturtlegraphik> m_window;
    bool m_bound = false;
};

Turtle::Turtle() : d(std::make_unique<Private>()) {}

Turtle::~Turtle() = default;

// The copy gets its own state, so moving one turtle leaves the other where it is, though both draw
// in the same window.
Turtle::Turtle(const Turtle &other) : d(std::make_unique<Private>(*other.d)) {}

Turtle &Turtle::operator=(const Turtle &other)
{
    *d = *other.d;
    return *this;
}

void Turtle::forward(double distance)
{
    if (Canvas *canvas = d->canvas("turtle::Turtle::forward"))
        d->moveBy(*canvas, "turtle::Turtle::forward", distance, distance);
}

void Turtle::back(double distance)
{
    if (Canvas *canvas = d->canvas("turtle::Turtle::back"))
        d->moveBy(*canvas, "turtle::Turtle::back", distance, -distance);
}

void Turtle::left(double angle)
{
    if (d->canvas("turtle::Turtle::left"))
        d->turnBy("turtle::Turtle::left", angle, angle);
}

void Turtle::right(double angle)
{
    if (d->canvas("turtle::Turtle::right"))
        d->turnBy("turtle::Turtle::right", angle, -angle);
}

void Turtle::setheading(double angle)
{
    if (!d->canvas("turtle::Turtle::setheading"))
        return;
    d->heading = angle;
    if (!std::isfinite(angle))
        tellOnce(Slip::NotFiniteHeading,
                 "turtle::Turtle::setheading: the angle " + number(angle) +
                     " is not a finite number; forward leaves the turtle where it is until the "
                     "heading is set to a number");
}

void Turtle::home()
{
    // Asked here first so that a message about a missing window names home and not setposition.
    if (!d->canvas("turtle::Turtle::home"))
        return;
    setposition(homex, homey);
    setheading(0);
}

void Turtle::setposition(double x, double y)
{
    Canvas *canvas = d->canvas("turtle::Turtle::setposition");
    if (!canvas)
        return;
    // The heading plays no part, so this still moves a turtle whose heading is not finite.
    const auto pixel = turtlecore::toPixel(turtlecore::Target{x, y});
    if (!std::isfinite(x) || !std::isfinite(y))
        tellOnce(Slip::NotFinitePosition, "turtle::Turtle::setposition: the point (" + number(x) +
                                              ", " + number(y) + ") is not finite; " +
                                              outcome(pixel));
    if (pixel)
        d->goTo(*canvas, *pixel);
}

void Turtle::penup()
{
    if (d->canvas("turtle::Turtle::penup"))
        d->down = false;
}

void Turtle::pendown()
{
    if (d->canvas("turtle::Turtle::pendown"))
        d->down = true;
}

bool Turtle::isdown() const
{
    // Called for its message and for binding the turtle; the answer comes from the stored state
    // with or without a window.
    d->canvas("turtle::Turtle::isdown");
    return d->down;
}

double Turtle::xcor() const
{
    // Must come before the read, as binding the turtle to its window sets the pen to the home
    // position.
    d->canvas("turtle::Turtle::xcor");
    return d->pen.x;
}

double Turtle::ycor() const
{
    d->canvas("turtle::Turtle::ycor");
    return d->pen.y;
}

double Turtle::heading() const
{
    d->canvas("turtle::Turtle::heading");
    return turtlecore::reducedHeading(d->heading);
}

double Turtle::towards(double x, double y) const
{
    d->canvas("turtle::Turtle::towards");
    return turtlecore::headingTowards(d->pen, {x, y});
}

double Turtle::distance(double x, double y) const
{
    d->canvas("turtle::Turtle::distance");
    return turtlecore::distanceTo(d->pen, {x, y});
}

void Turtle::circle(double radius, double extent, int steps)
{
    const char *call = "turtle::Turtle::circle";
    Canvas *canvas = d->canvas(call);
    if (!canvas || !circleCanBeDrawn(call, radius, extent, steps))
        return;
    // The sides and turns of the module's circle, so that the vertices are the same.
    const turtlecore::Arc arc = turtlecore::arc(radius, extent, steps);
    // Half a turn before the first side and half a turn back after the last make the sides chords
    // of the arc. With four sides and a turn of 90 from heading 0, they point to 45, 135, 225 and
    // 315, and the heading ends at 405 - 45 = 360.
    d->turnBy(call, arc.turn / 2, arc.turn / 2);
    for (int step = 0; step < arc.steps; ++step) {
        d->moveBy(*canvas, call, arc.chord, arc.chord);
        d->turnBy(call, arc.turn, arc.turn);
    }
    d->turnBy(call, -arc.turn / 2, -arc.turn / 2);
}

void Turtle::pencolor(int r, int g, int b)
{
    if (d->canvas("turtle::Turtle::pencolor"))
        d->colour = clampedColour(r, g, b);
}

void Turtle::pencolor(std::string_view name)
{
    if (d->canvas("turtle::Turtle::pencolor"))
        if (const auto colour = namedColour("turtle::Turtle::pencolor", name, "the pen"))
            d->colour = *colour;
}

void Turtle::pensize(int width)
{
    if (d->canvas("turtle::Turtle::pensize"))
        d->width = std::max(width, 1);
}

void Turtle::dot(int diameter)
{
    Canvas *canvas = d->canvas("turtle::Turtle::dot");
    if (!canvas)
        return;
    if (diameter < 0) {
        tellOnce(Slip::DotNotDrawable, "turtle::Turtle::dot: the diameter " +
                                           std::to_string(diameter) +
                                           " is negative (0 takes the pen's size); the turtle "
                                           "draws nothing");
        return;
    }
    // Drawn with the pen up as well as down, and the turtle does not move. A diameter of 0 takes
    // its size from the pen's width.
    canvas->stampDot(QPoint(d->pen.x, d->pen.y),
                     diameter == 0 ? defaultDotDiameter(d->width) : diameter, d->colour);
}

} // namespace turtle
