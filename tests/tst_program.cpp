// A learner's turtle::Program from the inside: what its windows look like, how run() ends,
// the wait after each move, the turtle shown over the drawing, the learner's slips told, and
// the program's own name.
// Each test makes its own Program, the program's one application object.
#include "capturedstderr.h"
#include "identity.h"
#include "testsupport.h"
#include "turtlemarker.h"

#include <turtle/program.h>
#include <turtle/turtle.h>

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <thread>

using namespace std::chrono_literals;

namespace {

// A wait that never ends would show only as the test's timeout: after `limit` this says
// which wait it was and ends the test program, unless it has been dismissed by then.
class Watchdog
{
public:
    Watchdog(const char *test, std::chrono::seconds limit)
    {
        std::thread([state = m_state, test, limit] {
            std::this_thread::sleep_for(limit);
            if (state->dismissed)
                return;
            std::fprintf(stderr, "%s: after %lld s, still waiting for %s\n", test,
                         static_cast<long long>(limit.count()), state->waitingFor.load());
            std::_Exit(1);
        }).detach();
    }
    ~Watchdog() { m_state->dismissed = true; }
    void waitingFor(const char *what) { m_state->waitingFor = what; }

private:
    struct State
    {
        std::atomic<bool> dismissed = false;
        std::atomic<const char *> waitingFor = "";
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

int argCount = 1;
char programName[] = "tst_program";
char *arguments[] = {programName, nullptr};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void star()
{
    for (int i = 0; i < 5; ++i) {
        forwd(200);
        lft(144);
    }
}

const QColor turtleFill(0x43, 0xa0, 0x47);

// Whether the turtle is drawn at `at` on the window as it is shown.
// The window as the screen shows it: once the events posted so far have been handled, as the
// turtle follows the pen then.
QImage shown(Tturtlegraphik *window)
{
    QCoreApplication::processEvents();
    return window->grab().toImage();
}

bool turtleAt(Tturtlegraphik *window, QPoint at)
{
    return shown(window).pixelColor(at) == turtleFill;
}

bool turtleAnywhere(const QImage &image)
{
    return !pixelsOf(image, turtleFill).isEmpty();
}

// `distance` pixels from `pen` along `heading`, to the nearest pixel.
QPoint along(QPoint pen, double heading, double distance)
{
    const double radians = heading * std::numbers::pi / 180;
    return pen + QPoint(int(std::lround(distance * std::cos(radians))),
                        -int(std::lround(distance * std::sin(radians))));
}

QPoint penOf(const turtle::Turtle &turtle)
{
    return QPoint(int(turtle.xcor()), int(turtle.ycor()));
}

// Whether a turtle is shown at `turtle`'s pen facing its heading: filled at the pen and just
// ahead of it, not in the notch behind it.
bool shownAt(Tturtlegraphik *window, const turtle::Turtle &turtle)
{
    const QImage image = shown(window);
    const QPoint pen = penOf(turtle);
    // Turned, the fill's pixels may be a shade off.
    const auto filled = [&](QPoint at) {
        const QColor seen = image.pixelColor(at);
        return std::abs(seen.red() - turtleFill.red()) <= 2 &&
               std::abs(seen.green() - turtleFill.green()) <= 2 &&
               std::abs(seen.blue() - turtleFill.blue()) <= 2;
    };
    return filled(pen) && filled(along(pen, turtle.heading(), 3)) &&
           !filled(along(pen, turtle.heading(), -5));
}

// Pixels around `pen` on screen that are mostly `colour`'s red, green or blue: an outline.
int outlinePixels(const QImage &image, QPoint pen, Qt::GlobalColor colour)
{
    const QColor wanted(colour);
    int count = 0;
    for (int y = pen.y() - 12; y <= pen.y() + 12; ++y)
        for (int x = pen.x() - 12; x <= pen.x() + 12; ++x) {
            const QColor seen = image.pixelColor(x, y);
            const auto near = [](int a, int b) { return std::abs(a - b) < 60; };
            count += near(seen.red(), wanted.red()) && near(seen.green(), wanted.green()) &&
                     near(seen.blue(), wanted.blue());
        }
    return count;
}

// A turtle away from the module's, which stays at home, with the pen up: nothing but the
// turtles themselves is shown where it goes.
void sendOff(turtle::Turtle &turtle, double x, double y, double heading)
{
    turtle.penup();
    turtle.setposition(x, y);
    turtle.setheading(heading);
}

// What a race of two turtles saves, with the turtles shown or hidden.
QByteArray racePicture(const QString &path, bool turtlesShown)
{
    turtle::Program program(argCount, arguments);
    program.setTurtleVisible(turtlesShown);
    turtle_init();
    if (!QTest::qWaitForWindowExposed(turtlegraphik))
        return {};
    turtle::Turtle red, blue;
    red.pencolor("red");
    blue.pencolor("blue");
    blue.left(90);
    for (int round = 0; round < 4; ++round) {
        red.forward(30);
        blue.forward(20);
        red.left(30);
        shown(turtlegraphik);
    }
    forwd(40);
    shown(turtlegraphik);
    return program.save(path.toStdString()) ? fileBytes(path) : QByteArray();
}

// Clears the variables that name a display while it lives, so that a Program made meanwhile
// finds none.
class NoDisplay
{
public:
    NoDisplay()
    {
        for (const char *name : names)
            if (qEnvironmentVariableIsSet(name)) {
                m_saved.append({name, qgetenv(name)});
                qunsetenv(name);
            }
    }
    ~NoDisplay()
    {
        for (const auto &[name, value] : m_saved)
            qputenv(name, value);
    }
    NoDisplay(const NoDisplay &) = delete;
    NoDisplay &operator=(const NoDisplay &) = delete;

private:
    static constexpr const char *names[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
    QList<std::pair<const char *, QByteArray>> m_saved;
};

} // namespace

class ProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void aSecondProgramLooksLikeTheFirst();
    void savedPictureIsTheLayoutsClientArea();
    void runEndsWithTheLastShownWindow_data();
    void runEndsWithTheLastShownWindow();
    void moveDelay();
    void moveDelayForEveryMove_data();
    void moveDelayForEveryMove();
    void saveAfterClose_data();
    void saveAfterClose();
    void saveWholeKeepsWhatLiesBeforeTheOrigin_data();
    void saveWholeKeepsWhatLiesBeforeTheOrigin();
    void drawingAfterTheOriginLogsNothing();
    void saveWholeIsTheDrawingShiftedAfterTheOrigin();
    void saveTellsOnceWhatItCutsOff_data();
    void saveTellsOnceWhatItCutsOff();
    void theTurtleIsShownOverTheDrawing();
    void theTurtleFollowsEachWatchedMove();
    void theTurtleFacesTheHeadingWhileShown();
    void theTurtleCanBeHidden();
    void aTurtleIsShownAtItsPenFacingItsHeading_data();
    void aTurtleIsShownAtItsPenFacingItsHeading();
    void aTurtleIsOutlinedInItsPensColour();
    void eachTurtleIsShownInItsOwnWindow();
    void aTurtleFollowsEachWatchedMove();
    void aTurtleGoneIsNoLongerShown();
    void hidingTheTurtleHidesEveryTurtle();
    void shownTurtlesAreNeverInTheSavedPicture();
    void noTurtleIsShownWithoutADisplay_data();
    void noTurtleIsShownWithoutADisplay();
    void slipsAreToldOncePerProgram_data();
    void slipsAreToldOncePerProgram();
    void slipsWithoutAProgramAreToldOnce();
    void theProgramGoesByItsOwnName();
};

void ProgramTest::aSecondProgramLooksLikeTheFirst()
{
    QColor panels[2];
    QString fonts[2];
    for (int run = 0; run < 2; ++run) {
        turtle::Program program(argCount, arguments);
        turtle_init();
        star();
        panels[run] = turtlegraphik->Panel1->palette().color(QPalette::Window);
        const QFontInfo face(turtlegraphik->turtleende->font());
        fonts[run] = face.family() + QLatin1Char(' ') + QString::number(face.pixelSize());
    }
    QVERIFY2(panels[0] != QColor(Qt::white), "the panel takes the white of its window");
    QCOMPARE(panels[1], panels[0]);
    QCOMPARE(fonts[1], fonts[0]);
}

void ProgramTest::savedPictureIsTheLayoutsClientArea()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("line.png"));
    turtle::Program program(argCount, arguments);
    turtle_init();
    forwd(100);
    // Whatever size the window has been given by the time it is saved.
    turtlegraphik->resize(900, 700);
    QVERIFY(program.save(path.toStdString()));
    QCOMPARE(QImage(path).size(), QSize(463, 300));
}

