#include <turtle/program.h>

#include "animation.h"
#include "application.h"
#include "libraryicons.h"
#include "movedelay.h"
#include "picturerequest.h"
#include "shownturtles.h"
#include "slips.h"
#include "startup.h"
#include "turtlegraphik.h"
#include "turtlemarker.h"
#include "turtlepicture.h"
#include "wholepicture.h"
#include "windowsystemchoice.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

bool anyTurtleWindowShown()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<Tturtlegraphik *>(widget) && widget->isVisible())
            return true;
    }
    return false;
}

// The module's turtle, green where turtle::Turtle's are outlined in their pens' colours.
turtle::TurtleLook moduleTurtleLook(Tturtlegraphik &window)
{
    return {.pen = window.canvas().penPos(),
            .heading = richtung,
            .outline = QColor(0x1b, 0x5e, 0x20),
            .outlineWidth = 1.5};
}

// Refuses a second application object: Qt allows one per process, and the turtle module
// keeps one turtle.
void refuseSecondApplication()
{
    if (!QCoreApplication::instance())
        return;
    std::fputs("turtle::Program: there is an application object already; "
               "make only one turtle::Program at a time\n",
               stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

namespace turtle {

// The application object and what a learner's program adds to it: run() until no turtle
// window is shown, and the wait after each move.
class Program::Private : public QObject
{
public:
    // What a teacher's environment asks for; read before any Qt.
    PictureRequest pictureRequest;
    // Made in the constructor, after the checks that must come before any Qt.
    std::unique_ptr<Application> application;
    // Declared after the application, so that it goes before the windows it watches.
    MoveDelay moveDelay;
    // The turns and moves shown step by step at turtle::speed()'s pace.
    Animation animation;
    // Every turtle shown, on whichever window it draws in.
    ShownTurtles shownTurtles;
    // The module's turtle on the current turtle window; a child of it. None without a display.
    QPointer<TurtleMarker> marker;
    // The current turtle window, whose drawing outlives its closing: the learner may save it
    // until the next turtle_init or the end of the program.
    QPointer<Tturtlegraphik> savable;
    bool anyTurtleWindowOpened = false;
    bool offscreen = false;
    bool running = false; // inside run()'s event loop

    Private(int &argc, char **argv)
    {
        refuseSecondApplication();
        pictureRequest = PictureRequest::fromEnvironment();
        if (const auto delay = pictureRequest.moveDelay())
            moveDelay.setDelay(*delay);
        // Qt would stop for want of a display, though a program that only saves its picture
        // needs none.
        offscreen = chooseWindowSystem(argc, argv).noDisplayAtAll();
        // Only for the application object's platform, not for programs this one starts.
        if (offscreen)
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = startApplication(argc, argv);
        // The library's turtle, which run() gives the windows; not the turtle program's.
        application->setIconFiles(libraryIconFiles());
        if (offscreen)
            qunsetenv("QT_QPA_PLATFORM");
        // Nobody watches without a display, and the teacher's delay wins as setMoveDelay's.
        animation.setAllowed(!offscreen && !pictureRequest.moveDelay());
        shownTurtles.setAllowed(!offscreen);
        QObject::connect(application.get(), &Application::formAdopted, this, [this](QWidget *form) {
            if (auto *window = qobject_cast<Tturtlegraphik *>(form))
                adoptTurtleWindow(window);
        });
    }

    int run()
    {
        pictureRequest.save();
        if (!anyTurtleWindowOpened) {
            tellOnce(Slip::NeverInitialized, "turtle::Program::run: no turtle window was ever "
                                             "opened; call turtle_init() before run()");
            return 1;
        }
        // The picture was what was wanted; there is nothing to show it on.
        if (offscreen && pictureRequest.wantsPicture())
            return 0;
        if (offscreen) {
            tellOnce(Slip::NoDisplay,
                     "turtle::Program::run: there is no display to show the turtle window on "
                     "(neither DISPLAY nor WAYLAND_DISPLAY is set); program.save() needs none");
            return 1;
        }
        if (!anyTurtleWindowShown())
            return 0;
        if (marker)
            marker->follow();
        QTimer::singleShot(0, application.get(), &Application::setApplicationIcon);
        running = true;
        const int status = application->exec();
        running = false;
        return status;
    }

    void setTurtleVisible(bool visible) { shownTurtles.setVisible(visible); }

private:
    void adoptTurtleWindow(Tturtlegraphik *window)
    {
        anyTurtleWindowOpened = true;
        if (savable)
            savable->canvas().holdDrawing(false);
        savable = window;
        window->canvas().holdDrawing(true);
        window->canvas().startLog();
        // The turtle is on the current window only; the marker follows it before the move
        // delay waits, so that the wait shows the turtle where it has gone.
        delete marker;
        marker = shownTurtles.show(window, [window] { return moduleTurtleLook(*window); });
        if (marker)
            connect(&window->canvas(), &Canvas::penMoved, marker, &TurtleMarker::follow);
        moveDelay.watch(window);
        animation.watch(window, marker);
        // Checked once the hide is done: the window closed may have been the last one shown.
        connect(window, &Form::closedForGood, this,
                [this] { QTimer::singleShot(0, this, &Private::endWhenNoTurtleWindowShown); });
    }

    void endWhenNoTurtleWindowShown()
    {
        // Outside run() there is no loop to end, and exit() would end the next one at once.
        if (running && !anyTurtleWindowShown())
            QCoreApplication::exit(0);
    }
};

Program::Program(int &argc, char **argv) : d(std::make_unique<Private>(argc, argv)) {}

Program::~Program()
{
    // When run() never was: the picture at the end.
    d->pictureRequest.save();
}

int Program::run()
{
    return d->run();
}

bool Program::save(const std::string &path)
{
    const QString reason = saveTurtlePicture(QString::fromStdString(path));
    if (reason.isEmpty()) {
        if (drawnBeforeOrigin(turtlegraphik->canvas()))
            tellOnce(Slip::LinesCutOff,
                     "turtle::Program::save: lines drawn left of or above the window's top left "
                     "are not in the picture; program.saveWhole() keeps them");
        return true;
    }
    std::fprintf(stderr, "turtle::Program::save: %s: %s\n", path.c_str(), qPrintable(reason));
    return false;
}

bool Program::save(const std::string &path, int width, int height)
{
    const QString reason = saveTurtlePicture(QString::fromStdString(path), QSize(width, height));
    if (reason.isEmpty())
        return true;
    std::fprintf(stderr, "turtle::Program::save: %s: %s\n", path.c_str(), qPrintable(reason));
    return false;
}

std::optional<Program::Origin> Program::saveWhole(const std::string &path)
{
    QPoint origin;
    const QString reason = saveWholeTurtlePicture(QString::fromStdString(path), &origin);
    if (reason.isEmpty())
        return Origin{origin.x(), origin.y()};
    std::fprintf(stderr, "turtle::Program::saveWhole: %s: %s\n", path.c_str(), qPrintable(reason));
    return std::nullopt;
}

void Program::setMoveDelay(std::chrono::milliseconds delay)
{
    // The teacher's delay wins: grading a class waits for no learner's turtle.
    if (!d->pictureRequest.moveDelay())
        d->moveDelay.setDelay(delay);
}

void Program::setTurtleVisible(bool visible)
{
    d->setTurtleVisible(visible);
}

} // namespace turtle
