// Python's speed: its scale, the turns and moves shown step by step on the turtle and an
// overlay, and the drawing they leave, which is the one drawn at speed 0 byte for byte.
// Nothing waits at speed 0, with the teacher's TURTLE_MOVE_DELAY, or without a display.
// Each test makes its own Program, the program's one application object.
#include "animation.h"
#include "capturedstderr.h"
#include "testsupport.h"
#include "turtlemarker.h"

#include <turtle/program.h>
#include <turtle/turtle.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <functional>
#include <limits>

using namespace std::chrono_literals;

namespace {

int argCount = 1;
char programName[] = "tst_speed";
char *arguments[] = {programName, nullptr};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QColor turtleFill(0x43, 0xa0, 0x47);

// Whether the turtle covers `at` on the window as it is shown.
bool turtleAt(Tturtlegraphik *window, QPoint at)
{
    return window->grab(QRect(at, QSize(1, 1))).toImage().pixelColor(0, 0) == turtleFill;
}

QColor shownAt(Tturtlegraphik *window, QPoint at)
{
    return window->grab(QRect(at, QSize(1, 1))).toImage().pixelColor(0, 0);
}

QColor drawnAt(Tturtlegraphik *window, QPoint at)
{
    const QImage &image = window->canvas().image();
    return image.isNull() ? QColor(Qt::white) : image.pixelColor(at);
}

// Something of every kind a learner draws with: turns and moves of the module's turtle both
// ways, slanted thin and wide lines, moves with the pen up, a circle and an arc, a fill, dots,
// Python's goto and home, and lft and forwd themselves.
void drawing()
{
    turtle::pencolor("dark green");
    turtle::forward(70);
    turtle::left(100);
    turtle::forward(55);
    turtle::right(35);
    turtle::back(20);
    turtle::pensize(4);
    turtle::pencolor(200, 30, 30);
    turtle::setheading(200);
    turtle::forward(60);
    turtle::penup();
    turtle::setposition(330, 90);
    turtle::pendown();
    turtle::circle(25);
    turtle::circle(-30, 120);
    turtle::pensize(1);
    turtle::fillcolor("gold");
    turtle::begin_fill();
    for (int side = 0; side < 3; ++side) {
        forwd(45);
        lft(120);
    }
    turtle::end_fill();
    turtle::dot(11);
    turtle::penup();
    turtle::back(33);
    turtle::pendown();
    turtle::setposition(101, 207);
    turtle::dot();
    turtle::home();
    lft(-17);
    forwd(77);
}

// The same drawing by a turtle::Turtle, with the calls it has.
void drawingBy(turtle::Turtle &t)
{
    t.pencolor("dark green");
    t.forward(70);
    t.left(100);
    t.forward(55);
    t.right(35);
    t.back(20);
    t.pensize(4);
    t.pencolor(200, 30, 30);
    t.setheading(200);
    t.forward(60);
    t.penup();
    t.setposition(330, 90);
    t.pendown();
    t.circle(25);
    t.circle(-30, 120);
    t.pensize(1);
    t.fillcolor("gold");
    t.begin_fill();
    for (int side = 0; side < 3; ++side) {
        t.forward(45);
        t.left(120);
    }
    t.end_fill();
    t.dot(11);
    t.penup();
    t.back(33);
    t.pendown();
    t.setposition(101, 207);
    t.dot();
    t.home();
    t.right(17);
    t.forward(77);
}

// Counts the moves of a widget on screen.
class MoveCounter : public QObject
{
public:
    explicit MoveCounter(QWidget *widget) { widget->installEventFilter(this); }
    int moves = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        moves += event->type() == QEvent::Move;
        return false;
    }
};

// Whether `act` waited, handling the events that came meanwhile.
bool waitedWhile(const std::function<void()> &act)
{
    bool handled = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&handled] { handled = true; });
    timer.start(0);
    act();
    return handled;
}

