// lft and forwd to the exact pixel, the square of "Zeichne", and the module's behaviour for
// inputs beyond the pixel range or beyond numbers.
#include "testsupport.h"

#include <cmath>
#include <limits>

namespace {
constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();
constexpr double inf = std::numeric_limits<double>::infinity();
const double notANumber = std::numeric_limits<double>::quiet_NaN();

bool sameDouble(double actual, double expected, double tolerance)
{
    if (std::isnan(expected))
        return std::isnan(actual);
    if (tolerance == 0.0)
        return actual == expected;
    return std::abs(actual - expected) <= tolerance;
}
} // namespace

class MotionTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void moves_data();
    void moves();
    void extendedPrecisionIsKept();
    void roundingErrorsAddUpAlongAPath();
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

void MotionTest::moves_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<double>("heading");
    QTest::addColumn<bool>("penDown");
    QTest::addColumn<double>("step");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<double>("expectedNeux");
    QTest::addColumn<double>("expectedNeuy");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<int>("pixelsDrawn");

    const QPoint home(232, 150);
    // cos 90 and its friends are not zero in floating point; the rounding absorbs it.
    QTest::newRow("0") << home << 0.0 << true << 200.0 << QPoint(432, 150) << 432.0 << 150.0 << 0.0
                       << 200;
    QTest::newRow("90") << home << 90.0 << true << 200.0 << QPoint(232, -50) << 232.0 << -50.0
                        << 0.0 << 151;
    QTest::newRow("180") << home << 180.0 << true << 200.0 << QPoint(32, 150) << 32.0 << 150.0
                         << 0.0 << 200;
    QTest::newRow("270") << home << 270.0 << true << 200.0 << QPoint(232, 350) << 232.0 << 350.0
                         << 0.0 << 200;
    QTest::newRow("450") << home << 450.0 << true << 200.0 << QPoint(232, -50) << 232.0 << -50.0
                         << 0.0 << 151;
    QTest::newRow("-90 turns right")
        << home << -90.0 << true << 200.0 << QPoint(232, 350) << 232.0 << 350.0 << 0.0 << 200;
    QTest::newRow("-270") << home << -270.0 << true << 200.0 << QPoint(232, -50) << 232.0 << -50.0
                          << 0.0 << 151;
    // Far multiples of 360 keep the pixel; the target carries the angle's rounding error.
    QTest::newRow("90 + 360 * 2000")
        << home << 720090.0 << true << 200.0 << QPoint(232, -50) << 232.0 << -50.0 << 1e-9 << 151;
    QTest::newRow("180 + 360 * 1e6")
        << home << 360000180.0 << true << 200.0 << QPoint(32, 150) << 32.0 << 150.0 << 1e-6 << 200;
    QTest::newRow("negative step")
        << home << 0.0 << true << -200.0 << QPoint(32, 150) << 32.0 << 150.0 << 0.0 << 200;
    QTest::newRow("negative step at 90")
        << home << 90.0 << true << -100.0 << QPoint(232, 250) << 232.0 << 250.0 << 0.0 << 100;
    QTest::newRow("pen up") << home << 0.0 << false << 200.0 << QPoint(432, 150) << 432.0 << 150.0
                            << 0.0 << 0;
    QTest::newRow("zero step") << home << 30.0 << true << 0.0 << home << 232.0 << 150.0 << 0.0 << 0;
    // Halfway targets go to the even pixel.
    QTest::newRow("2.5 -> 2") << QPoint(0, 0) << 0.0 << true << 2.5 << QPoint(2, 0) << 2.5 << 0.0
                              << 0.0 << 2;
    QTest::newRow("3.5 -> 4") << QPoint(0, 0) << 0.0 << true << 3.5 << QPoint(4, 0) << 3.5 << 0.0
                              << 0.0 << 4;
    QTest::newRow("-2.5 -> -2") << QPoint(0, 0) << 0.0 << true << -2.5 << QPoint(-2, 0) << -2.5
                                << 0.0 << 0.0 << 1;
    QTest::newRow("12.5 -> 12") << QPoint(10, 10) << 0.0 << true << 2.5 << QPoint(12, 10) << 12.5
                                << 10.0 << 0.0 << 2;
    QTest::newRow("y -2.5 -> -2") << QPoint(0, 0) << 90.0 << true << 2.5 << QPoint(0, -2) << 0.0
                                  << -2.5 << 1e-15 << 1;
    QTest::newRow("x -3.5 -> -4 at 180")
        << QPoint(0, 0) << 180.0 << true << 3.5 << QPoint(-4, 0) << -3.5 << 0.0 << 1e-15 << 1;
    // Beyond the 32-bit pixel range the target saturates and the line is clipped.
    QTest::newRow("1e300 right") << QPoint(0, 0) << 0.0 << true << 1e300 << QPoint(intMax, 0)
                                 << 1e300 << 0.0 << 0.0 << -1;
    QTest::newRow("1e12 left") << QPoint(5, 5) << 180.0 << true << 1e12 << QPoint(intMin, 5)
                               << -999999999995.0 << 5.0 << 1e-7 << 6;
    QTest::newRow("max double down-left")
        << QPoint(5, 5) << 225.0 << true << std::numeric_limits<double>::max()
        << QPoint(intMin, intMax) << -std::numeric_limits<double>::max() / std::sqrt(2.0)
        << std::numeric_limits<double>::max() / std::sqrt(2.0) << 1e295 << 6;
    QTest::newRow("infinite step at 45")
        << QPoint(0, 0) << 45.0 << true << inf << QPoint(intMax, intMin) << inf << -inf << 0.0 << 1;
    // A target that is not a number has no pixel: the pen stays and nothing is drawn.
    QTest::newRow("infinite step at 0")
        << QPoint(7, 7) << 0.0 << true << inf << QPoint(7, 7) << inf << notANumber << 0.0 << 0;
    QTest::newRow("NaN step") << QPoint(7, 7) << 30.0 << true << notANumber << QPoint(7, 7)
                              << notANumber << notANumber << 0.0 << 0;
    QTest::newRow("infinite heading") << QPoint(7, 7) << inf << true << 10.0 << QPoint(7, 7)
                                      << notANumber << notANumber << 0.0 << 0;
}

