#include "program.h"

#include "application.h"
#include "movedelay.h"
#include "startupfaults.h"
#include "turtlepicture.h"
#include "uturtle.h"

#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <optional>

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
    std::optional<Application> application;
    // Declared after the application, so that it goes before the windows it watches.
    MoveDelay moveDelay;

    Private(int &argc, char **argv)
    {
        refuseSecondApplication();
        // Only the window system's answer at start-up is watched, as in the turtle program.
        StartupFaults faults(argc, argv);
        application.emplace(argc, argv);
        faults.started();
        QObject::connect(&*application, &Application::formAdopted, &moveDelay,
                         [this](QWidget *form) {
                             if (auto *window = qobject_cast<Tturtlegraphik *>(form))
                                 moveDelay.watch(window);
                         });
    }

    int run()
    {
        if (!anyTurtleWindowShown())
            return 0;
        application->installEventFilter(this);
        QTimer::singleShot(0, &*application, &Application::setApplicationIcon);
        const int status = application->exec();
        application->removeEventFilter(this);
        return status;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Checked once the hide is done: the window that hid may be the last one shown.
        if (event->type() == QEvent::Hide && qobject_cast<Tturtlegraphik *>(watched))
            QTimer::singleShot(0, this, &Private::endWhenNoTurtleWindowShown);
        return QObject::eventFilter(watched, event);
    }

private:
    void endWhenNoTurtleWindowShown()
    {
        if (!anyTurtleWindowShown())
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

} // namespace turtle