// The turtle shown for the turtle made last on `window`.
turtle::TurtleMarker *newestMarker(Tturtlegraphik *window)
{
    const QList<turtle::TurtleMarker *> markers =
        window->findChildren<turtle::TurtleMarker *>(Qt::FindDirectChildrenOnly);
    return markers.isEmpty() ? nullptr : markers.last();
}

// Calls `look` every few milliseconds while `act` runs, and once more after it.
void watchWhile(const std::function<void()> &act, const std::function<void()> &look)
{
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, look);
    timer.start(4);
    act();
    timer.stop();
}

} // namespace

class SpeedTest : public QObject
{
    Q_OBJECT

private slots:
    void pythonsScale_data();
    void pythonsScale();
    void speedIsKeptByTheProgram();
    void speedWithoutAProgramIsASlip();
    void stepsAsPythonCountsThem();
    void theDrawingIsThatOfSpeedZero_data();
    void theDrawingIsThatOfSpeedZero();
    void aTurtlesDrawingIsThatOfSpeedZero_data();
    void aTurtlesDrawingIsThatOfSpeedZero();
    void eachTurtleMovesAtItsOwnSpeed_data();
    void eachTurtleMovesAtItsOwnSpeed();
    void aTurtlesSpeedIsItsOwn();
    void aMoveIsShownGrowing();
    void aTurtlesMoveIsShownGrowing();
    void aTurnIsShownTurning();
    void slowSpeedsTakeTheirTime();
    void nothingWaitsAtSpeedZero();
    void nothingWaitsWithTheTeachersMoveDelay();
    void nothingWaitsWithoutADisplay();
    void closingTheWindowEndsTheShow();
    void keysPressedWhileMovingRunAfterTheMove();
};

void SpeedTest::pythonsScale_data()
{
    QTest::addColumn<double>("given");
    QTest::addColumn<int>("speed");
    const double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("0: none") << 0.0 << 0;
    QTest::newRow("0.4") << 0.4 << 0;
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("0.6") << 0.6 << 1;
    QTest::newRow("1: slowest") << 1.0 << 1;
    QTest::newRow("1.5 rounds to even") << 1.5 << 2;
    QTest::newRow("2.5 rounds to even") << 2.5 << 2;
    QTest::newRow("3: slow") << 3.0 << 3;
    QTest::newRow("6: normal") << 6.0 << 6;
    QTest::newRow("10: fast") << 10.0 << 10;
    QTest::newRow("10.4") << 10.4 << 10;
    QTest::newRow("10.5") << 10.5 << 0;
    QTest::newRow("11") << 11.0 << 0;
    QTest::newRow("1000") << 1000.0 << 0;
    QTest::newRow("-1") << -1.0 << 0;
    QTest::newRow("infinity") << infinity << 0;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void SpeedTest::pythonsScale()
{
    QFETCH(double, given);
    QFETCH(int, speed);
    QCOMPARE(turtle::pythonSpeed(given), speed);
    turtle::Program program(argCount, arguments);
    turtle::speed(5);
    turtle::speed(given);
    QCOMPARE(turtle::speed(), speed);
    turtle_init();
    turtle::Turtle other;
    other.speed(5);
    other.speed(given);
    QCOMPARE(other.speed(), speed);
}

void SpeedTest::speedIsKeptByTheProgram()
{
    {
        turtle::Program program(argCount, arguments);
        // Unset: none, as before there was speed.
        QCOMPARE(turtle::speed(), 0);
        turtle::speed(4);
        turtle_init();
        QCOMPARE(turtle::speed(), 4);
        turtle_init();
        QCOMPARE(turtle::speed(), 4);
    }
    turtle::Program program(argCount, arguments);
    QCOMPARE(turtle::speed(), 0);
}

void SpeedTest::speedWithoutAProgramIsASlip()
{
    CapturedStderr errors;
    turtle::speed(3);
    QCOMPARE(turtle::speed(), 0);
    QCOMPARE(errors.text(), QStringLiteral("turtle::speed: there is no turtle::Program; make one "
                                           "first, as in: turtle::Program program(argc, argv);\n"));
}

void SpeedTest::stepsAsPythonCountsThem()
{
    // Python: 1 + int(distance / (3 * 1.1**speed * speed)) hops, 1 + int(angle / (3 * speed))
    // steps of a turn.
    QCOMPARE(turtle::moveHops(1, 100), 31);
    QCOMPARE(turtle::moveHops(3, 100), 9);
    QCOMPARE(turtle::moveHops(6, 100), 4);
    QCOMPARE(turtle::moveHops(10, 100), 2);
    QCOMPARE(turtle::moveHops(10, 10), 1);
    QCOMPARE(turtle::moveHops(1, 0), 1);
    QCOMPARE(turtle::turnSteps(1, 90), 31);
    QCOMPARE(turtle::turnSteps(1, -90), 31);
    QCOMPARE(turtle::turnSteps(10, 90), 4);
    QCOMPARE(turtle::turnSteps(6, 15), 1);
    // However far: five seconds at most.
    QCOMPARE(turtle::moveHops(1, 1e12), 500);
    QCOMPARE(turtle::moveHops(1, std::numeric_limits<double>::infinity()), 500);
    QCOMPARE(turtle::turnSteps(1, 1e9), 500);
}

void SpeedTest::theDrawingIsThatOfSpeedZero_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("turtleVisible");
    QTest::newRow("1") << 1 << true;
    QTest::newRow("3, the turtle hidden") << 3 << false;
    QTest::newRow("10") << 10 << true;
}