void MotionTest::moves()
{
    QFETCH(QPoint, start);
    QFETCH(double, heading);
    QFETCH(bool, penDown);
    QFETCH(double, step);
    QFETCH(QPoint, end);
    QFETCH(double, expectedNeux);
    QFETCH(double, expectedNeuy);
    QFETCH(double, tolerance);
    QFETCH(int, pixelsDrawn);

    canvas().MoveTo(start.x(), start.y());
    richtung = heading;
    penaktiv = penDown;
    forwd(step);

    QCOMPARE(canvas().penPos(), end);
    QVERIFY2(sameDouble(neux, expectedNeux, tolerance), qPrintable(QString::number(neux, 'g', 17)));
    QVERIFY2(sameDouble(neuy, expectedNeuy, tolerance), qPrintable(QString::number(neuy, 'g', 17)));
    QCOMPARE(richtung, heading);

    const QSet<QPoint> black = pixelsOf(canvas().image(), Qt::black);
    if (pixelsDrawn < 0) // to the window's edge, whatever size the screen gives it
        QCOMPARE(black, horizontalRun(start.y(), start.x(), canvas().image().width() - 1));
    else
        QCOMPARE(black.size(), pixelsDrawn);
    if (pixelsDrawn != 0 && QRect(QPoint(), turtlegraphik->size()).contains(start))
        QVERIFY(black.contains(start));
}

void MotionTest::extendedPrecisionIsKept()
{
    // At 17 degrees the extended computation and a plain double one part in the last bit.
    canvas().MoveTo(0, 0);
    richtung = 17;
    forwd(100);
    QCOMPARE(neux, 0x1.7e859b650c331p+6);
    QCOMPARE(neuy, -0x1.d3cb7343dfe07p+4);
    QVERIFY(neux != std::cos(17 * M_PI / 180) * 100);
    QVERIFY(neuy != std::sin(-17 * M_PI / 180) * 100);
    QCOMPARE(canvas().penPos(), QPoint(96, -29));
}

void MotionTest::roundingErrorsAddUpAlongAPath()
{
    // Each move starts from the rounded pixel, so the dropped fractions are never made up.
    canvas().MoveTo(100, 100);
    for (int move = 0; move < 10; ++move)
        forwd(0.4);
    QCOMPARE(canvas().penPos(), QPoint(100, 100));
    QCOMPARE(neux, 100.4);
    QVERIFY(canvas().image().isNull() || pixelsOf(canvas().image(), Qt::black).isEmpty());

    for (int move = 0; move < 10; ++move)
        forwd(0.6);
    QCOMPARE(canvas().penPos(), QPoint(110, 100));
    QCOMPARE(pixelsOf(canvas().image(), Qt::black), horizontalRun(100, 100, 109));

    // At 45 degrees every step of 1 rounds to (1, -1), not to (0.71, -0.71).
    canvas().MoveTo(200, 300);
    lft(45);
    for (int move = 0; move < 20; ++move)
        forwd(1);
    QCOMPARE(canvas().penPos(), QPoint(220, 280));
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
    QVERIFY(canvas().image().isNull());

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
    QVERIFY(older->canvas().image().isNull());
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
    QVERIFY(hidden->canvas().image().isNull());
    QVERIFY(older->canvas().image().isNull());
    QCOMPARE(turtlegraphik, hidden);
    QCOMPARE(hidden->canvas().penPos(), QPoint(232, 150));
    QCOMPARE(richtung, 360.0);
}

TURTLE_TEST_MAIN(MotionTest)
#include "tst_motion.moc"
