#include "animation.h"

#include "canvas.h"
#include "slips.h"
#include "turtlegraphik.h"
#include "turtlemarker.h"

#include <QEventLoop>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace turtle {

// The part of a line drawn so far while its move is shown: on a widget of its own over the
// drawing, beneath the turtle, never in the drawing. The move's end draws the line itself.
// Transparent and empty between moves; each step repaints only around the line.
class MoveTrail : public QWidget
{
public:
    explicit MoveTrail(QWidget *window) : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void reach(QPoint from, QPointF to, const QColor &colour, int width)
    {
        const QRect before = m_shown;
        m_from = from;
        m_to = to;
        m_colour = colour;
        m_width = std::max(width, 1);
        const int margin = m_width / 2 + 2;
        m_shown = QRectF(QPointF(from), to)
                      .normalized()
                      .toAlignedRect()
                      .adjusted(-margin, -margin, margin, margin);
        update(before | m_shown);
    }

    void clear()
    {
        update(m_shown);
        m_shown = QRect();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_shown.isNull())
            return;
        QPainter painter(this);
        // Through the pixels' centres, as the canvas draws, in the pen's colour and width.
        const QPointF centre(0.5, 0.5);
        painter.setPen(QPen(m_colour, m_width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(m_from) + centre, m_to + centre);
    }

private:
    QPoint m_from;
    QPointF m_to;
    QColor m_colour;
    int m_width = 1;
    QRect m_shown; // what the line covers; null while there is none
};

namespace {

Animation *alive = nullptr;

// However far a learner's turtle goes or turns, it is shown for at most this many steps: a
// turn of a million degrees or a step to the edge of the coordinate range ends in seconds.
constexpr double mostSteps = 500;

int steps(double count)
{
    if (!(count >= 0))
        return 1;
    return 1 + static_cast<int>(std::min(count, mostSteps - 1));
}

} // namespace

int pythonSpeed(double speed)
{
    // As Python's speed(): 0.5 < speed < 10.5 rounds, all else is 0; a NaN fails both.
    if (speed > 0.5 && speed < 10.5)
        return static_cast<int>(std::nearbyint(speed));
    return 0;
}

int turnSteps(int speed, double angle)
{
    if (speed <= 0)
        return 1;
    return steps(std::abs(angle) / (3.0 * speed));
}

int moveHops(int speed, double distance)
{
    if (speed <= 0)
        return 1;
    return steps(distance / (3.0 * std::pow(1.1, speed) * speed));
}

Animation::Animation(QObject *parent) : QObject(parent)
{
    alive = this;
}

Animation::~Animation()
{
    if (alive == this)
        alive = nullptr;
}

Animation *Animation::current()
{
    return alive;
}

void Animation::watch(Tturtlegraphik *window, TurtleMarker *marker)
{
    // Trails stay with their windows: the window before keeps its own, hidden, as it keeps its
    // drawing.
    m_window = window;
    m_marker = marker;
}

AnimatedTurtle Animation::moduleTurtle() const
{
    return {m_window, m_marker, m_speed};
}

bool Animation::mayShow(const AnimatedTurtle &turtle) const
{
    // A move made while another is shown (a button of the window pressed meanwhile, say) goes
    // at once, as the move delay does not wait twice either.
    if (turtle.speed <= 0 || !m_allowed || m_showing || !turtle.window || !turtle.marker)
        return false;
    return turtle.window->isVisible() && !turtle.window->isClosedForGood();
}

// The overlay a line grows on over `window`'s drawing, made the first time one grows there.
MoveTrail *Animation::trailOn(Tturtlegraphik *window)
{
    // Those gone with their windows.
    std::erase_if(m_trails, [](const QPointer<MoveTrail> &trail) { return !trail; });
    for (MoveTrail *trail : m_trails)
        if (trail->parentWidget() == window)
            return trail;
    auto *trail = new MoveTrail(window);
    trail->show();
    m_trails.emplace_back(trail);
    return trail;
}

void Animation::start(Tturtlegraphik *window)
{
    m_showing = true;
    m_shownOn = window;
    // A window closed while its turtle is shown moving: the rest goes at once.
    m_closed = connect(window, &Form::closedForGood, this, [this] {
        if (m_waiting)
            m_waiting->quit();
    });
}

