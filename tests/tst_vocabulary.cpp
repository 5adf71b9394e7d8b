// Python's turtle's motion calls on the module's one turtle: the same moves as forwd and lft to
// the bit, positions rounded as forwd's targets are, headings read back in [0, 360), and a
// circle drawn as the polygon Python's turtle draws, through forwd's and lft's arithmetic.
#include "testsupport.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <numbers>

namespace {
constexpr double infinity = std::numeric_limits<double>::infinity();
const double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr int intMax = std::numeric_limits<int>::max();

// Equality for the exact comparisons: 0.0 and -0.0 differ here though == calls them equal, and two
// NaNs agree whatever their payload though == never does.
bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

// Where a fresh turtle is put before a case's calls.
struct Start
{
    // A case that leaves out the later fields starts at heading 0 with the pen down.
    QPoint pen;
    double heading = 0;
    bool penDown = true;
};

// What a turtle's calls left behind.
struct Outcome
{
    QImage image;
    QPoint pen;
    // neux and neuy are the last move's unrounded target, so they can differ from pen, which is a
    // whole pixel.
    double neux, neuy, richtung;
    bool penDown;
};

// In a fresh turtle window, from `start`.
Outcome outcomeOf(Start start, const std::function<void()> &calls)
{
    // This has to come first: it puts the turtle home with heading 0 and the pen down, so it would
    // undo the settings from `start`.
    turtle_init();
    turtlegraphik->canvas().MoveTo(start.pen.x(), start.pen.y());
    richtung = start.heading;
    penaktiv = start.penDown;
    calls();
    const Canvas &canvas = turtlegraphik->canvas();
    // The Outcome holds a QImage of its own, so the first run's drawing can still be compared
    // after a second run has opened another window.
    return {canvas.image(), canvas.penPos(), neux, neuy, richtung, penaktiv};
}

using Calls = std::function<void()>;
} // namespace

// The macro specialises a Qt template, so it stands at global scope, after the unnamed namespace
// is closed. Test data columns carry their values as metatypes.
Q_DECLARE_METATYPE(Start)
Q_DECLARE_METATYPE(Calls)

class VocabularyTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before each test function and again before each data row, so every row
    // begins with a new window and the turtle at (232, 150).
    void init();
    void pythonNamesAreTheModulesMoves_data();
    void pythonNamesAreTheModulesMoves();
    void setpositionGoesToTheNearestPixel_data();
    void setpositionGoesToTheNearestPixel();
    void homeGoesHomeAndFacesRight_data();
    void homeGoesHomeAndFacesRight();
    void thePenAndTheHeadingReadBack();
    void towardsAndDistanceFromThePen_data();
    void towardsAndDistanceFromThePen();
    void facingTowardsAPointAndGoingItsDistanceEndsThere();
    void circleIsPythonsPolygon_data();
    void circleIsPythonsPolygon();
    void circleSlipsDrawNothing_data();
    void circleSlipsDrawNothing();
    void noWindowNothingHappens();

private:
    // Looks up the current window on each call, so it follows turtle_init() to the new one. It
    // needs a window: turtlegraphik must not be null.
    Canvas &canvas() { return turtlegraphik->canvas(); }
};

void VocabularyTest::init()
{
    turtle_init();
    QVERIFY(QTest::qWaitForWindowExposed(turtlegraphik));
}

