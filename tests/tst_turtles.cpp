// More turtles than the module's one: each turtle::Turtle draws what the module's turtle draws
// with the same calls, to the pixel, and leaves the module's turtle where it was.
#include "capturedstderr.h"
#include "testsupport.h"
#include "turtlepicture.h"

#include <cstring>
#include <functional>
#include <memory>

namespace {

// The calls a turtle answers, for the module's turtle and for a turtle::Turtle alike.
class Moves
{
public:
    // Virtual because the interleaving test deletes both kinds of mover through a
    // std::unique_ptr<Moves>.
    virtual ~Moves() = default;
    virtual void forward(double distance) = 0;
    virtual void back(double distance) = 0;
    virtual void left(double angle) = 0;
    virtual void right(double angle) = 0;
    virtual void setheading(double angle) = 0;
    virtual void home() = 0;
    virtual void setposition(double x, double y) = 0;
    virtual void penup() = 0;
    virtual void pendown() = 0;
    virtual void circle(double radius, double extent, int steps) = 0;
    virtual void pencolor(std::string_view name) = 0;
    virtual void pencolor(int r, int g, int b) = 0;
    virtual void pensize(int width) = 0;
    virtual void dot(int diameter) = 0;
    // What can be read back: x, y, heading, distance and towards a fixed point, pen down.
    virtual QList<double> readBack() = 0;
};

// Holds no turtle of its own: every call goes to the turtle:: functions, so two ModuleMoves drive
// one and the same turtle, and one made before turtle_init() acts on the new window afterwards.
class ModuleMoves : public Moves
{
public:
    void forward(double distance) override { turtle::forward(distance); }
    void back(double distance) override { turtle::back(distance); }
    void left(double angle) override { turtle::left(angle); }
    void right(double angle) override { turtle::right(angle); }
    void setheading(double angle) override { turtle::setheading(angle); }
    void home() override { turtle::home(); }
    void setposition(double x, double y) override { turtle::setposition(x, y); }
    void penup() override { turtle::penup(); }
    void pendown() override { turtle::pendown(); }
    void circle(double r, double e, int s) override { turtle::circle(r, e, s); }
    void pencolor(std::string_view name) override { turtle::pencolor(name); }
    void pencolor(int r, int g, int b) override { turtle::pencolor(r, g, b); }
    void pensize(int width) override { turtle::pensize(width); }
    void dot(int diameter) override { turtle::dot(diameter); }
    QList<double> readBack() override
    {
        // The order and the fixed point (17, 290) must match TurtleMoves::readBack(), because the
        // tests compare the two lists entry by entry. The pen goes in as 1.0 for down and 0.0 for
        // up.
        return {turtle::xcor(),           turtle::ycor(),
                turtle::heading(),        turtle::distance(17, 290),
                turtle::towards(17, 290), double(turtle::isdown())};
    }
};

// Owns its turtle, which belongs to the window that is current when the mover is constructed. Make
// one only after the turtle_init() whose window it is to draw in.
class TurtleMoves : public Moves
{
public:
    void forward(double distance) override { t.forward(distance); }
    void back(double distance) override { t.back(distance); }
    void left(double angle) override { t.left(angle); }
    void right(double angle) override { t.right(angle); }
    void setheading(double angle) override { t.setheading(angle); }
    void home() override { t.home(); }
    void setposition(double x, double y) override { t.setposition(x, y); }
    void penup() override { t.penup(); }
    void pendown() override { t.pendown(); }
    void circle(double r, double e, int s) override { t.circle(r, e, s); }
    void pencolor(std::string_view name) override { t.pencolor(name); }
    void pencolor(int r, int g, int b) override { t.pencolor(r, g, b); }
    void pensize(int width) override { t.pensize(width); }
    void dot(int diameter) override { t.dot(diameter); }
    QList<double> readBack() override
    {
        return {t.xcor(),           t.ycor(),          t.heading(), t.distance(17, 290),
                t.towards(17, 290), double(t.isdown())};
    }