// The important one: the picture of a drawing shown step by step is the file saved at speed 0.
void SpeedTest::theDrawingIsThatOfSpeedZero()
{
    QFETCH(int, speed);
    QFETCH(bool, turtleVisible);
    QTemporaryDir folder;
    const QString atOnce = folder.filePath(QStringLiteral("at-once.png"));
    const QString shown = folder.filePath(QStringLiteral("shown.png"));
    const QString atOnceWhole = folder.filePath(QStringLiteral("at-once-whole.png"));
    const QString shownWhole = folder.filePath(QStringLiteral("shown-whole.png"));
    QImage atOnceImage;
    {
        turtle::Program program(argCount, arguments);
        turtle_init();
        QVERIFY(QTest::qWaitForWindowExposed(turtlegraphik));
        drawing();
        QVERIFY(program.save(atOnce.toStdString()));
        QVERIFY(program.saveWhole(atOnceWhole.toStdString()));
        atOnceImage = turtlegraphik->canvas().image();
    }
    turtle::Program program(argCount, arguments);
    program.setTurtleVisible(turtleVisible);
    turtle::speed(speed);
    turtle_init();
    QVERIFY(QTest::qWaitForWindowExposed(turtlegraphik));
    QElapsedTimer clock;
    clock.start();
    drawing();
    // It was shown: the slowest speed takes seconds for it.
    QVERIFY2(clock.elapsed() >= (speed == 1 ? 2000 : 200),
             qPrintable(QString::number(clock.elapsed())));
    QVERIFY(program.save(shown.toStdString()));
    QVERIFY(program.saveWhole(shownWhole.toStdString()));
    QCOMPARE(turtlegraphik->canvas().image(), atOnceImage);
    QVERIFY(!fileBytes(atOnce).isEmpty());
    QVERIFY2(fileBytes(shown) == fileBytes(atOnce), "the picture differs from speed 0's");
    QVERIFY2(fileBytes(shownWhole) == fileBytes(atOnceWhole),
             "the whole picture differs from speed 0's");
}

void SpeedTest::aTurtlesDrawingIsThatOfSpeedZero_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("turtleVisible");
    QTest::newRow("2") << 2 << true;
    QTest::newRow("3, the turtles hidden") << 3 << false;
    QTest::newRow("10") << 10 << true;
}

