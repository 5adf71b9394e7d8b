#include "turtlegraphik.h"

#include "animation.h"
#include "application.h"
#include "firstpaint.h"
#include "slips.h"
#include "slipwording.h"
#include "turtlecore.h"
#include "turtleshape.h"
#include "undostack.h"
#include "writing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

using turtle::Canvas;
using turtle::clampedColour;
using turtle::namedColour;
using turtle::number;
using turtle::outcome;

Tturtlegraphik *turtlegraphik = nullptr;
std::int32_t max_x = 0, max_y = 0;
std::int32_t homex = 0, homey = 0;
double neux = 0.0, neuy = 0.0;
double richtung = 0.0;
bool penaktiv = false;

namespace {

// Where the turtle stands, for a listener; only the current window has the turtle on it.
QString turtleDescription(const Tturtlegraphik *window)
{
    if (window != turtlegraphik)
        return QString();
    const QPoint pen = turtlegraphik->canvas().penPos();
    return Tturtlegraphik::tr("The turtle is at (%1, %2), facing %3 degrees, pen %4.")
        .arg(pen.x())
        .arg(pen.y())
        .arg(richtung)
        .arg(penaktiv ? Tturtlegraphik::tr("down") : Tturtlegraphik::tr("up"));
}

// The current window's canvas; before turtle_init none, and the learner is told so once.
Canvas *currentCanvas(const char *call)
{
    if (turtlegraphik)
        return &turtlegraphik->canvas();
    turtle::tellOnce(turtle::Slip::NoTurtleWindow,
                     std::string(call) +
                         ": there is no turtle window yet; call turtle_init() first");
    return nullptr;
}

// The colour end_fill fills with: the turtle's, as richtung is, and black at turtle_init.
QColor fillColour = Qt::black;

// What the module's turtle was before an action, beyond its window's drawing: what undo
// puts back.
struct ModuleTurtle
{
    QPoint pen;
    double x = 0;
    double y = 0;
    double heading = 0;
    bool down = true;
    QColor penColour;
    int penWidth = 1;
    QColor fill;
    bool filling = false;
};

turtle::UndoStack<ModuleTurtle> undoSteps;

ModuleTurtle moduleTurtle(const Canvas &canvas)
{
    return {canvas.penPos(),   neux,       neuy,
            richtung,          penaktiv,   canvas.penColor(),
            canvas.penWidth(), fillColour, canvas.isFilling()};
}

void restore(Canvas &canvas, const ModuleTurtle &turtle)
{
    canvas.restorePen(turtle.pen);
    neux = turtle.x;
    neuy = turtle.y;
    richtung = turtle.heading;
    penaktiv = turtle.down;
    canvas.setPenColor(turtle.penColour);
    canvas.setPenWidth(turtle.penWidth);
    fillColour = turtle.fill;
    // A shape begun by the action taken back is no longer traced.
    if (!turtle.filling)
        canvas.cancelFill();
}

// A learner's call on the module's turtle that undo can take back whole, however many moves
// and turns it makes.
void recordAction(Canvas &canvas)
{
    const ModuleTurtle before = moduleTurtle(canvas);
    undoSteps.push(canvas.startAction(0), before);
}

// The current window's canvas for `call`, with the call recorded for undo; as currentCanvas.
Canvas *actingCanvas(const char *call)
{
    Canvas *canvas = currentCanvas(call);
    if (canvas)
        recordAction(*canvas);
    return canvas;
}

// The pen to `pixel`, drawing a line there while the pen is down.
void penTo(Canvas &canvas, turtlecore::Pixel pixel)
{
    turtle::showMove(canvas, QPoint(pixel.x, pixel.y), penaktiv);
    if (penaktiv)
        canvas.LineTo(pixel.x, pixel.y);
    else
        canvas.MoveTo(pixel.x, pixel.y);
}

// lft's turn for the learner's `call`, which was given `given`: the slip names both.
void turnBy(const char *call, double given, double angle)
{
    turtle::showTurn(richtung, angle);
    richtung = richtung + angle;
    if (!std::isfinite(angle))
        turtle::tellOnce(turtle::Slip::NotFiniteHeading,
                         std::string(call) + ": the angle " + number(given) +
                             " is not a finite number; the heading is now " + number(richtung) +
                             ", and forwd leaves the turtle where it is until richtung is "
                             "assigned a number");
}

// forwd's move for the learner's `call`, which was given `given`: the slip names both.
void moveBy(Canvas &canvas, const char *call, double given, double step)
{
    const QPoint pen = canvas.penPos();
    const turtlecore::Target target = turtlecore::moveTarget({pen.x(), pen.y()}, richtung, step);
    neux = target.x;
    neuy = target.y;
    // A target that is not a number has no pixel: the turtle stays where it is.
    const auto pixel = turtlecore::toPixel(target);
    if (!std::isfinite(step)) {
        turtle::tellOnce(turtle::Slip::NotFiniteStep,
                         std::string(call) + ": the step " + number(given) +
                             " is not a finite number; " + outcome(pixel));
    } else if (!std::isfinite(richtung)) {
        turtle::tellOnce(turtle::Slip::NotFiniteHeading,
                         std::string(call) + ": the heading richtung is " + number(richtung) +
                             ", not a finite number; the turtle stays where it is");
    }
    if (pixel)
        penTo(canvas, *pixel);
}

// The pen pixel of the current window for `call`; (0, 0) before turtle_init.
turtlecore::Pixel penPixel(const char *call)
{
    const Canvas *canvas = currentCanvas(call);
    if (!canvas)
        return {};
    return {canvas->penPos().x(), canvas->penPos().y()};
}

// Once per window: the program goes on without the picture rather than flood the terminal.
void reportUnshownDrawing(const Tturtlegraphik *window, QSize size)
{
    std::fprintf(
        stderr,
        "turtle: not enough memory for a %dx%d drawing in \"%s\"; its lines are not shown\n",
        size.width(), size.height(), qPrintable(window->windowTitle()));
}

// The turtle as turtle_init puts it: at home facing right, the pen down, black and one pixel
// wide, with nothing to undo.
void startAtHome(Canvas &canvas)
{
    canvas.MoveTo(homex, homey);
    canvas.setPenColor(Qt::black);
    canvas.setPenWidth(1);
    fillColour = Qt::black;
    richtung = 0;
    penaktiv = true;
    undoSteps.clear();
}

} // namespace