    // Public so that tests can reach what Moves does not offer, such as stamp, undo, clear, reset
    // and the fills.
    turtle::Turtle t;
};

using Calls = std::function<void(Moves &)>;

// A turtle's calls split into steps, to be interleaved with other turtles' steps.
using Steps = QList<Calls>;

struct Drawn
{
    QImage image;
    QList<double> readBack;
};

// Runs the calls, then takes the whole canvas and the turtle's values. The image holds whatever
// else is on the canvas too, so the drawing is "alone" only if the caller has just called
// turtle_init().
Drawn drawnAlone(Moves &moves, const Calls &calls)
{
    calls(moves);
    return {turtlegraphik->canvas().image(), moves.readBack()};
}

// What the module's turtle leaves that another turtle must not change.
struct ModuleState
{
    // The canvas's whole-pixel pen position is kept beside the globals neux and neuy, so a change
    // to either one alone shows up in the comparison.
    QPoint pen;
    double neux, neuy, richtung;
    bool penaktiv;
    QColor colour;
    int width;
    bool operator==(const ModuleState &) const = default;
};

ModuleState moduleState()
{
    const Canvas &canvas = turtlegraphik->canvas();
    return {canvas.penPos(), neux, neuy, richtung, penaktiv, canvas.penColor(), canvas.penWidth()};
}

// Five steps: one to get to the corner, then four of a side and a left turn. From heading 0 the
// square extends right and up, towards smaller y: square("red", 40, 120, 70) spans x 40 to 110 and
// y 50 to 120. The lambdas copy the colour's pointer, not its text, so pass a string literal or
// something else that outlives the steps.
Steps square(const char *colour, double x, double y, double side)
{
    Steps steps{[=](Moves &m) {
        m.penup();
        m.setposition(x, y);
        m.pendown();
        m.pencolor(colour);
    }};
    for (int i = 0; i < 4; ++i)
        steps << [=](Moves &m) {
            m.forward(side);
            m.left(90);
        };
    return steps;
}

// Also five steps. Unlike square() it sets its own heading and pen width, and it covers a half
// circle, a negative radius, a circle with an explicit step count and a fractional distance.
Steps arcs(const char *colour, double x, double y)
{
    return {[=](Moves &m) {
                m.penup();
                m.setposition(x, y);
                m.setheading(30);
                m.pendown();
                m.pencolor(colour);
                m.pensize(3);
            },
            [](Moves &m) { m.circle(40, 180, 0); }, [](Moves &m) { m.dot(9); },
            [](Moves &m) { m.circle(-25, 360, 7); }, [](Moves &m) { m.back(33.5); }};
}

// The current window's drawing over a fixed frame, so that drawings of different extents
// compare pixel for pixel.
QImage picture()
{
    return turtlePicture(turtlegraphik->canvas(), QSize(640, 400));
}

// What shows a turtle's pen, fill colour, heading and place: a stamp, a line and a fill.
void probe(turtle::Turtle &t)
{
    // The stamp comes first, while the turtle is still at the place and heading to be shown. The
    // path after it has corners 40 apart with a turn of 120 degrees, an equilateral triangle,
    // which gives the fill an area to show its colour in.
    t.stamp();
    t.begin_fill();
    t.forward(40);
    t.left(120);
    t.forward(40);
    t.end_fill();
}

Calls allOf(const Steps &steps)
{
    // Captures the steps by value: callers pass temporaries, and the test rows run the result long
    // after those are gone.
    return [steps](Moves &m) {
        for (const Calls &step : steps)
            step(m);
    };
}

} // namespace

// Lets QTest carry Calls through addColumn and QFETCH. The macro specialises a Qt template, so it
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Calls)

class TurtlesTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this before each test function and again before each data row, so every one of
    // them begins with a new window and the module's turtle at its start.
    void init() { turtle_init(); }
    void aTurtleDrawsWhatTheModulesTurtleDraws_data();
    void aTurtleDrawsWhatTheModulesTurtleDraws();
    void turtlesInterleavedDrawWhatEachDrawsAlone();
    void aTurtleStartsAtHomeInTheCurrentWindow();
    void aCopyIsATurtleOfItsOwn();
    void aTurtleOutlivingItsWindowDrawsNothing();
    void clearEmptiesTheDrawingAndLeavesEveryTurtle();
    void resetPutsBackOnlyThatTurtle();
};

void TurtlesTest::aTurtleDrawsWhatTheModulesTurtleDraws_data()
{
    // The column's name and type must match the QFETCH(Calls, calls) in the test itself.
    QTest::addColumn<Calls>("calls");
    QTest::newRow("square") << allOf(square("red", 50, 60, 80));
    QTest::newRow("arcs, dot, wide pen") << allOf(arcs("blue", 300, 200));
    // Targets halfway between pixels: ties go to the even pixel.
    QTest::newRow("setposition ties") << Calls([](Moves &m) {
        // By that rule 100.5 goes to 100, 101.5 to 102, -0.5 to 0 and 2.5 to 2. Rounding halves
        // upwards would give 101 and 3 instead, so the row tells the two apart.
        m.setposition(100.5, 101.5);
        m.setposition(-0.5, 2.5);
        m.right(45);
        m.forward(77.7);
    });
    QTest::newRow("pen up and down, rgb") << Calls([](Moves &m) {
        // 300 and -4 lie outside 0 to 255. The row asks only that both kinds of turtle treat them
        // alike, as with the dot of diameter 0 at the end.
        m.pencolor(10, 300, -4);
        m.left(123.4);
        m.forward(50);
        m.penup();
        m.forward(20);
        m.pendown();
        m.back(90);
        m.dot(0);
    });
    QTest::newRow("home") << Calls([](Moves &m) {
        m.setheading(200);
        m.forward(60);
        m.home();
        // Drawn after home() so that the heading it leaves shows in the picture as well as the
        // position.
        m.forward(10);
    });
}

