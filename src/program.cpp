#include <turtle/program.h>

#include "application.h"
#include "movedelay.h"
#include "slips.h"
#include "startup.h"
#include "turtlegraphik.h"
#include "turtlemarker.h"
#include "turtlepicture.h"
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
    // Made in the constructor, after the checks that must come before any Qt.
    std::unique_ptr<Application> application;
    // Declared after the application, so that it goes before the windows it watches.
    MoveDelay moveDelay;
    // On the current turtle window; a child of it.
    QPointer<TurtleMarker> marker;
    bool turtleVisible = true;
    bool anyTurtleWindowOpened = false;
    bool offscreen = false;
    bool running = false; // inside run()'s event loop

    Private(int &argc, char **argv)
    {
        refuseSecondApplication();
        // Qt would stop for want of a display, though a program that only saves its picture
        // needs none.
        offscreen = chooseWindowSystem(argc, argv).noDisplayAtAll();
        // Only for the application object's platform, not for programs this one starts.
        if (offscreen)
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = startApplication(argc, argv);
        if (offscreen)
            qunsetenv("QT_QPA_PLATFORM");
        QObject::connect(application.get(), &Application::formAdopted, this, [this](QWidget *form) {
            if (auto *window = qobject_cast<Tturtlegraphik *>(form))
                adoptTurtleWindow(window);
        });
    }

    int run()
    {
        if (!anyTurtleWindowOpened) {
            tellOnce(Slip::NeverInitialized, "turtle::Program::run: no turtle window was ever "
                                             "opened; call turtle_init() before run()");
            return 1;
        }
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

    void setTurtleVisible(bool visible)
    {
        turtleVisible = visible;
        if (marker)
            marker->setVisible(visible);
    }

private:
    void adoptTurtleWindow(Tturtlegraphik *window)
    {
        anyTurtleWindowOpened = true;
        // The turtle is on the current window only; the marker follows it before the move
        // delay waits, so that the wait shows the turtle where it has gone.
        delete marker;
        marker = new TurtleMarker(window);
        marker->setVisible(turtleVisible);
        connect(&window->canvas(), &Canvas::penMoved, marker, &TurtleMarker::follow);
        moveDelay.watch(window);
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

Program::~Program() = default;

int Program::run()
{
    return d->run();
}

bool Program::save(const std::string &path)
{
    const QString reason = saveTurtlePicture(QString::fromStdString(path));
    if (reason.isEmpty())
        return true;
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

void Program::setMoveDelay(std::chrono::milliseconds delay)
{
    d->moveDelay.setDelay(delay);
}

void Program::setTurtleVisible(bool visible)
{
    d->setTurtleVisible(visible);
}

} // namespace turtle