// Each row holds the same drawing twice, first in Python's names and then in forwd and lft; the
// test runs both from one start and compares all that they leave.
void VocabularyTest::pythonNamesAreTheModulesMoves_data()
{
    QTest::addColumn<Start>("start");
    QTest::addColumn<Calls>("python");
    QTest::addColumn<Calls>("module");

    const Start home{{232, 150}, 17, true};
    QTest::newRow("forward") << home << Calls([] { turtle::forward(123.4); })
                             << Calls([] { forwd(123.4); });
    QTest::newRow("back") << home << Calls([] { turtle::back(77.7); })
                          << Calls([] { forwd(-77.7); });
    QTest::newRow("back, pen up") << Start{{100, 100}, 200, false}
                                  << Calls([] { turtle::back(50.5); })
                                  << Calls([] { forwd(-50.5); });
    // From (0, 0) at heading 0, 2.5 and -2.5 are ties: to the even pixel either way.
    QTest::newRow("back to a tie")
        << Start{{0, 0}, 0, true} << Calls([] { turtle::back(2.5); }) << Calls([] { forwd(-2.5); });
    // At heading 45 neither sine nor cosine is zero, so the infinite length is not multiplied by
    // zero, which would give NaN.
    QTest::newRow("back of infinity")
        << Start{{5, 5}, 45, true} << Calls([] { turtle::back(infinity); })
        << Calls([] { forwd(-infinity); });
    // The move after the turn makes the new heading show in the pen position and the image too,
    // not just in richtung.
    QTest::newRow("left") << home << Calls([] {
        turtle::left(33.3);
        turtle::forward(60);
    }) << Calls([] {
        lft(33.3);
        forwd(60);
    });
    QTest::newRow("right") << home << Calls([] {
        turtle::right(33.3);
        turtle::forward(60);
    }) << Calls([] {
        lft(-33.3);
        forwd(60);
    });
    // Seven turns of 71 make 497 degrees, more than a whole turn. From 0.1 each addition may
    // round, so the bits agree only if right() turns step by step exactly as lft does.
    QTest::newRow("right past a whole turn") << Start{{232, 150}, 0.1, true} << Calls([] {
        for (int side = 0; side < 7; ++side) {
            turtle::right(71);
            turtle::back(40);
        }
    }) << Calls([] {
        for (int side = 0; side < 7; ++side) {
            lft(-71);
            forwd(-40);
        }
    });
    // Only agreement with lft(-infinity) is asked for, not a particular heading; sameBits lets a
    // NaN on both sides count as equal.
    QTest::newRow("right by infinity") << home << Calls([] {
        turtle::right(infinity);
        turtle::forward(10);
    }) << Calls([] {
        lft(-infinity);
        forwd(10);
    });
}

void VocabularyTest::pythonNamesAreTheModulesMoves()
{
    // QFETCH finds a column by the variable's name, so these names must match the strings given to
    // addColumn.
    QFETCH(Start, start);
    QFETCH(Calls, python);
    QFETCH(Calls, module);

    const Outcome byPython = outcomeOf(start, python);
    const Outcome byModule = outcomeOf(start, module);
    QCOMPARE(byPython.pen, byModule.pen);
    // QCOMPARE allows doubles a small relative difference, which would hide a different order of
    // arithmetic, so these three are compared bit by bit.
    QVERIFY(sameBits(byPython.neux, byModule.neux));
    QVERIFY(sameBits(byPython.neuy, byModule.neuy));
    QVERIFY(sameBits(byPython.richtung, byModule.richtung));
    QCOMPARE(byPython.penDown, byModule.penDown);
    QCOMPARE(byPython.image, byModule.image);
}