void TurtlesTest::aTurtleDrawsWhatTheModulesTurtleDraws()
{
    QFETCH(Calls, calls);
    ModuleMoves module;
    const Drawn byModule = drawnAlone(module, calls);
    // A new window, so that the second image does not contain the first drawing. TurtleMoves has
    // to be made after this line for its turtle to belong to that window.
    turtle_init();
    TurtleMoves other;
    const Drawn byTurtle = drawnAlone(other, calls);
    // A canvas without any drawing gives a null image, and two null images would compare equal;
    // this keeps the next check from passing on nothing.
    QVERIFY(!byModule.image.isNull());
    QCOMPARE(byTurtle.image, byModule.image);
    QCOMPARE(byTurtle.readBack, byModule.readBack);
}

void TurtlesTest::turtlesInterleavedDrawWhatEachDrawsAlone()
{
    // Apart, in colours of their own, so that each one's pixels can be told from the others'.
    const QList<Steps> steps = {square("red", 40, 120, 70), arcs("blue", 300, 200),
                                square("green", 150, 250, 40)};
    QList<QImage> alone;
    // Index 0 is the module's turtle and 1 and 2 are turtles of their own, the same order as in
    // turtles[] below, so that each list of steps is drawn by the same kind of turtle both times.
    for (int who = 0; who < 3; ++who) {
        turtle_init();
        std::unique_ptr<Moves> moves = who == 0 ? std::unique_ptr<Moves>(new ModuleMoves)
                                                : std::unique_ptr<Moves>(new TurtleMoves);
        alone << drawnAlone(*moves, allOf(steps[who])).image;
    }
    turtle_init();
    ModuleMoves module;
    TurtleMoves first, second;
    Moves *turtles[] = {&module, &first, &second};
    // Must reach at least the longest list of steps. All three have five, so the sixth round does
    // nothing, and the size check below keeps shorter lists from being read past their end.
    for (qsizetype step = 0; step < 6; ++step) {
        for (int who = 0; who < 3; ++who) {
            // Taken anew for each turn, since the module's turtle rightly moves in its own; only
            // the steps of the other two are checked against it.
            const ModuleState before = moduleState();
            if (step < steps[who].size())
                steps[who][step](*turtles[who]);
            if (who != 0)
                QVERIFY2(moduleState() == before, "another turtle moved the module's turtle");
        }
    }
    const QImage together = turtlegraphik->canvas().image();
    // The named colour "green" is (0, 128, 0), while Qt::green is (0, 255, 0), hence the
    // spelled-out value.
    for (const QColor colour : {QColor(Qt::red), QColor(Qt::blue), QColor(0, 128, 0)}) {
        QSet<QPoint> expected;
        for (const QImage &image : alone)
            expected |= pixelsOf(image, colour);
        // Without this, a colour that was drawn nowhere would match as two empty sets.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(pixelsOf(together, colour), expected);
    }
}

void TurtlesTest::aTurtleStartsAtHomeInTheCurrentWindow()
{
    // Changes the position, heading and pen of the module's turtle, so that a new turtle taking
    // over any of them would fail a check below.
    turtle::forward(30);
    turtle::left(90);
    turtle::penup();
    const turtle::Turtle fresh;
    QCOMPARE(fresh.xcor(), double(homex));
    QCOMPARE(fresh.ycor(), double(homey));
    QCOMPARE(fresh.heading(), 0.0);
    QVERIFY(fresh.isdown());
}

void TurtlesTest::aCopyIsATurtleOfItsOwn()
{
    turtle::Turtle original;
    original.forward(40);
    turtle::Turtle copy = original;
    // The copy starts at homex + 40 with heading 0. Turned left it faces up, so forward(25) lowers
    // its y to homey - 25 and leaves its x, while the original keeps both its place and its
    // heading.
    copy.left(90);
    copy.forward(25);
    QCOMPARE(original.xcor(), double(homex + 40));
    QCOMPARE(original.heading(), 0.0);
    QCOMPARE(copy.xcor(), double(homex + 40));
    QCOMPARE(copy.ycor(), double(homey - 25));
}

