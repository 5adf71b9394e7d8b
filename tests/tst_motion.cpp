// The turtle module's glue between its arithmetic and the current window: forwd stores the
// target in neux and neuy, moves the pen to its pixel and draws a line there or not; lft
// turns; "Zeichne" draws the square. Where moves end is the arithmetic's (tests/core).
#include "testsupport.h"
#include "turtlecore.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {
constexpr int intMax = std::numeric_limits<int>::max();
const double notANumber = std::numeric_limits<double>::quiet_NaN();

// Bit for bit, NaN included: what forwd stores is what the arithmetic gave.
bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}
} // namespace

class MotionTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void forwdMovesAndDraws_data();
    void forwdMovesAndDraws();
    void lftNeverReducesTheHeading();
    void nonFiniteHeadingLeavesTheModuleUsable();
    void noWindowNoMove();
    void zeichneDrawsTheSquare();
    void zeichneActsOnTheNewestWindow();
    void zeichneOnAHiddenWindowShowsNothing();

private:
    Canvas &canvas() { return turtlegraphik->canvas(); }
    void pressZeichne(Tturtlegraphik *in) { QTest::mouseClick(in->Zeichne, Qt::LeftButton); }
};

void MotionTest::init()
{
    turtle_init();
    QVERIFY(QTest::qWaitForWindowExposed(turtlegraphik));
}

void MotionTest::forwdMovesAndDraws_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<double>("heading");
    QTest::addColumn<bool>("penDown");
    QTest::addColumn<double>("step");
    QTest::addColumn<QPoint>("end");
    // The pixels the move sets: its line from the start, without the end pixel, which is the
    // next segment's; to the right edge of what the canvas keeps where the row says -1.
    QTest::addColumn<QList<QPoint>>("line");

    const QPoint home(232, 150);
    auto run = [](const QSet<QPoint> &points) {
        return QList<QPoint>(points.begin(), points.end());
    };
    QTest::newRow("pen down draws")
        << home << 0.0 << true << 200.0 << QPoint(432, 150) << run(horizontalRun(150, 232, 431));
    QTest::newRow("pen up only moves")
        << home << 0.0 << false << 200.0 << QPoint(432, 150) << QList<QPoint>();
    QTest::newRow("backwards, upwards heading")
        << home << 90.0 << true << -100.0 << QPoint(232, 250) << run(verticalRun(232, 150, 249));
    QTest::newRow("to the rounded pixel")
        << QPoint(0, 0) << 0.0 << true << 2.5 << QPoint(2, 0) << run(horizontalRun(0, 0, 1));
    QTest::newRow("beyond the pixel range, clipped")
        << QPoint(0, 0) << 0.0 << true << 1e300 << QPoint(intMax, 0) << QList<QPoint>{{-1, -1}};
    // A target that is not a number has no pixel: the pen stays and nothing is drawn.
    QTest::newRow("NaN step") << QPoint(7, 7) << 30.0 << true << notANumber << QPoint(7, 7)
                              << QList<QPoint>();
    QTest::newRow("infinite heading") << QPoint(7, 7) << std::numeric_limits<double>::infinity()
                                      << true << 10.0 << QPoint(7, 7) << QList<QPoint>();
}

void MotionTest::forwdMovesAndDraws()
{
    QFETCH(QPoint, start);
    QFETCH(double, heading);
    QFETCH(bool, penDown);
    QFETCH(double, step);
    QFETCH(QPoint, end);
    QFETCH(QList<QPoint>, line);

    canvas().MoveTo(start.x(), start.y());
    richtung = heading;
    penaktiv = penDown;
    ::forwd(step);

    const turtlecore::Target target = turtlecore::moveTarget({start.x(), start.y()}, heading, step);
    QVERIFY2(sameBits(neux, target.x), qPrintable(QString::number(neux, 'g', 17)));
    QVERIFY2(sameBits(neuy, target.y), qPrintable(QString::number(neuy, 'g', 17)));
    QCOMPARE(canvas().penPos(), end);
    QCOMPARE(richtung, heading);
    QCOMPARE(canvas().penColor(), QColor(Qt::black));

    QSet<QPoint> expected(line.begin(), line.end());
    if (expected.contains(QPoint(-1, -1)))
        expected = horizontalRun(start.y(), start.x(), Canvas::keptExtent - 1);
    QCOMPARE(pixelsOf(canvas().image(), Qt::black), expected);
}