// As the module's turtle's: what a turtle::Turtle draws at a speed is the file saved at 0.
void SpeedTest::aTurtlesDrawingIsThatOfSpeedZero()
{
    QFETCH(int, speed);
    QFETCH(bool, turtleVisible);
    QTemporaryDir folder;
    const QString atOnce = folder.filePath(QStringLiteral("at-once.png"));
    const QString shown = folder.filePath(QStringLiteral("shown.png"));
    QImage atOnceImage;
    {
        turtle::Program program(argCount, arguments);
        turtle_init();
        QVERIFY(QTest::qWaitForWindowExposed(turtlegraphik));
        turtle::Turtle t;
        drawingBy(t);
        QVERIFY(program.save(atOnce.toStdString()));
        atOnceImage = turtlegraphik->canvas().image();
    }
    turtle::Program program(argCount, arguments);
    program.setTurtleVisible(turtleVisible);
    turtle_init();
    QVERIFY(QTest::qWaitForWindowExposed(turtlegraphik));
    turtle::Turtle t;
    t.speed(speed);
    QElapsedTimer clock;
    clock.start();
    drawingBy(t);
    QVERIFY2(clock.elapsed() >= (speed == 2 ? 1000 : 200),
             qPrintable(QString::number(clock.elapsed())));
    // The module's turtle keeps its own speed.
    QCOMPARE(turtle::speed(), 0);
    QVERIFY(program.save(shown.toStdString()));
    QVERIFY(!atOnceImage.isNull());
    QCOMPARE(turtlegraphik->canvas().image(), atOnceImage);
    QVERIFY2(fileBytes(shown) == fileBytes(atOnce), "the picture differs from speed 0's");
}

void SpeedTest::eachTurtleMovesAtItsOwnSpeed_data()
{
    QTest::addColumn<int>("moduleSpeed");
    QTest::addColumn<int>("firstSpeed");
    QTest::addColumn<int>("secondSpeed");
    QTest::newRow("the module's at 0, the others at 1 and 10") << 0 << 1 << 10;
    QTest::newRow("the module's at 1, the others at 0") << 1 << 0 << 0;
    QTest::newRow("the module's at 10, the others at 0 and 2") << 10 << 0 << 2;
}

// Each turtle is seen to hop along a move as its own speed counts the hops, and not at all at
// speed 0, whatever the others' speeds.
void SpeedTest::eachTurtleMovesAtItsOwnSpeed()
{
    QFETCH(int, moduleSpeed);
    QFETCH(int, firstSpeed);
    QFETCH(int, secondSpeed);
    turtle::Program program(argCount, arguments);
    turtle::speed(moduleSpeed);
    turtle_init();
    QVERIFY(QTest::qWaitForWindowExposed(turtlegraphik));
    Tturtlegraphik *window = turtlegraphik;
    MoveCounter moduleMoves(newestMarker(window));
    turtle::Turtle first;
    MoveCounter firstMoves(newestMarker(window));
    turtle::Turtle second;
    MoveCounter secondMoves(newestMarker(window));
    first.speed(firstSpeed);
    second.speed(secondSpeed);
    first.setheading(90);
    second.setheading(270);
    QCoreApplication::processEvents();
    const struct
    {
        std::function<void()> turn;
        std::function<void()> move;
        int speed;
        MoveCounter &counter;
    } turtles[] = {
        {[] { turtle::left(90); }, [] { turtle::forward(100); }, moduleSpeed, moduleMoves},
        {[&] { first.right(90); }, [&] { first.forward(100); }, firstSpeed, firstMoves},
        {[&] { second.left(90); }, [&] { second.forward(100); }, secondSpeed, secondMoves}};
    for (const auto &moving : turtles) {
        // A turn shown in steps waits between them, handling events.
        QCOMPARE(waitedWhile(moving.turn), moving.speed != 0);
        for (const auto &turtle : turtles)
            turtle.counter.moves = 0;
        moving.move();
        for (const auto &turtle : turtles)
            QCOMPARE(turtle.counter.moves, &turtle == &moving && moving.speed != 0
                                               ? turtle::moveHops(moving.speed, 100)
                                               : 0);
        QCoreApplication::processEvents();
    }
    QCOMPARE(turtle::speed(), moduleSpeed);
    QCOMPARE(first.speed(), firstSpeed);
    QCOMPARE(second.speed(), secondSpeed);
}