void ProgramTest::runEndsWithTheLastShownWindow_data()
{
    QTest::addColumn<std::function<void(Tturtlegraphik *)>>("hide");
    QTest::newRow("close box") << std::function<void(Tturtlegraphik *)>(
        [](Tturtlegraphik *window) { window->close(); });
    QTest::newRow("turtleende") << std::function<void(Tturtlegraphik *)>(
        [](Tturtlegraphik *window) { window->turtleende->click(); });
}

// Two turtle windows: the older closed by its close box, then the current one hidden.
void ProgramTest::runEndsWithTheLastShownWindow()
{
    QFETCH(std::function<void(Tturtlegraphik *)>, hide);
    turtle::Program program(argCount, arguments);
    turtle_init();
    Tturtlegraphik *first = turtlegraphik;
    turtle_init();
    Tturtlegraphik *second = turtlegraphik;
    QTimer::singleShot(100ms, [&] { first->close(); });
    QTimer::singleShot(400ms, [&] { hide(second); });
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(program.run(), 0);
    QVERIFY2(clock.elapsed() >= 400, "run() ended while a turtle window was still shown");
    QVERIFY2(clock.elapsed() < 5000, "run() went on after the last window");
}

void ProgramTest::moveDelay()
{
    Watchdog watchdog("moveDelay", 10s);
    watchdog.waitingFor("the first five moves");
    turtle::Program program(argCount, arguments);
    program.setMoveDelay(40ms);
    turtle_init();
    bool handled = false;
    QTimer::singleShot(0, [&] { handled = true; });
    QElapsedTimer clock;
    clock.start();
    for (int move = 0; move < 5; ++move)
        forwd(10);
    QVERIFY2(clock.elapsed() >= 200, "five moves did not wait");
    QVERIFY2(handled, "no events were handled while waiting");
    // Closed during a long wait: the wait ends, and so do the ones after it.
    program.setMoveDelay(10s);
    watchdog.waitingFor("the moves after the window was closed");
    QTimer::singleShot(100ms, [] { turtlegraphik->close(); });
    clock.restart();
    for (int move = 0; move < 1000; ++move)
        forwd(10);
    QVERIFY2(clock.elapsed() < 3000, "moves after the window was closed still waited");
    watchdog.waitingFor("run() with the window closed");
    QCOMPARE(program.run(), 0);
}