void VocabularyTest::setpositionGoesToTheNearestPixel_data()
{
    QTest::addColumn<bool>("penDown");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QPoint>("end");
    // From home, (232, 150), without the end pixel; to the right edge of what the canvas
    // keeps where the row says (-1, -1).
    QTest::addColumn<QList<QPoint>>("line");

    // Turns a set of pixels into the column's list type. The order is arbitrary, which does no
    // harm because the test makes a set of it again.
    auto run = [](const QSet<QPoint> &points) {
        return QList<QPoint>(points.begin(), points.end());
    };
    // The run names its row, then its first and last column, both included: the line to 300
    // colours 232 to 299.
    QTest::newRow("right, pen down")
        << true << 300.0 << 150.0 << QPoint(300, 150) << run(horizontalRun(150, 232, 299));
    QTest::newRow("pen up draws nothing")
        << false << 300.0 << 150.0 << QPoint(300, 150) << QList<QPoint>();
    // Going up, the pixel left out is the top one: the pen ends on 10, and rows 11 to 150 are
    // black.
    QTest::newRow("ties to even, down to 10.5 -> 10")
        << true << 232.0 << 10.5 << QPoint(232, 10) << run(verticalRun(232, 11, 150));
    QTest::newRow("ties to even, up to 11.5 -> 12")
        << true << 11.5 << 150.0 << QPoint(12, 150) << run(horizontalRun(150, 13, 232));
    QTest::newRow("ties to even, -0.5 -> 0")
        << false << -0.5 << -0.5 << QPoint(0, 0) << QList<QPoint>();
    // 60.5001 goes to 61 although 60 is the even neighbour: evenness decides only exact halves.
    QTest::newRow("nearest, not a tie")
        << false << 40.4999 << 60.5001 << QPoint(40, 61) << QList<QPoint>();
    // The pen is held at the largest int, while the line is kept only as far as the canvas's last
    // kept column.
    QTest::newRow("beyond the pixel range, clipped")
        << true << 1e300 << 150.0 << QPoint(intMax, 150) << QList<QPoint>{{-1, -1}};
    QTest::newRow("infinity, to the edge")
        << false << -infinity << 150.0 << QPoint(std::numeric_limits<int>::min(), 150)
        << QList<QPoint>();
    // One NaN coordinate keeps the pen from moving at all, even though y is a usable 20. neux and
    // neuy still take the NaN and the 20, as the test checks for every row.
    QTest::newRow("NaN, stays") << true << notANumber << 20.0 << QPoint(232, 150)
                                << QList<QPoint>();
}

void VocabularyTest::setpositionGoesToTheNearestPixel()
{
    QFETCH(bool, penDown);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QPoint, end);
    QFETCH(QList<QPoint>, line);

    // Any heading other than the fresh turtle's 0 will do: setposition must leave it alone, which
    // a heading of 0 could not show.
    richtung = 123;
    penaktiv = penDown;
    turtle::setposition(x, y);

    QCOMPARE(canvas().penPos(), end);
    // The target is stored as given, not as rounded: for x = 11.5 the pen is at 12 and neux stays
    // 11.5.
    QVERIFY(sameBits(neux, x));
    QVERIFY(sameBits(neuy, y));
    QCOMPARE(richtung, 123.0);
    QCOMPARE(penaktiv, penDown);
    QSet<QPoint> expected(line.begin(), line.end());
    // No pixel of an image has a negative coordinate, so (-1, -1) cannot be mistaken for a real
    // one.
    if (expected.contains(QPoint(-1, -1)))
        expected = horizontalRun(150, 232, Canvas::keptExtent - 1);
    // The sets must be equal, so a stray black pixel fails the test just as a missing one does.
    QCOMPARE(pixelsOf(canvas().image(), Qt::black), expected);
}

void VocabularyTest::homeGoesHomeAndFacesRight_data()
{
    QTest::addColumn<Start>("start");
    QTest::addColumn<QList<QPoint>>("line");

    auto run = [](const QSet<QPoint> &points) {
        return QList<QPoint>(points.begin(), points.end());
    };
    // Home's own pixel is the line's end and stays white: rows 151 to 200 are black, 150 is not.
    QTest::newRow("from below, pen down")
        << Start{{232, 200}, 123, true} << run(verticalRun(232, 151, 200));
    // From -725 the heading must become 0 itself, not a multiple of 360 that merely faces right.
    QTest::newRow("from the left, many turns on")
        << Start{{100, 150}, -725, true} << run(horizontalRun(150, 100, 231));
    QTest::newRow("pen up") << Start{{17, 19}, 90, false} << QList<QPoint>();
    // Start and end are the same pixel, so even a pen that is down draws nothing.
    QTest::newRow("at home already") << Start{{232, 150}, 45, true} << QList<QPoint>();
}

void VocabularyTest::homeGoesHomeAndFacesRight()
{
    QFETCH(Start, start);
    QFETCH(QList<QPoint>, line);

    const Outcome outcome = outcomeOf(start, [] { turtle::home(); });
    QCOMPARE(outcome.pen, QPoint(homex, homey));
    // The line before ties the pen to homex and homey; this one also fixes their value, so a
    // changed home is noticed.
    QCOMPARE(outcome.pen, QPoint(232, 150));
    QCOMPARE(outcome.neux, 232.0);
    QCOMPARE(outcome.neuy, 150.0);
    // Bit equality also rules out -0.0.
    QVERIFY(sameBits(outcome.richtung, 0.0));
    QCOMPARE(outcome.penDown, start.penDown);
    QCOMPARE(pixelsOf(outcome.image, Qt::black), QSet<QPoint>(line.begin(), line.end()));
}