// A turtle's speed is its own: a copy takes it, reset and undo put it back, and the module's
// turtle keeps its own.
void SpeedTest::aTurtlesSpeedIsItsOwn()
{
    turtle::Program program(argCount, arguments);
    turtle::Turtle early;
    CapturedStderr errors;
    early.speed(4);
    QCOMPARE(errors.text(), QStringLiteral("turtle::Turtle::speed: there is no turtle window "
                                           "yet; call turtle_init() first\n"));
    turtle_init();
    QCOMPARE(early.speed(), 0);
    turtle::Turtle t;
    QCOMPARE(t.speed(), 0);
    t.speed(7);
    turtle::speed(2);
    const turtle::Turtle copy = t;
    turtle::Turtle assigned;
    assigned = t;
    QCOMPARE(copy.speed(), 7);
    QCOMPARE(assigned.speed(), 7);
    t.speed(9);
    QCOMPARE(copy.speed(), 7);
    t.undo();
    QCOMPARE(t.speed(), 7);
    t.reset();
    QCOMPARE(t.speed(), 0);
    QCOMPARE(copy.speed(), 7);
    QCOMPARE(turtle::speed(), 2);
}

// Halfway through a move the line has grown on screen, behind the turtle, and is not yet in
// the drawing; at its end it is the drawing's.
void SpeedTest::aMoveIsShownGrowing()
{
    turtle::Program program(argCount, arguments);
    turtle::speed(1);
    turtle_init();
    QVERIFY(QTest::qWaitForWindowExposed(turtlegraphik));
    Tturtlegraphik *window = turtlegraphik;
    const QPoint near(242, 150), far(422, 150);
    bool grownHalfway = false, turtleHalfway = false, drawnBeforeTheEnd = false;
    watchWhile([] { turtle::forward(200); },
               [&] {
                   const bool shownNear = shownAt(window, near) == QColor(Qt::black);
                   const bool shownFar = shownAt(window, far) == QColor(Qt::black);
                   if (shownNear && !shownFar)
                       grownHalfway = true;
                   if (turtleAt(window, QPoint(332, 150)))
                       turtleHalfway = true;
                   if (drawnAt(window, near) == QColor(Qt::black))
                       drawnBeforeTheEnd = true;
               });
    QVERIFY2(grownHalfway, "the line was never seen half grown");
    QVERIFY2(turtleHalfway, "the turtle was never seen halfway");
    QVERIFY2(!drawnBeforeTheEnd, "the line was in the drawing before the move ended");
    QCOMPARE(drawnAt(window, near), QColor(Qt::black));
    QCOMPARE(drawnAt(window, far), QColor(Qt::black));
    QVERIFY(turtleAt(window, QPoint(437, 150)));
    // The overlay has gone: what is shown is the drawing, around the turtle.
    QCOMPARE(shownAt(window, QPoint(300, 150)), QColor(Qt::black));
    QCOMPARE(shownAt(window, QPoint(300, 152)), QColor(Qt::white));
}