// Every move waits, whichever turtle makes it and whether it draws or not.
void ProgramTest::moveDelayForEveryMove_data()
{
    QTest::addColumn<std::function<void()>>("fiveMoves");
    QTest::addRow("the module's turtle, pen down") << std::function<void()>([] {
        for (int move = 0; move < 5; ++move)
            turtle::forward(10);
    });
    QTest::addRow("the module's turtle, pen up") << std::function<void()>([] {
        turtle::penup();
        for (int move = 0; move < 5; ++move)
            turtle::setposition(100 + 10 * move, 100);
    });
    QTest::addRow("a turtle::Turtle, pen down") << std::function<void()>([] {
        turtle::Turtle other;
        for (int move = 0; move < 5; ++move)
            other.forward(10);
    });
    QTest::addRow("a turtle::Turtle, pen up") << std::function<void()>([] {
        turtle::Turtle other;
        other.penup();
        for (int move = 0; move < 5; ++move)
            other.setposition(100 + 10 * move, 100);
    });
}

void ProgramTest::moveDelayForEveryMove()
{
    QFETCH(std::function<void()>, fiveMoves);
    Watchdog watchdog("moveDelayForEveryMove", 10s);
    turtle::Program program(argCount, arguments);
    program.setMoveDelay(40ms);
    turtle_init();
    QElapsedTimer clock;
    clock.start();
    fiveMoves();
    QVERIFY2(clock.elapsed() >= 200, "five moves did not wait");
}

void ProgramTest::saveAfterClose_data()
{
    QTest::addColumn<std::function<void(Tturtlegraphik *)>>("closeWindow");
    QTest::newRow("close box") << std::function<void(Tturtlegraphik *)>(
        [](Tturtlegraphik *window) { window->close(); });
    QTest::newRow("turtleende") << std::function<void(Tturtlegraphik *)>(
        [](Tturtlegraphik *window) { window->turtleende->click(); });
    // As the window manager's Alt+F4 arrives: a close event on the native window.
    QTest::newRow("window manager")
        << std::function<void(Tturtlegraphik *)>([](Tturtlegraphik *window) {
               QCloseEvent close;
               QCoreApplication::sendEvent(window->windowHandle(), &close);
           });
}

// The drawing outlives its window until the next turtle_init: saved after the close, it is
// the file saved before it.
void ProgramTest::saveAfterClose()
{
    QFETCH(std::function<void(Tturtlegraphik *)>, closeWindow);
    QTemporaryDir folder;
    const QString before = folder.filePath(QStringLiteral("before.png"));
    const QString after = folder.filePath(QStringLiteral("after.png"));
    turtle::Program program(argCount, arguments);
    turtle_init();
    forwd(100);
    QVERIFY(program.save(before.toStdString()));
    Tturtlegraphik *closed = turtlegraphik;
    closeWindow(closed);
    QCoreApplication::processEvents();
    QVERIFY2(closed->isClosedForGood(), "the window was not closed");
    QVERIFY(program.save(after.toStdString()));
    QCOMPARE(fileBytes(after), fileBytes(before));
    // The next window's turtle_init gives the closed one's drawing back.
    turtle_init();
    QVERIFY2(closed->canvas().isDiscarded(), "a closed window's drawing outlived turtle_init");
    QVERIFY(!turtlegraphik->canvas().isDiscarded());
}