void VocabularyTest::thePenAndTheHeadingReadBack()
{
    // xcor() and ycor() read the pen's pixel, not neux and neuy: both halves go to the even
    // neighbour, 10.5 to 10 and 21.5 to 22.
    turtle::setposition(10.5, 21.5);
    QCOMPARE(turtle::xcor(), 10.0);
    QCOMPARE(turtle::ycor(), 22.0);

    QVERIFY(turtle::isdown());
    turtle::penup();
    QVERIFY(!penaktiv);
    QVERIFY(!turtle::isdown());
    const QImage before = canvas().image();
    turtle::forward(30);
    // The heading is still 0, so 30 to the right of pixel 10 is 40, and the pen moves although it
    // is up.
    QCOMPARE(canvas().penPos(), QPoint(40, 22));
    QCOMPARE(canvas().image(), before);
    turtle::pendown();
    QVERIFY(penaktiv);
    QVERIFY(turtle::isdown());

    // richtung is never reduced; heading() reads it in [0, 360).
    const struct
    {
        double richtung;
        double heading;
    } headings[] = {{0, 0}, {-90, 270}, {765, 45}, {-720, 0}, {359.5, 359.5}};
    for (const auto &[assigned, read] : headings) {
        richtung = assigned;
        QCOMPARE(turtle::heading(), read);
        // Reading must not write the reduced value back: after 765 reads as 45, richtung is still
        // 765.
        QCOMPARE(richtung, assigned);
    }
    // setheading stores the angle as given. heading() adds two whole turns: -450 + 720 = 270.
    turtle::setheading(-450);
    QCOMPARE(richtung, -450.0);
    QCOMPARE(turtle::heading(), 270.0);
    // Adds to the stored -450, not to the 270 read back: -450 + 900 = 450, which reads as 90.
    turtle::left(900);
    QCOMPARE(richtung, 450.0);
    QCOMPARE(turtle::heading(), 90.0);
}

void VocabularyTest::towardsAndDistanceFromThePen_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<double>("towards");
    QTest::addColumn<double>("distance");

    // From (100, 100), y downward; Python's turtle's answers for the same points with y
    // upward, which it gives to 10 decimals.
    QTest::newRow("right") << QPointF(110, 100) << 0.0 << 10.0;
    // A smaller y is higher on the screen, so a point 10 rows up lies at 90, not 270.
    QTest::newRow("straight above") << QPointF(100, 90) << 90.0 << 10.0;
    QTest::newRow("left") << QPointF(90, 100) << 180.0 << 10.0;
    QTest::newRow("straight below") << QPointF(100, 110) << 270.0 << 10.0;
    QTest::newRow("up right") << QPointF(103, 96) << 53.1301023542 << 5.0;
    QTest::newRow("up left") << QPointF(97, 96) << 126.8698976458 << 5.0;
    QTest::newRow("down left") << QPointF(97, 104) << 233.1301023542 << 5.0;
    QTest::newRow("down right") << QPointF(103, 104) << 306.8698976458 << 5.0;
    QTest::newRow("diagonal") << QPointF(105, 95) << 45.0 << 7.0710678118654755;
    // There is no direction to a point at distance 0; the answer is fixed as 0.
    QTest::newRow("the pen's own pixel") << QPointF(100, 100) << 0.0 << 0.0;
    // 900 to the right and 1 down is about 0.0637 degrees clockwise of right, so the answer is
    // just under 360 instead of a small negative angle.
    QTest::newRow("a little clockwise of right")
        << QPointF(1000, 101) << 359.936338049 << 900.000555555384;
}

