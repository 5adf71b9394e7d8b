// Undo, reset, stamp and write on the module's one turtle and on turtle::Turtle: what lands in
// the drawing, what undo takes back, and how far back it reaches.
#include "capturedstderr.h"
#include "testsupport.h"
#include "turtlepicture.h"

#include <turtle/turtle.h>

#include <functional>

namespace {

using Calls = std::function<void()>;

// The picture of the current window's drawing over a fixed frame, so that pictures of
// drawings of different extents compare pixel for pixel.
QImage picture()
{
    return turtlePicture(turtlegraphik->canvas(), QSize(640, 400));
}

struct TurtleState
{
    QPoint pen;
    double heading;
    bool down;
    QColor color;
    int width;
    bool filling;
    friend bool operator==(const TurtleState &, const TurtleState &) = default;
};

TurtleState moduleState()
{
    const Canvas &canvas = turtlegraphik->canvas();
    return {canvas.penPos(),   richtung,          penaktiv,
            canvas.penColor(), canvas.penWidth(), canvas.isFilling()};
}

// Something on the drawing for the action under test to go over.
void someDrawing()
{
    turtle::pencolor("blue");
    turtle::pensize(3);
    turtle::forward(80);
    turtle::left(60);
    turtle::pensize(1);
    turtle::forward(50);
}

int countDiffering(const QImage &a, const QImage &b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

} // namespace

Q_DECLARE_METATYPE(Calls)

class UndoTest : public QObject
{
    Q_OBJECT

private slots:
    void undoTakesBackOneAction_data();
    void undoTakesBackOneAction();
    void undoReachesBackAThousandActions();
    void undoWithNothingLeftSaysOneLine();
    void undoOfOneTurtleLeavesAnothersLines();
    void undoInsideAFillTakesBackItsCorner();
    void resetIsTurtleInit();
    void stampIsTheTurtlesShapeInItsColours();
    void writeAlignsOnThePen_data();
    void writeAlignsOnThePen();
    void writeWithMoveGoesToTheEnd();
    void unknownAlignmentSaysOneLine();
};

void UndoTest::undoTakesBackOneAction_data()
{
    QTest::addColumn<Calls>("action");
    QTest::newRow("line") << Calls([] { turtle::forward(70); });
    QTest::newRow("pen size") << Calls([] { turtle::pensize(7); });
    QTest::newRow("back") << Calls([] { turtle::back(70); });
    QTest::newRow("lineto") << Calls([] { turtle::lineto(10, 20); });
    QTest::newRow("turn") << Calls([] { turtle::right(33); });
    QTest::newRow("setheading") << Calls([] { turtle::setheading(200); });
    QTest::newRow("pen up") << Calls([] { turtle::penup(); });
    QTest::newRow("pen colour") << Calls([] { turtle::pencolor("red"); });
    QTest::newRow("circle") << Calls([] { turtle::circle(40); });
    QTest::newRow("dot") << Calls([] { turtle::dot(20); });
    QTest::newRow("stamp") << Calls([] { turtle::stamp(); });
    QTest::newRow("text") << Calls([] { turtle::write("Hallo", false, "left", 20); });
    QTest::newRow("text that moves") << Calls([] { turtle::write("Hallo", true); });
    QTest::newRow("fill") << Calls([] {
        turtle::fillcolor("orange");
        turtle::begin_fill();
        turtle::circle(30);
    });
    QTest::newRow("begin_fill") << Calls([] { turtle::begin_fill(); });
    QTest::newRow("forwd") << Calls([] { forwd(45); });
    QTest::newRow("lft") << Calls([] { lft(45); });
}

void UndoTest::undoTakesBackOneAction()
{
    QFETCH(Calls, action);
    turtle_init();
    someDrawing();
    // The lines' pens of both kinds: ours for one pixel, Qt's for more.
    turtle::pensize(QTest::currentDataTag() == QByteArray("back") ? 9 : 1);
    const QImage before = picture();
    const TurtleState stateBefore = moduleState();
    action();
    // What the action is last: the fill's end, not the moves of its outline.
    if (turtlegraphik->canvas().isFilling() && !stateBefore.filling &&
        QTest::currentDataTag() == QByteArray("fill")) {
        const QImage outlined = picture();
        turtle::end_fill();
        QVERIFY(picture() != outlined);
        turtle::undo();
        QCOMPARE(picture(), outlined);
        return;
    }
    QVERIFY(picture() != before || moduleState() != stateBefore);
    turtle::undo();
    QCOMPARE(moduleState(), stateBefore);
    QCOMPARE(countDiffering(picture(), before), 0);
}

void UndoTest::undoReachesBackAThousandActions()
{
    turtle_init();
    // Each step a new pixel run and turn, so that any action settled too early shows.
    const auto step = [](int i) {
        turtle::pencolor(i % 255, 0, 255 - i % 255);
        turtle::forward(3 + i % 7);
        turtle::left(29);
    };
    for (int i = 0; i < 700; ++i)
        step(i);
    const QImage after700 = picture();
    const TurtleState state700 = moduleState();
    for (int i = 700; i < 700 + 333; ++i)
        step(i);
    // 999 actions back: 333 steps of three actions each.
    for (int i = 0; i < 999; ++i)
        turtle::undo();
    QCOMPARE(moduleState(), state700);
    QCOMPARE(countDiffering(picture(), after700), 0);
}

void UndoTest::undoWithNothingLeftSaysOneLine()
{
    turtle_init();
    turtle::forward(30);
    turtle::undo();
    const QImage empty = picture();
    CapturedStderr err;
    turtle::undo();
    turtle::undo();
    QCOMPARE(err.text(), QStringLiteral("turtle::undo: there is nothing left to undo; the turtle "
                                        "keeps its last 1000 actions, and clear, reset and "
                                        "turtle_init forget them\n"));
    QCOMPARE(picture(), empty);

    turtle::forward(30);
    turtle::clear();
    turtle::undo();
    QCOMPARE(turtlegraphik->canvas().penPos(), QPoint(homex + 30, homey));
}

void UndoTest::undoOfOneTurtleLeavesAnothersLines()
{
    turtle_init();
    turtle::Turtle red;
    red.pencolor("red");
    red.pensize(5);
    red.forward(100);
    // Across the red line, after it.
    turtle::setposition(homex + 50, homey - 40);
    turtle::setheading(270);
    turtle::pencolor("blue");
    turtle::pensize(3);
    turtle::forward(80);
    const QImage withBoth = picture();
    red.undo();
    const QImage blueAlone = picture();
    // Where the blue line crosses, it stays blue; the red line is gone everywhere else.
    QCOMPARE(blueAlone.pixel(homex + 50, homey), QColor("blue").rgb());
    QCOMPARE(blueAlone.pixel(homex + 20, homey), qRgb(255, 255, 255));
    QCOMPARE(withBoth.pixel(homex + 20, homey), QColor("red").rgb());
    QCOMPARE(red.xcor(), double(homex));
}

void UndoTest::undoInsideAFillTakesBackItsCorner()
{
    turtle_init();
    turtle::fillcolor("green");
    turtle::begin_fill();
    turtle::forward(100);
    turtle::left(90);
    turtle::forward(100);
    turtle::forward(50); // a corner too far, taken back
    turtle::undo();
    turtle::left(90);
    turtle::forward(100);
    turtle::end_fill();
    const QImage filled = picture();

    turtle_init();
    turtle::fillcolor("green");
    turtle::begin_fill();
    for (int side = 0; side < 3; ++side) {
        turtle::forward(100);
        turtle::left(90);
    }
    turtle::end_fill();
    QCOMPARE(countDiffering(filled, picture()), 0);
}

void UndoTest::resetIsTurtleInit()
{
    turtle_init();
    const QImage fresh = picture();
    const TurtleState freshState = moduleState();
    someDrawing();
    turtle::fillcolor("red");
    turtle::begin_fill();
    turtle::penup();
    turtle::reset();
    QCOMPARE(moduleState(), freshState);
    QCOMPARE(picture(), fresh);
    QCOMPARE(neux, double(homex));
    // The fill colour is black again.
    turtle::begin_fill();
    for (int side = 0; side < 4; ++side) {
        turtle::forward(20);
        turtle::left(90);
    }
    turtle::end_fill();
    QCOMPARE(picture().pixel(homex + 10, homey - 10), qRgb(0, 0, 0));
}

void UndoTest::stampIsTheTurtlesShapeInItsColours()
{
    turtle_init();
    turtle::pencolor("red");
    turtle::fillcolor("yellow");
    turtle::setheading(90);
    const int first = turtle::stamp();
    QCOMPARE(turtle::stamp(), first + 1);
    const QImage stamped = picture();
    // Facing up: the tip above the pen, the notch below, filled inside, outlined around.
    QCOMPARE(stamped.pixel(homex, homey - 4), QColor("yellow").rgb());
    QCOMPARE(stamped.pixel(homex, homey + 10), qRgb(255, 255, 255));
    QCOMPARE(stamped.pixel(homex + 12, homey), qRgb(255, 255, 255));
    // The outline is smoothed: red where it covers a pixel most, paler beside.
    QList<QPoint> outline;
    for (int y = 0; y < stamped.height(); ++y)
        for (int x = 0; x < stamped.width(); ++x)
            if (const QColor c = stamped.pixelColor(x, y); c.red() > 200 && c.green() < 120)
                outline << QPoint(x, y);
    QVERIFY(outline.size() > 20);
    // Facing up, the shape lies around the pen: its tip 10 above, its flanks 7 to each side.
    for (const QPoint point : outline)
        QVERIFY2(qAbs(point.x() - homex) <= 8 && point.y() >= homey - 11 && point.y() <= homey + 8,
                 qPrintable(QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y())));
}

