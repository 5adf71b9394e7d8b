#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <vector>

class QEventLoop;
class Tturtlegraphik;

namespace turtle {

class Canvas;
class MoveTrail;
class TurtleMarker;

// Python's speed for what a learner passes: 1 slowest to 10 fast, rounded to the nearest
// (ties to even, as Python's round); 0, and anything not above 0.5 and below 10.5, none.
int pythonSpeed(double speed);

// How the module's turtle is seen to move at a speed, as Python's turtle shows it: a turn in
// steps of 3 * speed degrees, a move in hops of 3 * 1.1^speed * speed pixels, each step shown
// for Animation::stepDelayMs. These count the steps for an angle and a distance: at least one,
// and at most 500, so that no turn or move takes more than five seconds.
int turnSteps(int speed, double angle);
int moveHops(int speed, double distance);

// Shows the module's turtle turning and moving in steps at the speed turtle::speed() sets,
// on the current turtle window of a learner's turtle::Program: its marker turns and moves in
// small steps, the line growing behind it on an overlay above the drawing. The drawing itself
// is untouched until the move is done: then the turtle draws its one line as it always does,
// so the picture is the one drawn at speed 0, pixel for pixel.
//
// While a move is shown, events are handled as in the move delay's wait. The actions onkey,
// onclick and ontimer run then wait until the move is done (runBetweenMoves), so that a key
// pressed again and again moves the turtle step after step, never halfway through a move.
class Animation : public QObject
{
    Q_OBJECT

public:
    static constexpr int stepDelayMs = 10; // Python's screen delay, its default

    explicit Animation(QObject *parent = nullptr);
    ~Animation() override;

    // The animation of the turtle::Program alive now; null when there is none.
    static Animation *current();

    // 0, the default, shows each move at once.
    void setSpeed(int speed) { m_speed = speed; }
    int speed() const { return m_speed; }
    // Whether anything may be shown slowly at all: not without a display, and not while the
    // teacher's TURTLE_MOVE_DELAY paces the program.
    void setAllowed(bool allowed) { m_allowed = allowed; }

    // Moves and turns on this window's turtle are shown from now on.
    void watch(Tturtlegraphik *window, TurtleMarker *marker);

    // Before the module's turtle moves from the canvas's pen to `to`, drawing or not.
    void showMove(const Canvas &canvas, QPoint to, bool drawing);
    // Before the module's turtle turns from `heading` by `angle` degrees.
    void showTurn(double heading, double angle);
    // While set, turns are not shown: Python's circle turns at once between its sides.
    void setTurnsShown(bool shown) { m_turnsShown = shown; }

    bool isShowing() const { return m_showing; }
    // Runs `action` now, or once the move being shown is done.
    void runBetweenMoves(std::function<void()> action);

private:
    bool mayShow(const Canvas *canvas) const;
    bool pause();
    void finish();
    void runWaitingActions();

    int m_speed = 0;
    bool m_allowed = true;
    bool m_turnsShown = true;
    bool m_showing = false;
    QPointer<Tturtlegraphik> m_window;
    QPointer<TurtleMarker> m_marker;
    QPointer<MoveTrail> m_trail;
    QPointer<QEventLoop> m_waiting;
    QMetaObject::Connection m_closed;
    std::vector<std::function<void()>> m_waitingActions;
};

// The module turtle's calls (src/uturtle.cpp) show their moves and turns through these; each
// does nothing without a turtle::Program or at speed 0.
void showMove(const Canvas &canvas, QPoint to, bool drawing);
void showTurn(double heading, double angle);
// setheading's turn: the shorter way round, as Python's.
void showHeading(double heading, double to);
// Python's circle turns at once between its sides, while one of these lives.
class TurnsAtOnce
{
public:
    TurnsAtOnce();
    ~TurnsAtOnce();
    TurnsAtOnce(const TurnsAtOnce &) = delete;
    TurnsAtOnce &operator=(const TurnsAtOnce &) = delete;
};
// onkey's, onclick's and ontimer's actions: run now, or after the move being shown.
void runBetweenMoves(std::function<void()> action);

} // namespace turtle