void VocabularyTest::towardsAndDistanceFromThePen()
{
    QFETCH(QPointF, point);
    QFETCH(double, towards);
    QFETCH(double, distance);

    turtle::setposition(100, 100);
    // With the turtle turned away from 0, an answer measured from its own heading would be 77 off;
    // towards() measures from the right of the screen.
    lft(77);
    const double heading = turtle::towards(point.x(), point.y());
    // A plain difference with no wrapping at 360: for a point to the right, an answer near 360
    // fails. The tolerance suits expected angles given to 10 decimals.
    QVERIFY2(std::abs(heading - towards) < 1e-9, qPrintable(QString::number(heading, 'g', 17)));
    const double length = turtle::distance(point.x(), point.y());
    QVERIFY2(std::abs(length - distance) < 1e-9, qPrintable(QString::number(length, 'g', 17)));
    // Asking turns and moves nothing.
    QCOMPARE(richtung, 77.0);
    QCOMPARE(canvas().penPos(), QPoint(100, 100));
}

void VocabularyTest::facingTowardsAPointAndGoingItsDistanceEndsThere()
{
    const QPointF points[] = {{400.25, 30.75}, {10, 290}, {-57.5, 3.25}, {232, 149}, {500, 500}};
    // Each leg starts at the pixel the last one ended on, not at the point itself: after (400.25,
    // 30.75) the pen is at (400, 31). towards() and distance() must therefore both measure from
    // the pen.
    for (const QPointF point : points) {
        turtle::setheading(turtle::towards(point.x(), point.y()));
        const QPoint from = canvas().penPos();
        turtle::forward(turtle::distance(point.x(), point.y()));
        // The pen is rounded and can be half a pixel off, so the unrounded target in neux and neuy
        // is what must meet the point.
        QVERIFY2(std::abs(neux - point.x()) < 1e-9 && std::abs(neuy - point.y()) < 1e-9,
                 qPrintable(QStringLiteral("from (%1, %2) to (%3, %4) ended at (%5, %6)")
                                .arg(from.x())
                                .arg(from.y())
                                .arg(point.x())
                                .arg(point.y())
                                .arg(neux, 0, 'g', 17)
                                .arg(neuy, 0, 'g', 17)));
    }
}

namespace {

// The pen positions of Python's circle, worked out here on their own: the sides are the
// chords of `sides` equal steps of the extent on the circle of |radius|, each starting from the
// pixel the one before ended on, rounded to the nearest pixel, ties to even.
QList<QPoint> circleVertices(QPoint start, double heading, double radius, double extent, int sides)
{
    // Carries the sign of the extent: 360 in 20 sides gives 18, -90 in 5 sides gives -18.
    const double step = extent / sides;
    const double degree = std::numbers::pi / 180;
    // The centre lies to the left for a positive radius: along heading + 90 on screen.
    const double side = radius < 0 ? -1 : 1;
    // A chord spans twice the radius times the sine of half its step: radius 50 and step 18 give
    // 100 * sin(9°), about 15.64. A negative extent makes it negative, so the turtle walks
    // backward.
    const double chord =
        2 * std::abs(radius) * std::sin(std::abs(step) / 2 * degree) * (extent < 0 ? -1 : 1);
    QList<QPoint> vertices;
    QPoint pen = start;
    for (int k = 0; k < sides; ++k) {
        // A chord points along the middle of its arc, hence the half step: from heading 0 with
        // step 18 the sides point at 9, 27, 45 and so on, or at -9, -27, -45 for a negative
        // radius.
        const double direction = (heading + side * (step / 2 + k * step)) * degree;
        // Works on from the rounded pen, so rounding carries into the next side. From (232, 150)
        // with a chord of 15.64 at 9 degrees, (247.45, 147.55) becomes (247, 148). nearbyint sends
        // ties to even in the default rounding mode.
        pen = QPoint(int(std::nearbyint(pen.x() + chord * std::cos(direction))),
                     int(std::nearbyint(pen.y() - chord * std::sin(direction))));
        vertices << pen;
    }
    return vertices;
}

// The same vertices without rounding lie on the circle: checks the working above.
bool unroundedVerticesLieOnTheCircle(QPoint start, double heading, double radius, double extent,
                                     int sides)
{
    const double degree = std::numbers::pi / 180;
    // With heading 0 and radius 50 the centre is (232, 100), straight above a start at (232, 150);
    // radius -50 puts it at (232, 200), since the signed radius is used here.
    const double centreX = start.x() + radius * std::cos((heading + 90) * degree);
    const double centreY = start.y() - radius * std::sin((heading + 90) * degree);
    const double step = extent / sides;
    const double side = radius < 0 ? -1 : 1;
    // Step, chord and direction repeat circleVertices' formulas, so a change there has to be made
    // here too, or this no longer checks it.
    const double chord =
        2 * std::abs(radius) * std::sin(std::abs(step) / 2 * degree) * (extent < 0 ? -1 : 1);
    // Kept as doubles from side to side: rounded positions would leave the circle by far more than
    // the tolerance.
    double x = start.x(), y = start.y();
    for (int k = 0; k < sides; ++k) {
        const double direction = (heading + side * (step / 2 + k * step)) * degree;
        x += chord * std::cos(direction);
        y -= chord * std::sin(direction);
        if (std::abs(std::hypot(x - centreX, y - centreY) - std::abs(radius)) > 1e-9)
            return false;
    }
    return true;
}

} // namespace