using Lines = QList<QLine>;

void drawLines(const Lines &lines)
{
    for (const QLine &line : lines) {
        turtle::moveto(line.x1(), line.y1());
        turtle::lineto(line.x2(), line.y2());
    }
}

// The frame holds the layout's 463 x 300 from the origin and every line, up to 8192 pixels
// beyond the origin each way: its size and the origin follow from the lines alone. As GDI's
// LineTo, a line sets its first pixel and leaves out its last.
void ProgramTest::saveWholeKeepsWhatLiesBeforeTheOrigin_data()
{
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("origin");
    QTest::newRow("inside") << Lines{{10, 10, 100, 100}} << QSize(463, 300) << QPoint(0, 0);
    QTest::newRow("left") << Lines{{-20, 10, 100, 10}} << QSize(483, 300) << QPoint(20, 0);
    QTest::newRow("above and below")
        << Lines{{10, -30, 10, 500}} << QSize(463, 530) << QPoint(0, 30);
    QTest::newRow("left and right") << Lines{{-7, 5, 600, 5}} << QSize(607, 300) << QPoint(7, 0);
    QTest::newRow("two corners") << Lines{{-3, -4, -2, -4}, {0, 0, 1, 1}, {-1, -9, 0, -9}}
                                 << QSize(466, 309) << QPoint(3, 9);
    QTest::newRow("as far as kept")
        << Lines{{0, 10, -9000, 10}} << QSize(8192 + 463, 300) << QPoint(8192, 0);
}

void ProgramTest::saveWholeKeepsWhatLiesBeforeTheOrigin()
{
    QFETCH(Lines, lines);
    QFETCH(QSize, size);
    QFETCH(QPoint, origin);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("whole.png"));
    turtle::Program program(argCount, arguments);
    turtle_init();
    drawLines(lines);
    const std::optional<turtle::Program::Origin> told = program.saveWhole(path.toStdString());
    QVERIFY(told);
    QCOMPARE(QPoint(told->x, told->y), origin);
    const QImage whole(path);
    QCOMPARE(whole.size(), size);
    QCOMPARE(whole.text(QStringLiteral("turtle-origin")),
             QStringLiteral("%1,%2").arg(origin.x()).arg(origin.y()));
    // Each line's first pixel, where the origin puts it; the background in the corner that
    // no line reaches.
    for (const QLine &line : lines)
        QCOMPARE(whole.pixel(line.p1() + origin), qRgb(0, 0, 0));
    QCOMPARE(whole.pixel(whole.width() - 1, whole.height() - 1), qRgb(255, 255, 255));
    // From the origin on, it is the picture save() writes.
    const QString saved = folder.filePath(QStringLiteral("saved.png"));
    QVERIFY(program.save(saved.toStdString()));
    const QImage picture(saved);
    QCOMPARE(whole.copy(QRect(origin, picture.size())), picture);
}

// Only what reaches left of or above the origin is logged for saveWhole, however much is
// drawn elsewhere: a learner's long drawing in the window costs no memory for it.
void ProgramTest::drawingAfterTheOriginLogsNothing()
{
    turtle::Program program(argCount, arguments);
    turtle_init();
    const turtle::DrawingLog *log = turtlegraphik->canvas().log();
    QVERIFY(log);
    // Stars whose corners come at most 106 pixels from home; each from home again, as
    // rounding to pixels lets the pen drift.
    for (int star = 0; star < 1000; ++star) {
        turtle::penup();
        turtle::home();
        turtle::pendown();
        for (int move = 0; move < 100; ++move) {
            forwd(100);
            lft(144.0007);
        }
    }
    // Wide lines, a fill and a dot, and thin lines along the window's top and left edges.
    turtle::pensize(9);
    turtle::moveto(20, 20);
    turtle::begin_fill();
    turtle::lineto(200, 20);
    turtle::lineto(100, 150);
    turtle::end_fill();
    turtle::dot(30);
    turtle::pensize(1);
    drawLines({{0, 0, 462, 0}, {0, 0, 0, 299}});
    QCOMPARE(log->size(), std::size_t(0));
    // One pixel left of the origin is logged; clear() forgets it with the drawing.
    drawLines({{-1, 10, 5, 10}});
    QCOMPARE(log->size(), std::size_t(1));
    turtle::clear();
    QCOMPARE(log->size(), std::size_t(0));
}