void TurtlesTest::aTurtleOutlivingItsWindowDrawsNothing()
{
    turtle::Turtle orphan;
    // Deleting the window also clears turtlegraphik, which the next line checks; until
    // turtle_init() below there is no current window.
    delete turtlegraphik;
    QVERIFY(!turtlegraphik);
    CapturedStderr errors;
    // Two calls but one expected line: the message is given once, not for each call. The turtle's
    // position does not change either, as the xcor() check shows.
    orphan.forward(50);
    orphan.forward(50);
    QCOMPARE(errors.text(), "turtle::Turtle::forward: this turtle's window has gone; make a new "
                            "turtle after turtle_init() to draw in the new window\n");
    QCOMPARE(orphan.xcor(), double(homex));
    turtle_init();
    orphan.forward(50);
    // Still its own window's turtle, which has gone: nothing in the new one.
    QVERIFY(turtlegraphik->canvas().image().isNull());
}

void TurtlesTest::clearEmptiesTheDrawingAndLeavesEveryTurtle()
{
    const QImage empty = picture();
    ModuleMoves module;
    TurtleMoves first, second;
    allOf(square("red", 40, 120, 70))(module);
    allOf(arcs("blue", 300, 200))(first);
    allOf(square("green", 150, 250, 40))(second);
    QVERIFY(picture() != empty);
    const ModuleState moduleBefore = moduleState();
    const QList<double> firstBefore = first.readBack();
    const QList<double> secondBefore = second.readBack();
    // One turtle's clear takes every turtle's lines: the drawing keeps no lines by turtle.
    second.t.clear();
    QCOMPARE(picture(), empty);
    QVERIFY2(moduleState() == moduleBefore, "clear moved the module's turtle");
    QCOMPARE(first.readBack(), firstBefore);
    QCOMPARE(second.readBack(), secondBefore);
    // Nothing before it can be taken back, by any turtle.
    CapturedStderr errors;
    // Three undos and one message: it names turtle::Turtle::undo, the first call made, and the
    // other two add nothing, not even the module's own turtle::undo().
    first.t.undo();
    second.t.undo();
    turtle::undo();
    QCOMPARE(errors.text(), "turtle::Turtle::undo: there is nothing left to undo; a turtle keeps "
                            "its last 1000 actions, and clear, reset and turtle_init forget "
                            "them\n");
    QCOMPARE(picture(), empty);
    QVERIFY2(moduleState() == moduleBefore, "undo after clear moved the module's turtle");
    QCOMPARE(first.readBack(), firstBefore);
    QCOMPARE(second.readBack(), secondBefore);
    // The pens stay as they were.
    first.forward(20);
    QVERIFY(!pixelsOf(turtlegraphik->canvas().image(), Qt::blue).isEmpty());
}

void TurtlesTest::resetPutsBackOnlyThatTurtle()
{
    // The reference for the end of the test: the values and the probe picture of a turtle nobody
    // has used. The values are read first because probe() moves the turtle.
    TurtleMoves made;
    const QList<double> asMade = made.readBack();
    probe(made.t);
    const QImage byANewTurtle = picture();

    turtle_init();
    const QImage empty = picture();
    ModuleMoves module;
    TurtleMoves other, resetOne;
    allOf(square("red", 40, 120, 70))(module);
    allOf(arcs("blue", 300, 200))(other);
    allOf(square("green", 150, 250, 40))(resetOne);
    // Alters heading, width, fill colour, place and pen, and leaves a fill open, so that reset()
    // has each of them to put back.
    resetOne.right(30);
    resetOne.pensize(5);
    resetOne.t.fillcolor("gold");
    resetOne.t.begin_fill();
    resetOne.forward(25);
    resetOne.penup();
    const ModuleState moduleBefore = moduleState();
    const QList<double> otherBefore = other.readBack();
    QVERIFY(resetOne.readBack() != asMade);

    resetOne.t.reset();
    // The lines of the other two turtles go as well; only their positions and pens are left alone,
    // as the checks below show.
    QCOMPARE(picture(), empty);
    QCOMPARE(resetOne.readBack(), asMade);
    QVERIFY2(moduleState() == moduleBefore, "reset moved the module's turtle");
    QCOMPARE(other.readBack(), otherBefore);
    // Neither the reset nor anything before it may come back: the picture stays empty and the
    // turtle stays as it was made.
    resetOne.t.undo();
    QCOMPARE(picture(), empty);
    QCOMPARE(resetOne.readBack(), asMade);
    // Its pen, fill colour and heading are a new turtle's too.
    probe(resetOne.t);
    // Comparable to the pixel because both probes start from home on an empty drawing and
    // picture() uses the same frame for both.
    QCOMPARE(picture(), byANewTurtle);
}

TURTLE_TEST_MAIN(TurtlesTest)
#include "tst_turtles.moc"
