#include "movedelay.h"

#include "canvas.h"
#include "turtlegraphik.h"

#include <QEventLoop>
#include <QTimer>

namespace turtle {

void MoveDelay::watch(Tturtlegraphik *window)
{
    connect(window, &Form::closedForGood, this, [this] {
        if (m_waiting)
            m_waiting->quit();
    });
    connect(&window->canvas(), &Canvas::penMoved, this, [this, window] { wait(window); });
    // The other turtles' lines and moves, so that a race can be watched too.
    connect(&window->canvas(), &Canvas::stroked, this, [this, window] { wait(window); });
    connect(&window->canvas(), &Canvas::otherPenMoved, this, [this, window] { wait(window); });
}

void MoveDelay::wait(const Tturtlegraphik *window)
{
    // A closed window is never shown again: the rest of the drawing goes at full speed.
    if (m_delay.count() <= 0 || window->isClosedForGood() || m_waiting)
        return;
    QEventLoop loop;
    m_waiting = &loop;
    QTimer::singleShot(m_delay, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace turtle