namespace {

// Lines, a wide line, a fill with its outline and a dot reaching left of and above the
// origin, then lines and a fill over them only right of and below it, all moved by `shift`.
void drawAcrossTheOrigin(QPoint shift)
{
    const auto to = [shift](int x, int y) { turtle::lineto(x + shift.x(), y + shift.y()); };
    const auto go = [shift](int x, int y) { turtle::moveto(x + shift.x(), y + shift.y()); };
    turtle::pencolor(255, 0, 0);
    go(50, 40);
    to(-30, -20);
    turtle::pensize(7);
    turtle::pencolor(0, 0, 255);
    go(-40, 30);
    to(60, 30);
    turtle::pensize(2);
    turtle::pencolor(120, 60, 0);
    turtle::fillcolor(0, 200, 0);
    go(-20, -25);
    turtle::begin_fill();
    to(40, -10);
    to(30, 50);
    to(-25, 45);
    turtle::end_fill();
    turtle::pencolor(255, 200, 0);
    // Its centre after the origin, its edge before it.
    go(4, 12);
    turtle::dot(15);
    // Another turtle's marks are the drawing's too.
    turtle::Turtle other;
    other.penup();
    other.setposition(10 + shift.x(), 20 + shift.y());
    other.pendown();
    other.pencolor(200, 0, 200);
    other.pensize(3);
    other.setposition(-35 + shift.x(), 5 + shift.y());
    other.dot(9);
    // Only after the origin from here on.
    turtle::pensize(1);
    turtle::pencolor(0, 0, 0);
    go(0, 2);
    to(70, 2);
    go(3, 0);
    to(3, 60);
    turtle::pensize(3);
    turtle::pencolor(255, 0, 255);
    go(10, 5);
    to(45, 45);
    turtle::fillcolor(0, 255, 255);
    go(5, 25);
    turtle::begin_fill();
    turtle::penup();
    go(50, 25);
    go(25, 55);
    turtle::end_fill();
}

} // namespace

// The same drawing made where nothing lies before the origin is an independent picture of
// it: saved with save(), it has to be the whole picture, pixel for pixel.
void ProgramTest::saveWholeIsTheDrawingShiftedAfterTheOrigin()
{
    QTemporaryDir folder;
    const QString wholePath = folder.filePath(QStringLiteral("whole.png"));
    const QString shiftedPath = folder.filePath(QStringLiteral("shifted.png"));
    const QPoint shift(100, 100);
    turtle::Program program(argCount, arguments);
    turtle_init();
    drawAcrossTheOrigin(QPoint());
    const std::optional<turtle::Program::Origin> told = program.saveWhole(wholePath.toStdString());
    QVERIFY(told);
    turtle_init();
    drawAcrossTheOrigin(shift);
    QVERIFY(program.save(shiftedPath.toStdString(), 700, 600));
    const QImage whole = QImage(wholePath).convertToFormat(QImage::Format_RGB32);
    const QImage shifted = QImage(shiftedPath).convertToFormat(QImage::Format_RGB32);
    const QRect same(shift - QPoint(told->x, told->y), whole.size());
    QVERIFY(told->x > 0 && told->y > 0);
    QVERIFY(shifted.rect().contains(same));
    QCOMPARE(whole, shifted.copy(same));
}

void ProgramTest::saveTellsOnceWhatItCutsOff_data()
{
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<QString>("told");
    const QString line = QStringLiteral(
        "turtle::Program::save: lines drawn left of or above the window's top left are not in "
        "the picture; program.saveWhole() keeps them\n");
    QTest::newRow("inside") << Lines{{0, 0, 462, 299}} << QString();
    QTest::newRow("right and below, saved larger") << Lines{{0, 0, 900, 700}} << QString();
    QTest::newRow("left") << Lines{{-1, 5, 30, 5}} << line;
    QTest::newRow("above") << Lines{{5, -1, 5, 30}} << line;
    // Beyond what the drawing keeps, nothing is there to cut off.
    QTest::newRow("far beyond") << Lines{{-20000, -20000, -19000, -19500}} << QString();
    QTest::newRow("from far beyond") << Lines{{-20000, 10, 10, 10}} << line;
}

// Told once however often the picture is saved.
void ProgramTest::saveTellsOnceWhatItCutsOff()
{
    QFETCH(Lines, lines);
    QFETCH(QString, told);
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("cut.png")).toStdString();
    turtle::Program program(argCount, arguments);
    turtle_init();
    drawLines(lines);
    CapturedStderr errors;
    QVERIFY(program.save(path));
    QVERIFY(program.save(path));
    QCOMPARE(errors.text(), told);
}

