// A program that reacts: keys, clicks and timers bound to the current turtle window run their
// actions while events are handled.
#include "capturedstderr.h"
#include "testsupport.h"

#include <QElapsedTimer>

class EventsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { turtle_init(); }
    void onkeyRunsTheActionForItsKey_data();
    void onkeyRunsTheActionForItsKey();
    void anEmptyActionRemovesTheKey();
    void anUnknownKeyNameIsASlip();
    void onclickGetsTheClientPixel_data();
    void onclickGetsTheClientPixel();
    void anEmptyActionRemovesTheClick();
    void ontimerFiresOnceAfterTheDelay();
};

void EventsTest::onkeyRunsTheActionForItsKey_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("otherKey");
    // Tk's keysyms, and Qt's keys a keyboard sends for them.
    QTest::newRow("Up") << "Up" << int(Qt::Key_Up) << int(Qt::Key_Down);
    QTest::newRow("Down") << "Down" << int(Qt::Key_Down) << int(Qt::Key_Up);
    QTest::newRow("Left") << "Left" << int(Qt::Key_Left) << int(Qt::Key_Right);
    QTest::newRow("Right") << "Right" << int(Qt::Key_Right) << int(Qt::Key_Left);
    QTest::newRow("space") << "space" << int(Qt::Key_Space) << int(Qt::Key_Return);
    QTest::newRow("Return") << "Return" << int(Qt::Key_Return) << int(Qt::Key_Space);
    QTest::newRow("Escape") << "Escape" << int(Qt::Key_Escape) << int(Qt::Key_Space);
    QTest::newRow("a") << "a" << int(Qt::Key_A) << int(Qt::Key_B);
    QTest::newRow("z") << "z" << int(Qt::Key_Z) << int(Qt::Key_Y);
    QTest::newRow("0") << "0" << int(Qt::Key_0) << int(Qt::Key_1);
    QTest::newRow("9") << "9" << int(Qt::Key_9) << int(Qt::Key_8);
}

void EventsTest::onkeyRunsTheActionForItsKey()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(int, otherKey);
    int runs = 0;
    turtle::onkey([&runs] { ++runs; }, name.toStdString());
    QTest::keyClick(turtlegraphik, Qt::Key(otherKey));
    QCOMPARE(runs, 0);
    QTest::keyClick(turtlegraphik, Qt::Key(key));
    QCOMPARE(runs, 1);
    // Wherever the focus is in the window: a button of it, say.
    QTest::keyClick(turtlegraphik->Panel1, Qt::Key(key));
    QCOMPARE(runs, 2);
}

void EventsTest::anEmptyActionRemovesTheKey()
{
    int runs = 0;
    turtle::onkey([&runs] { ++runs; }, "Up");
    turtle::onkey({}, "Up");
    QTest::keyClick(turtlegraphik, Qt::Key_Up);
    QCOMPARE(runs, 0);
}

void EventsTest::anUnknownKeyNameIsASlip()
{
    CapturedStderr errors;
    int runs = 0;
    turtle::onkey([&runs] { ++runs; }, "up");
    turtle::onkey([&runs] { ++runs; }, "Upp");
    QTest::keyClick(turtlegraphik, Qt::Key_Up);
    QCOMPARE(runs, 0);
    QCOMPARE(errors.text(), "turtle::onkey: the key name \"up\" is unknown; keys are named as in "
                            "Python's turtle: \"Up\", \"space\", \"Return\", \"a\", \"7\", ...\n");
}

void EventsTest::onclickGetsTheClientPixel_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::newRow("home") << QPoint(232, 150);
    // Not (0, 0): QTest clicks a null point at the widget's centre.
    QTest::newRow("top left") << QPoint(1, 2);
    QTest::newRow("near the bottom right") << QPoint(400, 290);
}

void EventsTest::onclickGetsTheClientPixel()
{
    QFETCH(QPoint, at);
    QList<QPoint> clicks;
    turtle::onclick([&clicks](int x, int y) { clicks << QPoint(x, y); });
    // Where the pen's pixel (x, y) is in the window, a click there is at (x, y). Clicked on the
    // window as the window system delivers it: Qt finds the widget under the pointer, and the
    // canvas lets clicks through to the window beneath.
    turtle::setposition(at.x(), at.y());
    Canvas &canvas = turtlegraphik->canvas();
    const QPoint inWindow = canvas.mapTo(turtlegraphik, canvas.penPos());
    QTest::mouseClick(turtlegraphik->windowHandle(), Qt::LeftButton, {}, inWindow);
    QCOMPARE(clicks, QList<QPoint>{at});
    QTest::mouseClick(turtlegraphik->windowHandle(), Qt::RightButton, {}, inWindow);
    QCOMPARE(clicks.size(), 1);
    // Sent to the canvas itself, as a test or an accessibility tool may, it counts the same.
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, canvas.penPos());
    QCOMPARE(clicks, (QList<QPoint>{at, at}));
}

void EventsTest::anEmptyActionRemovesTheClick()
{
    int runs = 0;
    turtle::onclick([&runs](int, int) { ++runs; });
    turtle::onclick({});
    QTest::mouseClick(turtlegraphik->windowHandle(), Qt::LeftButton, {}, QPoint(200, 200));
    QTest::mouseClick(&turtlegraphik->canvas(), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(runs, 0);
}

void EventsTest::ontimerFiresOnceAfterTheDelay()
{
    int runs = 0;
    QElapsedTimer clock;
    clock.start();
    qint64 firedAfter = -1;
    turtle::ontimer(
        [&] {
            ++runs;
            firedAfter = clock.elapsed();
        },
        120);
    QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 5000);
    QVERIFY2(firedAfter >= 120, qPrintable(QString::number(firedAfter)));
    QTest::qWait(300);
    QCOMPARE(runs, 1);
}

TURTLE_TEST_MAIN(EventsTest)
#include "tst_events.moc"