void UndoTest::writeAlignsOnThePen_data()
{
    QTest::addColumn<QString>("align");
    QTest::addColumn<double>("shareLeftOfPen");
    QTest::newRow("left") << "left" << 0.0;
    QTest::newRow("center") << "center" << 0.5;
    QTest::newRow("right") << "right" << 1.0;
}

void UndoTest::writeAlignsOnThePen()
{
    QFETCH(QString, align);
    QFETCH(double, shareLeftOfPen);
    turtle_init();
    turtle::pencolor("blue");
    turtle::write("Turtle", false, align.toStdString(), 24);
    const QImage written = picture();
    QRect box;
    for (int y = 0; y < written.height(); ++y)
        for (int x = 0; x < written.width(); ++x)
            if (written.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    QVERIFY(!box.isEmpty());
    // 24 points are 32 pixels: capitals about 23 high, all of it above the pen.
    QVERIFY2(box.height() > 18 && box.height() < 32, qPrintable(QString::number(box.height())));
    QVERIFY(box.bottom() < homey);
    QVERIFY(box.bottom() > homey - 12);
    const double leftOfPen = double(homex - box.left()) / box.width();
    QVERIFY2(qAbs(leftOfPen - shareLeftOfPen) < 0.1, qPrintable(QString::number(leftOfPen)));
    QVERIFY(!pixelsOf(written, QColor("blue")).isEmpty());
    // Where nothing was written no pixel changed, and the turtle stayed.
    QCOMPARE(turtlegraphik->canvas().penPos(), QPoint(homex, homey));
}

void UndoTest::writeWithMoveGoesToTheEnd()
{
    turtle_init();
    turtle::write("Turtle", true, "left", 24);
    const int end = turtlegraphik->canvas().penPos().x();
    QVERIFY(end > homex + 50 && end < homex + 120);
    QCOMPARE(turtlegraphik->canvas().penPos().y(), homey);
    // The pen was down: a line under the text, as Python's.
    QCOMPARE(picture().pixel(homex + 20, homey), qRgb(0, 0, 0));
}

void UndoTest::unknownAlignmentSaysOneLine()
{
    turtle_init();
    const QImage before = picture();
    CapturedStderr err;
    turtle::write("x", false, "middle");
    turtle::write("x", false, "centre");
    QCOMPARE(err.text(),
             QStringLiteral("turtle::write: the alignment \"middle\" is none of \"left\", "
                            "\"center\" and \"right\"; the turtle writes nothing\n"));
    QCOMPARE(picture(), before);
    turtle::undo();
    QCOMPARE(picture(), before);
}

TURTLE_TEST_MAIN(UndoTest)
#include "tst_undo.moc"
