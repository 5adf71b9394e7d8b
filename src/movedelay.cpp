#include "movedelay.h"

#include "canvas.h"
#include "turtlegraphik.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>

namespace turtle {

void MoveDelay::watch(Tturtlegraphik *window)
{
    window->installEventFilter(this);
    connect(&window->canvas(), &Canvas::penMoved, this, [this, window] { wait(window); });
}

void MoveDelay::wait(const Tturtlegraphik *window)
{
    // A closed window is never shown again: the rest of the drawing goes at full speed.
    if (m_delay.count() <= 0 || !window->isVisible() || m_waiting)
        return;
    QEventLoop loop;
    m_waiting = &loop;
    QTimer::singleShot(m_delay, &loop, &QEventLoop::quit);
    loop.exec();
}

bool MoveDelay::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && m_waiting)
        m_waiting->quit();
    return QObject::eventFilter(watched, event);
}

} // namespace turtle
