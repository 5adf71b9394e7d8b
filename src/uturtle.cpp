#include "uturtle.h"

#include "application.h"
#include "turtlecore.h"

#include <cstdio>
#include <cstdlib>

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
    setReleasedWhenHidden(true);
    canvas().setDiscardedWhileHidden(true);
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
    Application *application = Application::instance();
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
    richtung = richtung + winkel;
}

void forwd(double schritt)
{
    if (!turtlegraphik)
        return;
    Canvas &canvas = turtlegraphik->canvas();
    const QPoint pen = canvas.penPos();
    const turtlecore::Target target = turtlecore::moveTarget({pen.x(), pen.y()}, richtung, schritt);
    neux = target.x;
    neuy = target.y;
    // A target that is not a number has no pixel: the turtle stays where it is.
    const auto pixel = turtlecore::toPixel(target);
    if (!pixel)
        return;
    if (penaktiv)
        canvas.LineTo(pixel->x, pixel->y);
    else
        canvas.MoveTo(pixel->x, pixel->y);
}