void MotionTest::lftNeverReducesTheHeading()
{
    for (int turn = 0; turn < 9; ++turn)
        lft(90);
    QCOMPARE(richtung, 810.0);
    lft(-1000);
    QCOMPARE(richtung, -190.0);
    lft(-0.5);
    QCOMPARE(richtung, -190.5);
}

void MotionTest::nonFiniteHeadingLeavesTheModuleUsable()
{
    lft(std::numeric_limits<double>::quiet_NaN());
    forwd(50);
    QCOMPARE(canvas().penPos(), QPoint(232, 150));
    QVERIFY(pixelsOf(canvas().image(), Qt::black).isEmpty());

    turtle_init();
    forwd(50);
    QCOMPARE(canvas().penPos(), QPoint(282, 150));
    QCOMPARE(pixelsOf(canvas().image(), Qt::black), horizontalRun(150, 232, 281));

    // A heading far beyond any turn still moves by the step and stays on the pixel grid.
    richtung = 1e300;
    forwd(100);
    const QPoint moved = canvas().penPos() - QPoint(282, 150);
    QVERIFY(std::hypot(moved.x(), moved.y()) <= 101);
}

void MotionTest::noWindowNoMove()
{
    Tturtlegraphik *current = turtlegraphik;
    turtlegraphik = nullptr;
    neux = 1;
    richtung = 0;
    forwd(10);
    lft(10);
    QCOMPARE(neux, 1.0);
    QCOMPARE(richtung, 10.0);
    turtlegraphik = current;
}

void MotionTest::zeichneDrawsTheSquare()
{
    Tturtlegraphik *window = turtlegraphik;
    pressZeichne(window);
    QCOMPARE(canvas().penPos(), QPoint(232, 150));
    QCOMPARE(richtung, 360.0);

    const QImage image = canvas().image();
    QCOMPARE(image.size(), window->size());
    const QSet<QPoint> square = visibleSquareFromHome();
    QCOMPARE(pixelsOf(image, Qt::black), square);
    QCOMPARE(pixelsOf(image, Qt::transparent).size(),
             image.width() * image.height() - square.size());

    // On screen too, once the window has repainted.
    const QImage shot = window->grab().toImage();
    for (const QPoint &point : square)
        QCOMPARE(shot.pixelColor(point), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(332, 151), QColor(Qt::white));
    QCOMPARE(shot.pixelColor(233, 100), QColor(Qt::white));

    pressZeichne(window);
    QCOMPARE(richtung, 720.0);
    QCOMPARE(canvas().penPos(), QPoint(232, 150));
    QCOMPARE(pixelsOf(canvas().image(), Qt::black), square);
}

void MotionTest::zeichneActsOnTheNewestWindow()
{
    Tturtlegraphik *older = turtlegraphik;
    turtle_init();
    Tturtlegraphik *newest = turtlegraphik;
    lft(90);

    pressZeichne(older);
    QVERIFY(pixelsOf(older->canvas().image(), Qt::black).isEmpty());
    QCOMPARE(richtung, 450.0);
    // Starting at heading 90, the square goes up, left, down and right.
    QCOMPARE(pixelsOf(newest->canvas().image(), Qt::black),
             verticalRun(232, 0, 150) | verticalRun(32, 0, 150) | horizontalRun(150, 32, 232));
}

void MotionTest::zeichneOnAHiddenWindowShowsNothing()
{
    Tturtlegraphik *older = turtlegraphik;
    turtle_init();
    Tturtlegraphik *hidden = turtlegraphik;
    QTest::mouseClick(older->turtleende, Qt::LeftButton);
    QVERIFY(!hidden->isVisible());

    pressZeichne(older);
    QVERIFY(!hidden->isVisible());
    QVERIFY(pixelsOf(older->canvas().image(), Qt::black).isEmpty());
    QCOMPARE(turtlegraphik, hidden);
    QCOMPARE(hidden->canvas().penPos(), QPoint(232, 150));
    QCOMPARE(richtung, 360.0);
}

TURTLE_TEST_MAIN(MotionTest)
#include "tst_motion.moc"