// The same for a turtle::Turtle, its line in its own colour, the module's turtle standing by.
void SpeedTest::aTurtlesMoveIsShownGrowing()
{
    turtle::Program program(argCount, arguments);
    turtle_init();
    QVERIFY(QTest::qWaitForWindowExposed(turtlegraphik));
    Tturtlegraphik *window = turtlegraphik;
    turtle::Turtle t;
    t.speed(1);
    t.pencolor("red");
    t.setheading(270);
    QCoreApplication::processEvents();
    const QPoint near(232, 170), far(232, 290);
    bool grownHalfway = false, turtleHalfway = false, drawnBeforeTheEnd = false;
    watchWhile([&] { t.forward(150); },
               [&] {
                   const bool shownNear = shownAt(window, near) == QColor(Qt::red);
                   const bool shownFar = shownAt(window, far) == QColor(Qt::red);
                   const bool halfway = turtleAt(window, QPoint(232, 225));
                   // The turtle is outlined in red too: the line, well behind it.
                   if (halfway && shownNear && !shownFar)
                       grownHalfway = true;
                   if (halfway)
                       turtleHalfway = true;
                   if (drawnAt(window, near) == QColor(Qt::red))
                       drawnBeforeTheEnd = true;
               });
    QVERIFY2(grownHalfway, "the line was never seen half grown");
    QVERIFY2(turtleHalfway, "the turtle was never seen halfway");
    QVERIFY2(!drawnBeforeTheEnd, "the line was in the drawing before the move ended");
    QCOMPARE(drawnAt(window, near), QColor(Qt::red));
    QCOMPARE(drawnAt(window, far), QColor(Qt::red));
    QCoreApplication::processEvents();
    QVERIFY(turtleAt(window, QPoint(232, 305)));
    // The overlay has gone: what is shown is the drawing, beside the line.
    QCOMPARE(shownAt(window, QPoint(232, 250)), QColor(Qt::red));
    QCOMPARE(shownAt(window, QPoint(234, 250)), QColor(Qt::white));
    // The module's turtle stayed at home, where it was.
    QCOMPARE(window->canvas().penPos(), QPoint(232, 150));
}

// A half turn passes facing up, and ends facing back.
void SpeedTest::aTurnIsShownTurning()
{
    turtle::Program program(argCount, arguments);
    turtle::speed(2);
    turtle_init();
    QVERIFY(QTest::qWaitForWindowExposed(turtlegraphik));
    Tturtlegraphik *window = turtlegraphik;
    // Above the pen lies the turtle only while it faces about up.
    const QPoint above(232, 145);
    QVERIFY(!turtleAt(window, above));
    bool facedUp = false;
    watchWhile([] { turtle::left(180); }, [&] { facedUp = facedUp || turtleAt(window, above); });
    QVERIFY2(facedUp, "the turtle was never seen facing up on its way round");
    QCoreApplication::processEvents();
    QVERIFY(!turtleAt(window, above));
    QVERIFY(turtleAt(window, QPoint(232 - 6, 150)));
    QVERIFY(!turtleAt(window, QPoint(232 + 6, 150)));
    // Nothing was drawn.
    QVERIFY(window->canvas().image().isNull() ||
            pixelsOf(window->canvas().image(), Qt::black).isEmpty());
}

void SpeedTest::slowSpeedsTakeTheirTime()
{
    turtle::Program program(argCount, arguments);
    turtle::speed(1);
    turtle_init();
    QVERIFY(QTest::qWaitForWindowExposed(turtlegraphik));
    QElapsedTimer clock;
    clock.start();
    turtle::forward(100); // 31 hops of 10 ms
    QVERIFY2(clock.elapsed() >= 300, qPrintable(QString::number(clock.elapsed())));
    clock.restart();
    lft(90); // 31 steps
    QVERIFY2(clock.elapsed() >= 300, qPrintable(QString::number(clock.elapsed())));
    // At the fastest speed, a short step is one hop and a turn of 15 degrees a step.
    turtle::speed(10);
    clock.restart();
    for (int move = 0; move < 10; ++move) {
        turtle::forward(10);
        turtle::left(15);
    }
    QVERIFY2(clock.elapsed() >= 200, qPrintable(QString::number(clock.elapsed())));
}

namespace {

// The square of 300 takes 5 s at speed 1 when shown. Not shown, it never waits: the events
// that a wait would handle stay unhandled.
void drawSquareWithoutWaiting()
{
    bool handled = false;
    QTimer::singleShot(0, [&handled] { handled = true; });
    QElapsedTimer clock;
    clock.start();
    for (int side = 0; side < 4; ++side) {
        turtle::forward(300);
        turtle::left(90);
    }
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(!handled, "the turtle waited, handling events");
    QCoreApplication::processEvents();
}

} // namespace