void VocabularyTest::circleIsPythonsPolygon_data()
{
    QTest::addColumn<Start>("start");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("extent");
    QTest::addColumn<int>("steps");
    // How many sides Python's turtle draws for these.
    QTest::addColumn<int>("sides");

    const Start home{{232, 150}, 0, true};
    // A step count of 0 leaves the number of sides to circle(); a positive one is used as it is.
    QTest::newRow("whole, centre to the left") << home << 50.0 << 360.0 << 0 << 20;
    QTest::newRow("whole, centre to the right") << home << -50.0 << 360.0 << 0 << 20;
    QTest::newRow("small") << Start{{100, 200}, 33, true} << 30.0 << 360.0 << 0 << 17;
    // Python's count grows with the radius and with the share of the circle drawn: 11 + 80 / 6 is
    // 24.33, a quarter of that is 6.08, and its whole part plus one is 7.
    QTest::newRow("a quarter") << Start{{150, 220}, 90, true} << 80.0 << 90.0 << 0 << 7;
    QTest::newRow("three quarters to the right")
        << Start{{300, 100}, -20, true} << -40.0 << 270.0 << 0 << 14;
    QTest::newRow("a quarter backward") << home << 50.0 << -90.0 << 0 << 5;
    QTest::newRow("a hexagon") << Start{{232, 250}, 30, true} << 60.0 << 360.0 << 6 << 6;
    QTest::newRow("half in three sides") << Start{{50, 150}, 270, true} << 100.0 << 180.0 << 3 << 3;
    QTest::newRow("pen up") << Start{{232, 150}, 10, false} << 70.0 << 200.0 << 0 << 13;
}

void VocabularyTest::circleIsPythonsPolygon()
{
    QFETCH(Start, start);
    QFETCH(double, radius);
    QFETCH(double, extent);
    QFETCH(int, steps);
    QFETCH(int, sides);

    // Comes first so that a mistake in the expected geometry fails here and is not blamed on
    // turtle::circle.
    QVERIFY(unroundedVerticesLieOnTheCircle(start.pen, start.heading, radius, extent, sides));
    const QList<QPoint> vertices = circleVertices(start.pen, start.heading, radius, extent, sides);

    const Outcome drawn = outcomeOf(start, [&] { turtle::circle(radius, extent, steps); });
    // Draws the expected polygon straight on the canvas, without forwd or lft. With the pen up it
    // does nothing, so its image stays blank and its pen stays at the start.
    const Outcome expected = outcomeOf(start, [&] {
        for (const QPoint vertex : vertices)
            if (start.penDown)
                turtlegraphik->canvas().LineTo(vertex.x(), vertex.y());
    });
    // Compared with the computed vertices, not with expected.pen, which has not moved in the
    // pen-up row.
    QCOMPARE(drawn.pen, vertices.last());
    QCOMPARE(drawn.penDown, start.penDown);
    // Keeps the image comparison from passing on two blank pictures: something black must be there
    // exactly when the pen is down.
    QCOMPARE(pixelsOf(drawn.image, Qt::black).isEmpty(), !start.penDown);
    QCOMPARE(drawn.image, expected.image);
    // Turned by the extent, clockwise for a negative radius, up to the rounding of adding
    // the steps' turns.
    const double turned = radius < 0 ? -extent : extent;
    // The heading is not reduced: a whole circle from 33 ends at 393, and 270 to the right from
    // -20 ends at -290.
    QVERIFY2(std::abs(drawn.richtung - (start.heading + turned)) < 1e-9,
             qPrintable(QString::number(drawn.richtung, 'g', 17)));
}