void ProgramTest::theTurtleIsShownOverTheDrawing()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("up.png"));
    turtle::Program program(argCount, arguments);
    turtle_init();
    QVERIFY(QTest::qWaitForWindowExposed(turtlegraphik));
    lft(90);
    forwd(50); // up to (232, 100)
    // Its tip ahead of the pen, its notch behind it, over the line just drawn.
    QVERIFY(turtleAt(turtlegraphik, QPoint(232, 95)));
    QVERIFY(!turtleAt(turtlegraphik, QPoint(232, 105)));
    QVERIFY(!turtleAt(turtlegraphik, QPoint(232, 150)));
    // The line's last pixel lies under the turtle on screen.
    QVERIFY(shown(turtlegraphik).pixelColor(232, 101) != QColor(Qt::black));
    // Never in the drawing, nor in the saved picture.
    QVERIFY(!turtleAnywhere(turtlegraphik->canvas().image()));
    QVERIFY(program.save(path.toStdString()));
    QVERIFY(!turtleAnywhere(QImage(path)));
    QCOMPARE(QImage(path).pixelColor(232, 101), QColor(Qt::black));
}

void ProgramTest::theTurtleFollowsEachWatchedMove()
{
    turtle::Program program(argCount, arguments);
    program.setMoveDelay(300ms);
    turtle_init();
    QVERIFY(QTest::qWaitForWindowExposed(turtlegraphik));
    // Looked at while the program waits after the second move.
    bool atSecondMove = false, stillAtFirst = true;
    QTimer::singleShot(450ms, [&] {
        atSecondMove = turtleAt(turtlegraphik, QPoint(237, 150) + QPoint(60, 0));
        stillAtFirst = turtleAt(turtlegraphik, QPoint(237, 150) + QPoint(30, 0));
    });
    forwd(30);
    forwd(30);
    QVERIFY2(atSecondMove, "the turtle is not where the second move took it");
    QVERIFY2(!stillAtFirst, "the turtle stayed where the first move took it");
}

void ProgramTest::theTurtleFacesTheHeadingWhileShown()
{
    turtle::Program program(argCount, arguments);
    turtle_init();
    forwd(40);
    lft(180); // a turn after the last move: run() shows the turtle facing back
    bool facingBack = false, facingOn = true;
    QTimer::singleShot(200ms, [&] {
        facingBack = turtleAt(turtlegraphik, QPoint(272 - 5, 150));
        facingOn = turtleAt(turtlegraphik, QPoint(272 + 5, 150));
        turtlegraphik->close();
    });
    QCOMPARE(program.run(), 0);
    QVERIFY(facingBack);
    QVERIFY(!facingOn);
}

void ProgramTest::theTurtleCanBeHidden()
{
    turtle::Program program(argCount, arguments);
    program.setTurtleVisible(false);
    turtle_init();
    QVERIFY(QTest::qWaitForWindowExposed(turtlegraphik));
    forwd(50);
    QVERIFY(!turtleAnywhere(shown(turtlegraphik)));
    program.setTurtleVisible(true);
    QVERIFY(turtleAt(turtlegraphik, QPoint(287, 150)));
    // A window opened later keeps the choice made before.
    program.setTurtleVisible(false);
    turtle_init();
    QVERIFY(QTest::qWaitForWindowExposed(turtlegraphik));
    QVERIFY(!turtleAnywhere(shown(turtlegraphik)));
}

void ProgramTest::aTurtleIsShownAtItsPenFacingItsHeading_data()
{
    QTest::addColumn<double>("heading");
    for (const double heading : {0.0, 45.0, 90.0, 180.0, 247.0, 270.0, -30.0})
        QTest::addRow("heading %g", heading) << heading;
}

void ProgramTest::aTurtleIsShownAtItsPenFacingItsHeading()
{
    QFETCH(double, heading);
    turtle::Program program(argCount, arguments);
    turtle_init();
    QVERIFY(QTest::qWaitForWindowExposed(turtlegraphik));
    // The module's turtle out of the way, so that home shows only the other.
    turtle::penup();
    turtle::setposition(420, 270);
    turtle::Turtle walker;
    QVERIFY2(shownAt(turtlegraphik, walker), "not at home before its first move");
    sendOff(walker, 100, 80, heading);
    walker.forward(30);
    QVERIFY(penOf(walker) != QPoint(100, 80));
    QVERIFY2(shownAt(turtlegraphik, walker), "not at the pen, facing the heading, after a move");
    walker.left(180);
    QVERIFY2(shownAt(turtlegraphik, walker), "not facing the heading after a turn");
}

void ProgramTest::aTurtleIsOutlinedInItsPensColour()
{
    turtle::Program program(argCount, arguments);
    turtle_init();
    QVERIFY(QTest::qWaitForWindowExposed(turtlegraphik));
    turtle::Turtle walker;
    sendOff(walker, 100, 80, 20);
    const QPoint pen = penOf(walker);
    QCOMPARE(outlinePixels(shown(turtlegraphik), pen, Qt::red), 0);
    walker.pencolor("red");
    const int outline = outlinePixels(shown(turtlegraphik), pen, Qt::red);
    QVERIFY2(outline >= 20, qPrintable(QStringLiteral("%1 red pixels").arg(outline)));
    // Never in the drawing: the pen was up.
    QVERIFY(turtlegraphik->canvas().image().isNull() ||
            pixelsOf(turtlegraphik->canvas().image(), Qt::red).isEmpty());
}

