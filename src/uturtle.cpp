#include "turtlegraphik.h"

#include "application.h"
#include "colournames.h"
#include "slips.h"
#include "turtlecore.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

using turtle::Canvas;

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

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// One line for a colour the pen does not know, with the name the learner most likely meant.
std::string unknownColour(std::string_view name)
{
    const std::string quoted = '"' + std::string(name) + '"';
    std::string line = "turtle::pencolor: ";
    if (const std::string_view nearest = turtlecore::nearestColourName(name); !nearest.empty())
        line += "the colour name " + quoted + " is unknown; the nearest is \"" +
                std::string(nearest) + '"';
    else if (name.find('#') != std::string_view::npos)
        line += quoted + " is no colour: after # come 3 or 6 hex digits, as in \"#ff8000\"";
    else
        line += "the colour name " + quoted + " is empty";
    return line + ", and the pen keeps its colour";
}

// Once per window: the program goes on without the picture rather than flood the terminal.
void reportUnshownDrawing(const Tturtlegraphik *window, QSize size)
{
    std::fprintf(
        stderr,
        "turtle: not enough memory for a %dx%d drawing in \"%s\"; its lines are not shown\n",
        size.width(), size.height(), qPrintable(window->windowTitle()));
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
    canvas.MoveTo(homex, homey);
    canvas.setPenColor(Qt::black);
    canvas.setPenWidth(1);
    richtung = 0;
    penaktiv = true;
    turtlegraphik->show();
}

void lft(double winkel)
{
    // Turning needs no window, and turtle_init faces the turtle right again anyway.
    currentCanvas("lft");
    richtung = richtung + winkel;
    if (!std::isfinite(winkel))
        turtle::tellOnce(turtle::Slip::NotFiniteHeading,
                         "lft: the angle " + number(winkel) +
                             " is not a finite number; the heading is now " + number(richtung) +
                             ", and forwd leaves the turtle where it is until richtung is "
                             "assigned a number");
}

void forwd(double schritt)
{
    Canvas *canvas = currentCanvas("forwd");
    if (!canvas)
        return;
    const QPoint pen = canvas->penPos();
    const turtlecore::Target target = turtlecore::moveTarget({pen.x(), pen.y()}, richtung, schritt);
    neux = target.x;
    neuy = target.y;
    // A target that is not a number has no pixel: the turtle stays where it is.
    const auto pixel = turtlecore::toPixel(target);
    if (!std::isfinite(schritt)) {
        const std::string outcome = pixel ? "the turtle goes to (" + std::to_string(pixel->x) +
                                                ", " + std::to_string(pixel->y) +
                                                "), the edge of the coordinate range"
                                          : "the turtle stays where it is";
        turtle::tellOnce(turtle::Slip::NotFiniteStep, "forwd: the step " + number(schritt) +
                                                          " is not a finite number; " + outcome);
    } else if (!std::isfinite(richtung)) {
        turtle::tellOnce(turtle::Slip::NotFiniteHeading,
                         "forwd: the heading richtung is " + number(richtung) +
                             ", not a finite number; the turtle stays where it is");
    }
    if (!pixel)
        return;
    if (penaktiv)
        canvas->LineTo(pixel->x, pixel->y);
    else
        canvas->MoveTo(pixel->x, pixel->y);
}

namespace turtle {

void pencolor(int r, int g, int b)
{
    if (Canvas *canvas = currentCanvas("turtle::pencolor"))
        canvas->setPenColor(
            QColor(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255)));
}

void pencolor(std::string_view name)
{
    Canvas *canvas = currentCanvas("turtle::pencolor");
    if (!canvas)
        return;
    if (const auto colour = turtlecore::colourByName(name))
        canvas->setPenColor(QColor(colour->red, colour->green, colour->blue));
    else
        turtle::tellOnce(turtle::Slip::UnknownColour, unknownColour(name));
}

void pensize(int width)
{
    if (Canvas *canvas = currentCanvas("turtle::pensize"))
        canvas->setPenWidth(width);
}

void moveto(int x, int y)
{
    if (Canvas *canvas = currentCanvas("turtle::moveto")) {
        neux = x;
        neuy = y;
        canvas->MoveTo(x, y);
    }
}

void lineto(int x, int y)
{
    if (Canvas *canvas = currentCanvas("turtle::lineto")) {
        neux = x;
        neuy = y;
        canvas->LineTo(x, y);
    }
}

Point position()
{
    const Canvas *canvas = currentCanvas("turtle::position");
    if (!canvas)
        return {};
    return {canvas->penPos().x(), canvas->penPos().y()};
}

} // namespace turtle
