#include <turtle/turtle.h>

#include "animation.h"
#include "shownturtles.h"
#include "slips.h"
#include "slipwording.h"
#include "turtlecore.h"
#include "turtlegraphik.h"
#include "turtleshape.h"
#include "undostack.h"
#include "writing.h"

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace turtle {

// What a turtle is beyond what it drew: what a copy takes over, undo puts back and reset starts
// again from.
struct TurtleState
{
    turtlecore::Pixel pen;
    double heading = 0;
    bool down = true;
    QColor colour = Qt::black;
    int width = 1;
    QColor fill = Qt::black;
    // As the module's turtle: each move at once until set.
    int speed = 0;
};

// A turtle's own state; the canvas's pen belongs to the module's turtle, so this one draws
// from its position to the next with strokeLine, which leaves that pen where it is.
class Turtle::Private
{
public:
    Private() { bindTo(turtlegraphik); }
    // Another turtle where `other` is, with a fill and undo of its own.
    Private(const Private &other)
        : state(other.state), m_window(other.m_window), m_bound(other.m_bound)
    {
        show();
    }
    Private &operator=(const Private &other)
    {
        if (Canvas *canvas = m_window ? &m_window->canvas() : nullptr)
            canvas->cancelFill(id);
        state = other.state;
        if (m_window != other.m_window)
            delete m_marker;
        m_window = other.m_window;
        m_bound = other.m_bound;
        m_undo.clear();
        show();
        return *this;
    }
    ~Private()
    {
        delete m_marker;
        if (m_window)
            m_window->canvas().cancelFill(id);
    }

    // As canvas(), with the call recorded for undo.
    Canvas *acting(const char *call)
    {
        Canvas *canvas = this->canvas(call);
        if (canvas)
            record(*canvas);
        return canvas;
    }

    // Before each action: the shown turtle catches up with what the action leaves.
    void record(Canvas &canvas)
    {
        m_undo.push(canvas.startAction(id), before(canvas));
        followed();
    }

    // The shown turtle catches up once events are handled, as after each move and turn of a
    // circle while the move delay waits.
    void followed()
    {
        if (m_marker)
            m_marker->follow();
    }

    // Takes back the last action; false when there is none left.
    bool undo(Canvas &canvas)
    {
        const auto step = m_undo.pop();
        if (!step || !canvas.undo(step->action)) {
            m_undo.clear();
            return false;
        }
        state = step->before.turtle;
        if (!step->before.filling)
            canvas.cancelFill(id);
        followed();
        return true;
    }

    // After the drawing was emptied: what this turtle did can no longer be taken back.
    void forgetActions() { m_undo.clear(); }

    // This turtle as a new one starts, where it draws now, with nothing to undo.
    void startAgain()
    {
        state = {.pen = {homex, homey}};
        m_undo.clear();
        followed();
    }

    // The canvas for `call`: none before turtle_init or once the window has gone, said once.
    Canvas *canvas(const char *call)
    {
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

    // How this turtle is seen turning and moving at its speed.
    AnimatedTurtle animated() const { return {m_window, m_marker, state.speed}; }
    QPoint penPoint() const { return {state.pen.x, state.pen.y}; }

    void turnBy(const char *call, double given, double angle)
    {
        showTurn(animated(), penPoint(), state.heading, angle);
        state.heading += angle;
        followed();
        if (!std::isfinite(angle))
            tellOnce(Slip::NotFiniteHeading,
                     std::string(call) + ": the angle " + number(given) +
                         " is not a finite number; the heading is now " + number(state.heading) +
                         ", and forward leaves the turtle where it is until setheading gives "
                         "it a number");
    }

    void moveBy(Canvas &canvas, const char *call, double given, double step)
    {
        const auto pixel =
            turtlecore::toPixel(turtlecore::moveTarget(state.pen, state.heading, step));
        if (!std::isfinite(step))
            tellOnce(Slip::NotFiniteStep, std::string(call) + ": the step " + number(given) +
                                              " is not a finite number; " + outcome(pixel));
        else if (!std::isfinite(state.heading))
            tellOnce(Slip::NotFiniteHeading,
                     std::string(call) + ": the heading is " + number(state.heading) +
                         ", not a finite number; the turtle stays where it is");
        if (pixel)
            goTo(canvas, *pixel);
    }

    // To `pixel`, drawing a line there while the pen is down. The pen is there before the
    // line is drawn, so that the move delay's wait shows the turtle at the line's end.
    void goTo(Canvas &canvas, turtlecore::Pixel pixel)
    {
        const QPoint from = penPoint();
        const QPoint to(pixel.x, pixel.y);
        showMove(animated(), {.from = from,
                              .to = to,
                              .heading = state.heading,
                              .drawing = state.down,
                              .colour = state.colour,
                              .width = state.width});
        state.pen = pixel;
        followed();
        // Drawing or not, the move delay waits after it, as after the module's turtle's.
        if (!state.down) {
            canvas.moveOtherPen(id, to);
            return;
        }
        canvas.strokeLine(from, to, state.colour, state.width);
        canvas.tracePen(id, to);
    }

    TurtleState state;
    // This turtle's fills and actions on the canvas; the module's turtle is 0.
    const int id = ++turtlesMade;

private:
    // What undo puts back: the turtle, and whether it was tracing a shape to fill.
    struct Before
    {
        TurtleState turtle;
        bool filling = false;
    };

    Before before(const Canvas &canvas) const { return {state, canvas.isFilling(id)}; }

    static inline int turtlesMade = 0;
    UndoStack<Before> m_undo;

    void bindTo(Tturtlegraphik *window)
    {
        if (!window)
            return;
        m_window = window;
        m_bound = true;
        state.pen = {homex, homey};
        show();
    }

    // Shown over its window as the program shows its turtles, outlined in its pen's colour:
    // the module's turtle is green all over, and racers are told apart by the lines they draw.
    void show()
    {
        if (!m_marker && m_window)
            m_marker = showTurtle(m_window, [this] {
                return TurtleLook{.pen = QPoint(state.pen.x, state.pen.y),
                                  .heading = state.heading,
                                  .outline = state.colour,
                                  .outlineWidth = 2};
            });
        followed();
    }

    QPointer<Tturtlegraphik> m_window;
    bool m_bound = false;
    // None without a turtle::Program or without a display; a child of the window.
    QPointer<TurtleMarker> m_marker;
};

Turtle::Turtle() : d(std::make_unique<Private>()) {}

Turtle::~Turtle() = default;

Turtle::Turtle(const Turtle &other) : d(std::make_unique<Private>(*other.d)) {}

Turtle &Turtle::operator=(const Turtle &other)
{
    *d = *other.d;
    return *this;
}

void Turtle::forward(double distance)
{
    if (Canvas *canvas = d->acting("turtle::Turtle::forward"))
        d->moveBy(*canvas, "turtle::Turtle::forward", distance, distance);
}

void Turtle::back(double distance)
{
    if (Canvas *canvas = d->acting("turtle::Turtle::back"))
        d->moveBy(*canvas, "turtle::Turtle::back", distance, -distance);
}

void Turtle::left(double angle)
{
    if (d->acting("turtle::Turtle::left"))
        d->turnBy("turtle::Turtle::left", angle, angle);
}

void Turtle::right(double angle)
{
    if (d->acting("turtle::Turtle::right"))
        d->turnBy("turtle::Turtle::right", angle, -angle);
}

void Turtle::setheading(double angle)
{
    if (!d->acting("turtle::Turtle::setheading"))
        return;
    showHeading(d->animated(), d->penPoint(), d->state.heading, angle);
    d->state.heading = angle;
    if (!std::isfinite(angle))
        tellOnce(Slip::NotFiniteHeading,
                 "turtle::Turtle::setheading: the angle " + number(angle) +
                     " is not a finite number; forward leaves the turtle where it is until the "
                     "heading is set to a number");
}

void Turtle::home()
{
    if (!d->canvas("turtle::Turtle::home"))
        return;
    setposition(homex, homey);
    setheading(0);
}

void Turtle::setposition(double x, double y)
{
    Canvas *canvas = d->acting("turtle::Turtle::setposition");
    if (!canvas)
        return;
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
    if (d->acting("turtle::Turtle::penup"))
        d->state.down = false;
}

void Turtle::pendown()
{
    if (d->acting("turtle::Turtle::pendown"))
        d->state.down = true;
}

bool Turtle::isdown() const
{
    d->canvas("turtle::Turtle::isdown");
    return d->state.down;
}

double Turtle::xcor() const
{
    d->canvas("turtle::Turtle::xcor");
    return d->state.pen.x;
}

double Turtle::ycor() const
{
    d->canvas("turtle::Turtle::ycor");
    return d->state.pen.y;
}

double Turtle::heading() const
{
    d->canvas("turtle::Turtle::heading");
    return turtlecore::reducedHeading(d->state.heading);
}

double Turtle::towards(double x, double y) const
{
    d->canvas("turtle::Turtle::towards");
    return turtlecore::headingTowards(d->state.pen, {x, y});
}

double Turtle::distance(double x, double y) const
{
    d->canvas("turtle::Turtle::distance");
    return turtlecore::distanceTo(d->state.pen, {x, y});
}

void Turtle::circle(double radius, double extent, int steps)
{
    const char *call = "turtle::Turtle::circle";
    Canvas *canvas = d->canvas(call);
    if (!canvas || !circleCanBeDrawn(call, radius, extent, steps))
        return;
    d->record(*canvas);
    // The sides and turns of the module's circle, so that the vertices are the same; as
    // Python's, only the sides are shown at the turtle's speed.
    const TurnsAtOnce turnsAtOnce;
    const turtlecore::Arc arc = turtlecore::arc(radius, extent, steps);
    d->turnBy(call, arc.turn / 2, arc.turn / 2);
    for (int step = 0; step < arc.steps; ++step) {
        d->moveBy(*canvas, call, arc.chord, arc.chord);
        d->turnBy(call, arc.turn, arc.turn);
    }
    d->turnBy(call, -arc.turn / 2, -arc.turn / 2);
}

void Turtle::pencolor(int r, int g, int b)
{
    if (d->acting("turtle::Turtle::pencolor"))
        d->state.colour = clampedColour(r, g, b);
}

void Turtle::pencolor(std::string_view name)
{
    if (d->acting("turtle::Turtle::pencolor"))
        if (const auto colour = namedColour("turtle::Turtle::pencolor", name, "the pen"))
            d->state.colour = *colour;
}

void Turtle::pensize(int width)
{
    if (d->acting("turtle::Turtle::pensize"))
        d->state.width = std::max(width, 1);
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
    d->record(*canvas);
    canvas->stampDot(QPoint(d->state.pen.x, d->state.pen.y),
                     diameter == 0 ? defaultDotDiameter(d->state.width) : diameter,
                     d->state.colour);
}

void Turtle::speed(double speed)
{
    // A pen setting as Python's, which undo takes back.
    if (d->acting("turtle::Turtle::speed"))
        d->state.speed = pythonSpeed(speed);
}

int Turtle::speed() const
{
    d->canvas("turtle::Turtle::speed");
    return d->state.speed;
}

void Turtle::fillcolor(std::string_view name)
{
    if (d->acting("turtle::Turtle::fillcolor"))
        if (const auto colour = namedColour("turtle::Turtle::fillcolor", name, "the fill"))
            d->state.fill = *colour;
}

void Turtle::fillcolor(int r, int g, int b)
{
    if (d->acting("turtle::Turtle::fillcolor"))
        d->state.fill = clampedColour(r, g, b);
}

void Turtle::begin_fill()
{
    if (Canvas *canvas = d->acting("turtle::Turtle::begin_fill"))
        canvas->beginFill(d->id, QPoint(d->state.pen.x, d->state.pen.y));
}

void Turtle::end_fill()
{
    Canvas *canvas = d->acting("turtle::Turtle::end_fill");
    if (canvas && !canvas->endFill(d->state.fill, d->id))
        tellOnce(Slip::NoShapeToFill, "turtle::Turtle::end_fill: no shape is being traced to "
                                      "fill; call begin_fill() before its first move");
}

int Turtle::stamp()
{
    Canvas *canvas = d->acting("turtle::Turtle::stamp");
    if (!canvas)
        return 0;
    const int half = turtleShapeSide / 2;
    canvas->pressImage(turtleStamp(d->state.heading, d->state.colour, d->state.fill),
                       QPoint(d->state.pen.x - half, d->state.pen.y - half));
    static int stamps = 0;
    return ++stamps;
}

void Turtle::write(std::string_view text, bool move, std::string_view align, int size)
{
    const char *call = "turtle::Turtle::write";
    Canvas *canvas = d->canvas(call);
    if (!canvas)
        return;
    const auto written = writtenText(call, text, align, size, d->state.colour);
    if (!written)
        return;
    d->record(*canvas);
    const QPoint pen(d->state.pen.x, d->state.pen.y);
    canvas->pressImage(written->image, pen + written->offset);
    if (move)
        d->goTo(*canvas, {pen.x() + written->offset.x() + written->advance, pen.y()});
}

void Turtle::clear()
{
    // The drawing keeps no lines by turtle, so the whole of it goes, as turtle::clear() empties
    // it; every turtle stays where it is.
    if (Canvas *canvas = d->canvas("turtle::Turtle::clear")) {
        canvas->clear();
        d->forgetActions();
    }
}

void Turtle::reset()
{
    if (Canvas *canvas = d->canvas("turtle::Turtle::reset")) {
        canvas->clear();
        d->startAgain();
    }
}

void Turtle::undo()
{
    Canvas *canvas = d->canvas("turtle::Turtle::undo");
    if (canvas && !d->undo(*canvas))
        tellOnce(Slip::NothingToUndo,
                 "turtle::Turtle::undo: there is nothing left to undo; a turtle keeps its "
                 "last 1000 actions, and clear, reset and turtle_init forget them");
}

} // namespace turtle