// Shows one step; false when the window has been closed meanwhile.
bool Animation::pause()
{
    QEventLoop loop;
    m_waiting = &loop;
    QTimer::singleShot(stepDelayMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    return m_shownOn && !m_shownOn->isClosedForGood();
}

void Animation::showMove(const Canvas &canvas, QPoint to, bool drawing)
{
    if (!m_window || &canvas != &m_window->canvas())
        return;
    showMove(moduleTurtle(), {.from = canvas.penPos(),
                              .to = to,
                              .heading = richtung,
                              .drawing = drawing,
                              .colour = canvas.penColor(),
                              .width = canvas.penWidth()});
}

void Animation::showTurn(double heading, double angle)
{
    if (m_window)
        showTurn(moduleTurtle(), m_window->canvas().penPos(), heading, angle);
}

void Animation::showMove(const AnimatedTurtle &turtle, const ShownMove &move)
{
    // With the turtle hidden, a move that draws nothing shows nothing either.
    if (!mayShow(turtle) || move.from == move.to || (!move.drawing && turtle.marker->isHidden()))
        return;
    const QPointF way = QPointF(move.to - move.from);
    const int hops = moveHops(turtle.speed, std::hypot(way.x(), way.y()));
    const QPointer<TurtleMarker> marker = turtle.marker;
    start(turtle.window);
    QPointer<MoveTrail> trail;
    if (move.drawing) {
        trail = trailOn(turtle.window);
        // Beneath the turtle that draws it.
        trail->stackUnder(marker);
        trail->setGeometry(turtle.window->canvas().geometry());
    }
    // As Python's: the last hop reaches the end, which is then shown for a step too.
    for (int hop = 1; hop <= hops; ++hop) {
        const QPointF at = QPointF(move.from) + way * (double(hop) / hops);
        if (trail)
            trail->reach(move.from, at, move.colour, move.width);
        marker->showAt(at.toPoint(), move.heading);
        if (!pause() || !marker)
            break;
    }
    if (trail)
        trail->clear();
    finish();
}

void Animation::showTurn(const AnimatedTurtle &turtle, QPoint pen, double heading, double angle)
{
    if (!m_turnsShown || !mayShow(turtle) || turtle.marker->isHidden() || angle == 0 ||
        !std::isfinite(heading) || !std::isfinite(angle))
        return;
    const int count = turnSteps(turtle.speed, angle);
    const QPointer<TurtleMarker> marker = turtle.marker;
    start(turtle.window);
    for (int step = 1; step <= count; ++step) {
        marker->showAt(pen, heading + angle * step / count);
        if (!pause() || !marker)
            break;
    }
    // From here it faces its heading again, which the turn is about to set.
    if (marker)
        marker->follow();
    finish();
}

void Animation::finish()
{
    disconnect(m_closed);
    m_showing = false;
    if (!m_waitingActions.empty())
        QTimer::singleShot(0, this, &Animation::runWaitingActions);
}

void Animation::runBetweenMoves(std::function<void()> action)
{
    if (m_showing)
        m_waitingActions.push_back(std::move(action));
    else
        action();
}

void Animation::runWaitingActions()
{
    // Inside the next move's steps: its end comes back here.
    if (m_showing)
        return;
    // Those that come while these run, and their moves are shown, wait for their own turn.
    const std::vector<std::function<void()>> actions = std::exchange(m_waitingActions, {});
    for (const std::function<void()> &action : actions)
        action();
}

void showMove(const Canvas &canvas, QPoint to, bool drawing)
{
    if (Animation *animation = Animation::current())
        animation->showMove(canvas, to, drawing);
}

void showTurn(double heading, double angle)
{
    if (Animation *animation = Animation::current())
        animation->showTurn(heading, angle);
}

namespace {

// As Python's setheading: the turn of at most half a circle either way that gets there.
double shorterTurn(double heading, double to)
{
    return std::fmod(std::fmod(to - heading + 180.0, 360.0) + 360.0, 360.0) - 180.0;
}

} // namespace

void showHeading(double heading, double to)
{
    showTurn(heading, shorterTurn(heading, to));
}

void showMove(const AnimatedTurtle &turtle, const ShownMove &move)
{
    if (Animation *animation = Animation::current())
        animation->showMove(turtle, move);
}

void showTurn(const AnimatedTurtle &turtle, QPoint pen, double heading, double angle)
{
    if (Animation *animation = Animation::current())
        animation->showTurn(turtle, pen, heading, angle);
}

void showHeading(const AnimatedTurtle &turtle, QPoint pen, double heading, double to)
{
    showTurn(turtle, pen, heading, shorterTurn(heading, to));
}

TurnsAtOnce::TurnsAtOnce()
{
    if (Animation *animation = Animation::current())
        animation->setTurnsShown(false);
}

TurnsAtOnce::~TurnsAtOnce()
{
    if (Animation *animation = Animation::current())
        animation->setTurnsShown(true);
}

void runBetweenMoves(std::function<void()> action)
{
    if (Animation *animation = Animation::current())
        animation->runBetweenMoves(std::move(action));
    else
        action();
}

void speed(double value)
{
    if (Animation *animation = Animation::current())
        animation->setSpeed(pythonSpeed(value));
    else
        tellOnce(Slip::NoProgram, "turtle::speed: there is no turtle::Program; make one first, "
                                  "as in: turtle::Program program(argc, argv);");
}

int speed()
{
    if (Animation *animation = Animation::current())
        return animation->speed();
    tellOnce(Slip::NoProgram, "turtle::speed: there is no turtle::Program; make one first, "
                              "as in: turtle::Program program(argc, argv);");
    return 0;
}

} // namespace turtle