void SpeedTest::nothingWaitsAtSpeedZero()
{
    turtle::Program program(argCount, arguments);
    turtle_init();
    QVERIFY(QTest::qWaitForWindowExposed(turtlegraphik));
    turtle::speed(1);
    turtle::speed(0);
    drawSquareWithoutWaiting();
}

void SpeedTest::nothingWaitsWithTheTeachersMoveDelay()
{
    qputenv("TURTLE_MOVE_DELAY", "0");
    turtle::Program program(argCount, arguments);
    qunsetenv("TURTLE_MOVE_DELAY");
    turtle::speed(1);
    turtle_init();
    QVERIFY(QTest::qWaitForWindowExposed(turtlegraphik));
    drawSquareWithoutWaiting();
    // The learner's speed is kept all the same, as Python reports it.
    QCOMPARE(turtle::speed(), 1);
}

void SpeedTest::nothingWaitsWithoutADisplay()
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(LEARNER_WITHOUT_DISPLAY), {QStringLiteral("speed")});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QRegularExpressionMatch took =
        QRegularExpression(QStringLiteral("^speed 1 took (\\d+) ms\n$")).match(out);
    QVERIFY2(took.hasMatch(), qPrintable(out));
    QVERIFY2(took.captured(1).toInt() < 1000, qPrintable(out));
}

void SpeedTest::closingTheWindowEndsTheShow()
{
    turtle::Program program(argCount, arguments);
    turtle::speed(1);
    turtle_init();
    QVERIFY(QTest::qWaitForWindowExposed(turtlegraphik));
    QTimer::singleShot(100ms, [] { turtlegraphik->close(); });
    QElapsedTimer clock;
    clock.start();
    for (int side = 0; side < 20; ++side) {
        turtle::forward(300);
        turtle::left(90);
    }
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(turtlegraphik->canvas().penPos(), QPoint(232, 150));
}

// A key pressed while the turtle is shown moving: its action comes after the move, never in
// the middle of it.
void SpeedTest::keysPressedWhileMovingRunAfterTheMove()
{
    turtle::Program program(argCount, arguments);
    turtle::speed(1);
    turtle_init();
    QVERIFY(QTest::qWaitForWindowExposed(turtlegraphik));
    Tturtlegraphik *window = turtlegraphik;
    QList<QPoint> pressedAt;
    turtle::onkey(
        [&] {
            pressedAt << window->canvas().penPos();
            turtle::forward(50);
        },
        "Up");
    int clicks = 0;
    turtle::onclick([&](int, int) { ++clicks; });
    bool timerRan = false;
    turtle::ontimer([&] { timerRan = true; }, 0);
    QTimer::singleShot(60ms, [&] {
        QTest::keyClick(window, Qt::Key_Up);
        QTest::keyClick(window, Qt::Key_Up);
        QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, QPoint(20, 20));
    });
    turtle::forward(100);
    QVERIFY2(pressedAt.isEmpty(), "a key's action ran in the middle of a move");
    QVERIFY2(!timerRan, "a timer's action ran in the middle of a move");
    QCOMPARE(clicks, 0);
    QTRY_COMPARE_WITH_TIMEOUT(pressedAt.size(), 2, 10000);
    QCOMPARE(pressedAt, (QList<QPoint>{{332, 150}, {382, 150}}));
    QTRY_COMPARE_WITH_TIMEOUT(window->canvas().penPos(), QPoint(432, 150), 10000);
    QVERIFY(timerRan);
    QCOMPARE(clicks, 1);
    // One line, as the three moves draw it at speed 0.
    QCOMPARE(pixelsOf(window->canvas().image(), Qt::black), horizontalRun(150, 232, 431));
}

QTEST_APPLESS_MAIN(SpeedTest)
#include "tst_speed.moc"