void VocabularyTest::circleSlipsDrawNothing_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("extent");
    QTest::addColumn<int>("steps");

    QTest::newRow("NaN radius") << notANumber << 360.0 << 0;
    QTest::newRow("infinite radius") << -infinity << 360.0 << 0;
    QTest::newRow("infinite extent") << 50.0 << infinity << 0;
    // The steps are given here, so the NaN has to be noticed even when no number of sides must be
    // worked out from the extent.
    QTest::newRow("NaN extent") << 50.0 << notANumber << 12;
    QTest::newRow("negative steps") << 50.0 << 360.0 << -1;
}

void VocabularyTest::circleSlipsDrawNothing()
{
    QFETCH(double, radius);
    QFETCH(double, extent);
    QFETCH(int, steps);

    // Heading and target get values that a fresh turtle or a finished circle would not leave, so
    // any write to them shows.
    richtung = 30;
    neux = 1.5;
    turtle::circle(radius, extent, steps);
    QCOMPARE(richtung, 30.0);
    QCOMPARE(neux, 1.5);
    QCOMPARE(canvas().penPos(), QPoint(232, 150));
    QVERIFY(pixelsOf(canvas().image(), Qt::black).isEmpty());
    // The turtle goes on as before.
    turtle::circle(50, 90);
    QVERIFY(!pixelsOf(canvas().image(), Qt::black).isEmpty());
}

void VocabularyTest::noWindowNothingHappens()
{
    // Kept so that the window can be made current again below; the checks of its canvas need it.
    Tturtlegraphik *current = turtlegraphik;
    turtlegraphik = nullptr;
    // Marker values: none of the calls below may change these four while no window is current.
    neux = 1;
    neuy = 2;
    richtung = 10;
    penaktiv = true;
    turtle::forward(10);
    turtle::back(10);
    turtle::left(10);
    turtle::right(20);
    turtle::setheading(99);
    turtle::home();
    turtle::setposition(5, 6);
    turtle::penup();
    turtle::circle(50);
    // setposition(5, 6) and home() would have stored other targets, so 1 and 2 show that moves
    // leave even neux and neuy alone.
    QCOMPARE(neux, 1.0);
    QCOMPARE(neuy, 2.0);
    QCOMPARE(richtung, 10.0);
    QVERIFY(penaktiv);
    // penup() was ignored as well, so the pen still reads as down.
    QVERIFY(turtle::isdown());
    // The heading is read from richtung and needs no window. The position does need one and reads
    // as (0, 0).
    QCOMPARE(turtle::heading(), 10.0);
    QCOMPARE(turtle::xcor(), 0.0);
    QCOMPARE(turtle::ycor(), 0.0);
    // Measured from (0, 0) without a window: 3 across and 4 down make 5, and (0, -7) lies straight
    // above, at 90.
    QCOMPARE(turtle::distance(3, 4), 5.0);
    QCOMPARE(turtle::towards(0, -7), 90.0);
    // Has to come before canvas() is used, which goes through this pointer. The checks after it
    // show that the calls did not reach the window by another way.
    turtlegraphik = current;
    QCOMPARE(canvas().penPos(), QPoint(232, 150));
    QVERIFY(pixelsOf(canvas().image(), Qt::black).isEmpty());
}

// The .moc include has to follow the class, since Q_OBJECT is used in a source file and the
// generated code needs the full definition.
TURTLE_TEST_MAIN(VocabularyTest)
#include "tst_vocabulary.moc"