// Two turtles, one in each of two windows, and the module's turtle in the second.
void ProgramTest::eachTurtleIsShownInItsOwnWindow()
{
    turtle::Program program(argCount, arguments);
    turtle_init();
    Tturtlegraphik *first = turtlegraphik;
    QVERIFY(QTest::qWaitForWindowExposed(first));
    turtle::Turtle older;
    turtle_init();
    Tturtlegraphik *second = turtlegraphik;
    QVERIFY(QTest::qWaitForWindowExposed(second));
    turtle::Turtle newer;
    sendOff(older, 60, 60, 0);
    sendOff(newer, 300, 220, 90);
    older.forward(20);
    newer.forward(20);
    QVERIFY(shownAt(first, older));
    QVERIFY(shownAt(second, newer));
    QVERIFY(!turtleAt(second, penOf(older)));
    QVERIFY(!turtleAt(first, penOf(newer)));
    // The module's turtle is on the current window only.
    QVERIFY(turtleAt(second, QPoint(homex, homey)));
    QVERIFY(!turtleAt(first, QPoint(homex, homey)));
    // A second turtle beside the first in the same window: two arrows.
    turtle::Turtle beside;
    sendOff(beside, 380, 60, 200);
    beside.forward(10);
    QVERIFY(shownAt(second, beside));
    QVERIFY(shownAt(second, newer));
}

// As the module's turtle, looked at while the program waits after the second move.
void ProgramTest::aTurtleFollowsEachWatchedMove()
{
    turtle::Program program(argCount, arguments);
    program.setMoveDelay(300ms);
    turtle_init();
    QVERIFY(QTest::qWaitForWindowExposed(turtlegraphik));
    turtle::Turtle walker;
    walker.setheading(90);
    bool atSecondMove = false, stillAtFirst = true;
    QTimer::singleShot(450ms, [&] {
        atSecondMove = turtleAt(turtlegraphik, QPoint(homex, homey - 60 - 5));
        stillAtFirst = turtleAt(turtlegraphik, QPoint(homex, homey - 30 - 5));
    });
    walker.forward(30);
    walker.forward(30);
    QVERIFY2(atSecondMove, "the turtle is not where the second move took it");
    QVERIFY2(!stillAtFirst, "the turtle stayed where the first move took it");
}

void ProgramTest::aTurtleGoneIsNoLongerShown()
{
    turtle::Program program(argCount, arguments);
    turtle_init();
    QVERIFY(QTest::qWaitForWindowExposed(turtlegraphik));
    QPoint left;
    {
        turtle::Turtle walker;
        sendOff(walker, 100, 80, 0);
        walker.forward(40);
        left = penOf(walker);
        QVERIFY(shownAt(turtlegraphik, walker));
        // Its copy is another turtle, shown until it goes too.
        auto copy = std::make_unique<turtle::Turtle>(walker);
        copy->right(90);
        copy->forward(50);
        QVERIFY(shownAt(turtlegraphik, *copy));
        const QPoint copyLeft = penOf(*copy);
        copy.reset();
        QVERIFY(!turtleAt(turtlegraphik, copyLeft));
        QVERIFY(shownAt(turtlegraphik, walker));
    }
    QVERIFY(!turtleAt(turtlegraphik, left));
    // The module's turtle stays.
    QVERIFY(turtleAt(turtlegraphik, QPoint(homex, homey)));
    // A window gone takes its turtles with it, and the turtles go quietly afterwards.
    turtle::Turtle orphan;
    orphan.forward(20);
    QVERIFY(!turtlegraphik->findChildren<TurtleMarker *>().isEmpty());
    delete turtlegraphik;
    CapturedStderr errors;
    orphan.forward(20);
    QVERIFY(errors.text().contains(QStringLiteral("this turtle's window has gone")));
}

void ProgramTest::hidingTheTurtleHidesEveryTurtle()
{
    turtle::Program program(argCount, arguments);
    turtle_init();
    QVERIFY(QTest::qWaitForWindowExposed(turtlegraphik));
    turtle::Turtle one, two;
    sendOff(one, 80, 60, 30);
    sendOff(two, 350, 240, 160);
    QVERIFY(turtleAnywhere(shown(turtlegraphik)));
    program.setTurtleVisible(false);
    QVERIFY(!turtleAnywhere(shown(turtlegraphik)));
    // Made or moved while hidden, they stay hidden.
    turtle::Turtle three;
    sendOff(three, 200, 40, 0);
    one.forward(20);
    QVERIFY(!turtleAnywhere(shown(turtlegraphik)));
    program.setTurtleVisible(true);
    for (const turtle::Turtle *each : {&one, &two, &three})
        QVERIFY(shownAt(turtlegraphik, *each));
    QVERIFY(turtleAt(turtlegraphik, QPoint(homex, homey)));
}