Tturtlegraphik::Tturtlegraphik(QWidget *parent) : Form(parent)
{
    setupUi(this);
    // Kept after hiding only for its state: the next "starten" opens another window, so
    // neither the window system's buffers nor the drawing are worth keeping then.
    setClosedForGoodWhenHidden(true);
    connect(this, &Form::closedForGood, &canvas(), &Canvas::discard);
    canvas().setDescriptionSuffix([this] { return turtleDescription(this); });
    connect(&canvas(), &Canvas::imageUnavailable, this,
            [this](QSize size) { reportUnshownDrawing(this, size); });
}

Tturtlegraphik::~Tturtlegraphik()
{
    if (turtlegraphik == this)
        turtlegraphik = nullptr;
}

void Tturtlegraphik::ZeichneClick(QObject *)
{
    for (int side = 1; side <= 4; ++side) {
        forwd(200);
        lft(90);
    }
}

void Tturtlegraphik::turtleendeClick(QObject *)
{
    if (turtlegraphik)
        turtlegraphik->close();
}

void turtle_init()
{
    turtle::Application *application = turtle::Application::instance();
    if (!application) {
        // A learner's own program that forgot its application object: a sentence, not a crash.
        std::fputs("turtle_init: there is no turtle::Program; make one first, "
                   "as in: turtle::Program program(argc, argv);\n",
                   stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    turtlegraphik = application->createForm<Tturtlegraphik>();
    // Read before the window is shown: the home point comes from the layout's client size,
    // not from the maximized one.
    const turtlecore::Pixel home =
        turtlecore::home(turtlegraphik->width(), turtlegraphik->height());
    max_x = home.x;
    max_y = home.y;
    homex = home.x;
    homey = home.y;
    Canvas &canvas = turtlegraphik->canvas();
    startAtHome(canvas);
    turtle::showReadyForFirstPaint(*turtlegraphik);
}

void lft(double winkel)
{
    // Turning needs no window, and turtle_init faces the turtle right again anyway.
    actingCanvas("lft");
    turnBy("lft", winkel, winkel);
}

void forwd(double schritt)
{
    if (Canvas *canvas = actingCanvas("forwd"))
        moveBy(*canvas, "forwd", schritt, schritt);
}

namespace turtle {

void pencolor(int r, int g, int b)
{
    if (Canvas *canvas = actingCanvas("turtle::pencolor"))
        canvas->setPenColor(clampedColour(r, g, b));
}

void pencolor(std::string_view name)
{
    if (Canvas *canvas = actingCanvas("turtle::pencolor"))
        if (const auto colour = namedColour("turtle::pencolor", name, "the pen"))
            canvas->setPenColor(*colour);
}

void pensize(int width)
{
    if (Canvas *canvas = actingCanvas("turtle::pensize"))
        canvas->setPenWidth(width);
}

void moveto(int x, int y)
{
    if (Canvas *canvas = actingCanvas("turtle::moveto")) {
        neux = x;
        neuy = y;
        canvas->MoveTo(x, y);
    }
}

void lineto(int x, int y)
{
    if (Canvas *canvas = actingCanvas("turtle::lineto")) {
        neux = x;
        neuy = y;
        canvas->LineTo(x, y);
    }
}

Point position()
{
    const turtlecore::Pixel pen = penPixel("turtle::position");
    return {pen.x, pen.y};
}

void forward(double distance)
{
    if (Canvas *canvas = actingCanvas("turtle::forward"))
        moveBy(*canvas, "turtle::forward", distance, distance);
}

void back(double distance)
{
    if (Canvas *canvas = actingCanvas("turtle::back"))
        moveBy(*canvas, "turtle::back", distance, -distance);
}

void left(double angle)
{
    if (actingCanvas("turtle::left"))
        turnBy("turtle::left", angle, angle);
}

void right(double angle)
{
    if (actingCanvas("turtle::right"))
        turnBy("turtle::right", angle, -angle);
}

void setheading(double angle)
{
    if (!actingCanvas("turtle::setheading"))
        return;
    showHeading(richtung, angle);
    richtung = angle;
    if (!std::isfinite(angle))
        tellOnce(Slip::NotFiniteHeading,
                 "turtle::setheading: the angle " + number(angle) +
                     " is not a finite number; forwd leaves the turtle where it is until the "
                     "heading is set to a number");
}

void home()
{
    // As Python's home: to the home point the way setposition goes, then facing right.
    if (!currentCanvas("turtle::home"))
        return;
    setposition(homex, homey);
    setheading(0);
}

void setposition(double x, double y)
{
    Canvas *canvas = actingCanvas("turtle::setposition");
    if (!canvas)
        return;
    neux = x;
    neuy = y;
    const auto pixel = turtlecore::toPixel(turtlecore::Target{x, y});
    if (!std::isfinite(x) || !std::isfinite(y))
        tellOnce(Slip::NotFinitePosition, "turtle::setposition: the point (" + number(x) + ", " +
                                              number(y) + ") is not finite; " + outcome(pixel));
    if (pixel)
        penTo(*canvas, *pixel);
}

void penup()
{
    if (actingCanvas("turtle::penup"))
        penaktiv = false;
}

void pendown()
{
    if (actingCanvas("turtle::pendown"))
        penaktiv = true;
}

bool isdown()
{
    currentCanvas("turtle::isdown");
    return penaktiv;
}

double xcor()
{
    return penPixel("turtle::xcor").x;
}

double ycor()
{
    return penPixel("turtle::ycor").y;
}

double heading()
{
    currentCanvas("turtle::heading");
    return turtlecore::reducedHeading(richtung);
}

double towards(double x, double y)
{
    return turtlecore::headingTowards(penPixel("turtle::towards"), {x, y});
}

double distance(double x, double y)
{
    return turtlecore::distanceTo(penPixel("turtle::distance"), {x, y});
}

void circle(double radius, double extent, int steps)
{
    Canvas *canvas = currentCanvas("turtle::circle");
    if (!canvas || !circleCanBeDrawn("turtle::circle", radius, extent, steps))
        return;
    recordAction(*canvas);
    // Each side and turn as forwd and lft make them, so that the vertices are theirs; as
    // Python's, only the sides are shown at the turtle's speed.
    const TurnsAtOnce turnsAtOnce;
    const turtlecore::Arc arc = turtlecore::arc(radius, extent, steps);
    turnBy("turtle::circle", arc.turn / 2, arc.turn / 2);
    for (int step = 0; step < arc.steps; ++step) {
        moveBy(*canvas, "turtle::circle", arc.chord, arc.chord);
        turnBy("turtle::circle", arc.turn, arc.turn);
    }
    turnBy("turtle::circle", -arc.turn / 2, -arc.turn / 2);
}

void fillcolor(std::string_view name)
{
    if (actingCanvas("turtle::fillcolor"))
        if (const auto colour = namedColour("turtle::fillcolor", name, "the fill"))
            fillColour = *colour;
}

void fillcolor(int r, int g, int b)
{
    if (actingCanvas("turtle::fillcolor"))
        fillColour = clampedColour(r, g, b);
}

void begin_fill()
{
    if (Canvas *canvas = actingCanvas("turtle::begin_fill"))
        canvas->beginFill();
}

void end_fill()
{
    Canvas *canvas = actingCanvas("turtle::end_fill");
    if (canvas && !canvas->endFill(fillColour))
        tellOnce(Slip::NoShapeToFill, "turtle::end_fill: no shape is being traced to fill; call "
                                      "turtle::begin_fill() before its first move");
}

void dot(int diameter)
{
    Canvas *canvas = currentCanvas("turtle::dot");
    if (!canvas)
        return;
    if (diameter < 0) {
        tellOnce(Slip::DotNotDrawable, "turtle::dot: the diameter " + std::to_string(diameter) +
                                           " is negative (0 takes the pen's size); the turtle "
                                           "draws nothing");
        return;
    }
    recordAction(*canvas);
    canvas->dot(diameter == 0 ? defaultDotDiameter(canvas->penWidth()) : diameter);
}

void bgcolor(std::string_view name)
{
    if (Canvas *canvas = currentCanvas("turtle::bgcolor"))
        if (const auto colour = namedColour("turtle::bgcolor", name, "the background"))
            canvas->setBackgroundColor(*colour);
}

void bgcolor(int r, int g, int b)
{
    if (Canvas *canvas = currentCanvas("turtle::bgcolor"))
        canvas->setBackgroundColor(clampedColour(r, g, b));
}

void clear()
{
    // As Python's clear: what was drawn cannot be undone after.
    if (Canvas *canvas = currentCanvas("turtle::clear")) {
        canvas->clear();
        undoSteps.clear();
    }
}

void reset()
{
    if (Canvas *canvas = currentCanvas("turtle::reset")) {
        canvas->clear();
        startAtHome(*canvas);
        // A move home, as far as the last target goes.
        neux = homex;
        neuy = homey;
    }
}

void undo()
{
    Canvas *canvas = currentCanvas("turtle::undo");
    if (!canvas)
        return;
    const auto step = undoSteps.pop();
    if (!step || !canvas->undo(step->action)) {
        undoSteps.clear();
        tellOnce(Slip::NothingToUndo,
                 "turtle::undo: there is nothing left to undo; the turtle keeps its last "
                 "1000 actions, and clear, reset and turtle_init forget them");
        return;
    }
    restore(*canvas, step->before);
}

int stamp()
{
    Canvas *canvas = actingCanvas("turtle::stamp");
    if (!canvas)
        return 0;
    const int half = turtleShapeSide / 2;
    canvas->pressImage(turtleStamp(richtung, canvas->penColor(), fillColour),
                       canvas->penPos() - QPoint(half, half));
    static int stamps = 0;
    return ++stamps;
}

void write(std::string_view text, bool move, std::string_view align, int size)
{
    Canvas *canvas = currentCanvas("turtle::write");
    if (!canvas)
        return;
    const auto written = writtenText("turtle::write", text, align, size, canvas->penColor());
    if (!written)
        return;
    recordAction(*canvas);
    canvas->pressImage(written->image, canvas->penPos() + written->offset);
    if (move) {
        // As Python's: to the text's end along the line, drawing there while the pen is down.
        const QPoint end(canvas->penPos().x() + written->offset.x() + written->advance,
                         canvas->penPos().y());
        neux = end.x();
        neuy = end.y();
        penTo(*canvas, {end.x(), end.y()});
    }
}

} // namespace turtle
