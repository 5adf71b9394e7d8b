#pragma once

#include <QColor>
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

// A turtle as it is seen turning and moving: the window it draws in, the arrow that shows it
// there, and its speed.
struct AnimatedTurtle
{
    Tturtlegraphik *window = nullptr;
    TurtleMarker *marker = nullptr;
    int speed = 0;
};

// A move as it is seen: from the pen to `to`, facing `heading`, and the line it draws while
// `drawing`, in the pen's colour and width.
struct ShownMove
{
    QPoint from;
    QPoint to;
    double heading = 0;
    bool drawing = false;
    QColor colour;
    int width = 1;
};

// Shows a learner's turtles turning and moving in steps at their speeds: the module's turtle at
// the speed turtle::speed() sets, on the current turtle window of a learner's turtle::Program,
// and each turtle::Turtle at its own on its own window. The turtle's marker turns and moves in
// small steps, the line growing behind it on an overlay above the drawing. The drawing itself
// is untouched until the move is done: then the turtle draws its one line as it always does,
// so the picture is the one drawn at speed 0, pixel for pixel. One move is shown at a time.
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

    // The module's turtle is on this window from now on, shown by `marker`.
    void watch(Tturtlegraphik *window, TurtleMarker *marker);

    // Before the module's turtle moves from the canvas's pen to `to`, drawing or not.
    void showMove(const Canvas &canvas, QPoint to, bool drawing);
    // Before the module's turtle turns from `heading` by `angle` degrees.
    void showTurn(double heading, double angle);

    // Before `turtle` moves as `move` says.
    void showMove(const AnimatedTurtle &turtle, const ShownMove &move);
    // Before `turtle`, its pen at `pen`, turns from `heading` by `angle` degrees.
    void showTurn(const AnimatedTurtle &turtle, QPoint pen, double heading, double angle);
    // While set, turns are not shown: Python's circle turns at once between its sides.
    void setTurnsShown(bool shown) { m_turnsShown = shown; }

    bool isShowing() const { return m_showing; }
    // Runs `action` now, or once the move being shown is done.
    void runBetweenMoves(std::function<void()> action);

private:
    AnimatedTurtle moduleTurtle() const;
    bool mayShow(const AnimatedTurtle &turtle) const;
    MoveTrail *trailOn(Tturtlegraphik *window);
    void start(Tturtlegraphik *window);
    bool pause();
    void finish();
    void runWaitingActions();

    int m_speed = 0;
    bool m_allowed = true;
    bool m_turnsShown = true;
    bool m_showing = false;
    // The module's turtle.
    QPointer<Tturtlegraphik> m_window;
    QPointer<TurtleMarker> m_marker;
    // One for each window a line was shown growing on.
    std::vector<QPointer<MoveTrail>> m_trails;
    // The window of the move or turn being shown.
    QPointer<Tturtlegraphik> m_shownOn;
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
// The same for a turtle::Turtle, at its own speed on its own window.
void showMove(const AnimatedTurtle &turtle, const ShownMove &move);
void showTurn(const AnimatedTurtle &turtle, QPoint pen, double heading, double angle);
void showHeading(const AnimatedTurtle &turtle, QPoint pen, double heading, double to);
// Python's circle turns at once between its sides, while one of these lives: the module's
// and a turtle::Turtle's alike.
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