// Byte for byte the picture saved with every turtle hidden.
void ProgramTest::shownTurtlesAreNeverInTheSavedPicture()
{
    QTemporaryDir folder;
    const QByteArray hidden = racePicture(folder.filePath(QStringLiteral("hidden.png")), false);
    const QByteArray shownToo = racePicture(folder.filePath(QStringLiteral("shown.png")), true);
    QVERIFY(!hidden.isEmpty());
    QVERIFY(hidden == shownToo);
}

void ProgramTest::noTurtleIsShownWithoutADisplay_data()
{
    QTest::addColumn<bool>("display");
    QTest::addColumn<qsizetype>("markers");
    // The module's turtle and the two turtle::Turtles.
    QTest::newRow("offscreen on purpose") << true << qsizetype(3);
    QTest::newRow("no display at all") << false << qsizetype(0);
}

// A program that only saves its picture makes no turtle to show.
void ProgramTest::noTurtleIsShownWithoutADisplay()
{
    QFETCH(bool, display);
    QFETCH(qsizetype, markers);
    std::optional<NoDisplay> none;
    if (!display)
        none.emplace();
    turtle::Program program(argCount, arguments);
    turtle_init();
    turtle::Turtle one, two;
    one.forward(10);
    two.left(90);
    QCoreApplication::processEvents();
    QCOMPARE(turtlegraphik->findChildren<TurtleMarker *>().size(), markers);
}

using Slipping = std::function<void(turtle::Program &)>;

void ProgramTest::slipsAreToldOncePerProgram_data()
{
    QTest::addColumn<bool>("afterInit");
    QTest::addColumn<Slipping>("slip");
    QTest::addColumn<QString>("told");
    const Slipping forwdBeforeInit = [](turtle::Program &) { forwd(10); };
    const Slipping runWithoutWindow = [](turtle::Program &program) { program.run(); };
    const Slipping stepNotANumber = [](turtle::Program &) {
        forwd(std::numeric_limits<double>::quiet_NaN());
    };
    const Slipping headingInfinite = [](turtle::Program &) {
        richtung = std::numeric_limits<double>::infinity();
        forwd(10);
    };
    QTest::newRow("forwd before turtle_init")
        << false << forwdBeforeInit
        << "forwd: there is no turtle window yet; call turtle_init() first";
    QTest::newRow("run without a window")
        << false << runWithoutWindow
        << "turtle::Program::run: no turtle window was ever opened; call turtle_init() before "
           "run()";
    QTest::newRow("a step not a number")
        << true << stepNotANumber
        << "forwd: the step nan is not a finite number; the turtle stays where it is";
    QTest::newRow("a heading not finite")
        << true << headingInfinite
        << "forwd: the heading richtung is inf, not a finite number; the turtle stays where it is";
}

// A grading harness that makes one Program after another: each tells its learner of a slip
// once, however often it is made.
void ProgramTest::slipsAreToldOncePerProgram()
{
    QFETCH(bool, afterInit);
    QFETCH(Slipping, slip);
    QFETCH(QString, told);
    for (const char *which : {"first", "second"}) {
        turtle::Program program(argCount, arguments);
        if (afterInit)
            turtle_init();
        CapturedStderr errors;
        slip(program);
        slip(program);
        const QString said = errors.text();
        QVERIFY2(
            said == told + QLatin1Char('\n'),
            qPrintable(
                QStringLiteral("the %1 program told: \"%2\"").arg(QLatin1String(which), said)));
    }
}

// Forgetting turtle::Program is a slip too: its calls are told once, not a line each, and the
// Program made after them starts afresh.
void ProgramTest::slipsWithoutAProgramAreToldOnce()
{
    const QString told =
        QStringLiteral("forwd: there is no turtle window yet; call turtle_init() first\n");
    {
        CapturedStderr errors;
        forwd(10);
        forwd(10);
        QCOMPARE(errors.text(), told);
    }
    turtle::Program program(argCount, arguments);
    CapturedStderr errors;
    forwd(10);
    forwd(10);
    QCOMPARE(errors.text(), told);
}

void ProgramTest::theProgramGoesByItsOwnName()
{
    turtle::Program program(argCount, arguments);
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("tst_program"));
    QVERIFY(QGuiApplication::desktopFileName() != QLatin1String(turtle::turtleProgramId));
}

QTEST_APPLESS_MAIN(ProgramTest)
#include "tst_program.moc"
