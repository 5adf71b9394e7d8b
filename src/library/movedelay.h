#pragma once

#include <QObject>
#include <QPointer>

#include <chrono>

class QEventLoop;
class Tturtlegraphik;

namespace turtle {

// Lets a learner watch the turtle: after each move on a shown turtle window, the window is
// repainted and events are handled for a while. Closing the window ends the wait.
class MoveDelay : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void setDelay(std::chrono::milliseconds delay) { m_delay = delay; }
    // Waits after each move the window's turtle makes from now on.
    void watch(Tturtlegraphik *window);

private:
    void wait(const Tturtlegraphik *window);

    std::chrono::milliseconds m_delay{0};
    QPointer<QEventLoop> m_waiting;
};

} // namespace turtle
