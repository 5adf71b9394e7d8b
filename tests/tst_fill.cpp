// Python's turtle's filling, dot, background colour and clear on the module's one turtle:
// what lands in the drawing and in its saved picture, and the slips, one line each.
#include "capturedstderr.h"
#include "testsupport.h"
#include "turtlepicture.h"

#include <QTemporaryDir>

#include <functional>

namespace {

using Calls = std::function<void()>;

const QRgb transparent = 0;

QRgb at(const QImage &image, int x, int y)
{
    return image.valid(x, y) ? image.pixel(x, y) : transparent;
}

// The drawing a fresh turtle leaves after `calls`, from home facing right with the pen down.
QImage drawingOf(const Calls &calls)
{
    turtle_init();
    calls();
    return turtlegraphik->canvas().image().convertToFormat(QImage::Format_ARGB32);
}

// The square turtle::forward and turtle::left trace from home: 100 pixels right, then up.
void squareFromHome()
{
    for (int side = 0; side < 4; ++side) {
        turtle::forward(100);
        turtle::left(90);
    }
}

void star()
{
    for (int point = 0; point < 5; ++point) {
        turtle::forward(150);
        turtle::right(144);
    }
}

QRgb rgb(int r, int g, int b)
{
    return qRgb(r, g, b);
}

} // namespace

Q_DECLARE_METATYPE(Calls)

class FillTest : public QObject
{
    Q_OBJECT

private slots:
    void fillLandsInsideTheSquare_data();
    void fillLandsInsideTheSquare();
    void theOutlineStaysOnTop_data();
    void theOutlineStaysOnTop();
    void theFillCoversWhatWasDrawnBefore();
    void aShapeOfFewerThanThreePositionsIsNotFilled();
    void beginFillAgainRestartsTheShape();
    void endFillWithoutBeginFillSaysOneLine();
    void endFillEndsTheShape();
    void unknownFillColourKeepsTheFill();
    void dotSizes_data();
    void dotSizes();
    void negativeDotSaysOneLine();
    void backgroundInTheSavedPicture_data();
    void backgroundInTheSavedPicture();
    void backgroundOnTheScreen();
    void clearKeepsTheTurtle();
    void clearEndsAFill();
};

void FillTest::fillLandsInsideTheSquare_data()
{
    QTest::addColumn<Calls>("calls");
    // Each traces the square (232, 50) to (332, 150) with its corners at pen positions.
    QTest::newRow("counterclockwise, left") << Calls(squareFromHome);
    QTest::newRow("clockwise, right") << Calls([] {
        turtle::left(90);
        for (int side = 0; side < 4; ++side) {
            turtle::forward(100);
            turtle::right(90);
        }
    });
    QTest::newRow("by setposition") << Calls([] {
        turtle::setposition(332, 150);
        turtle::setposition(332, 50);
        turtle::setposition(232, 50);
        turtle::setposition(232, 150);
    });
}

void FillTest::fillLandsInsideTheSquare()
{
    QFETCH(Calls, calls);
    const QImage image = drawingOf([&] {
        turtle::fillcolor("red");
        turtle::begin_fill();
        calls();
        turtle::end_fill();
    });
    // The outline on every edge pixel, the fill on every pixel within, nothing outside.
    for (int y = 40; y <= 160; ++y)
        for (int x = 222; x <= 342; ++x) {
            const bool edge = ((x == 232 || x == 332) && y >= 50 && y <= 150) ||
                              ((y == 50 || y == 150) && x >= 232 && x <= 332);
            const bool within = x > 232 && x < 332 && y > 50 && y < 150;
            const QRgb expected = edge ? rgb(0, 0, 0) : within ? rgb(255, 0, 0) : transparent;
            QVERIFY2(at(image, x, y) == expected,
                     qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
}

void FillTest::theOutlineStaysOnTop_data()
{
    QTest::addColumn<Calls>("shape");
    QTest::addColumn<QPoint>("inside");
    QTest::newRow("square") << Calls(squareFromHome) << QPoint(282, 100);
    QTest::newRow("circle") << Calls([] { turtle::circle(60); }) << QPoint(232, 90);
    QTest::newRow("star, 3 pixels wide") << Calls([] {
        turtle::pensize(3);
        star();
    }) << QPoint(250, 160);
    QTest::newRow("two colours and a dot") << Calls([] {
        turtle::forward(100);
        turtle::pencolor("blue");
        turtle::dot(9);
        turtle::left(120);
        turtle::forward(100);
        turtle::pencolor(0, 128, 0);
        turtle::left(120);
        turtle::forward(100);
    }) << QPoint(282, 130);
}

void FillTest::theOutlineStaysOnTop()
{
    QFETCH(Calls, shape);
    QFETCH(QPoint, inside);
    const QImage outline = drawingOf(shape);
    const QImage filled = drawingOf([&] {
        turtle::fillcolor(255, 200, 0);
        turtle::begin_fill();
        shape();
        turtle::end_fill();
    });
    // Every pixel the shape drew alone is drawn the same over the fill; the rest is fill or
    // nothing.
    QCOMPARE(filled.size(), outline.size());
    int fill = 0;
    for (int y = 0; y < filled.height(); ++y)
        for (int x = 0; x < filled.width(); ++x) {
            const QRgb drawn = outline.pixel(x, y);
            if (drawn != transparent)
                QCOMPARE(filled.pixel(x, y), drawn);
            else if (filled.pixel(x, y) != transparent) {
                QCOMPARE(filled.pixel(x, y), rgb(255, 200, 0));
                ++fill;
            }
        }
    QCOMPARE(filled.pixel(inside), rgb(255, 200, 0));
    QVERIFY(fill > 100);
}

void FillTest::theFillCoversWhatWasDrawnBefore()
{
    // Python puts the fill over what was drawn before begin_fill.
    const QImage image = drawingOf([] {
        turtle::pencolor("blue");
        turtle::setposition(282, 10);
        turtle::setposition(282, 190);
        turtle::pencolor("black");
        turtle::penup();
        turtle::home();
        turtle::pendown();
        turtle::fillcolor("green");
        turtle::begin_fill();
        squareFromHome();
        turtle::end_fill();
    });
    QCOMPARE(at(image, 282, 100), rgb(0, 128, 0));
    QCOMPARE(at(image, 282, 30), rgb(0, 0, 255));
    QCOMPARE(at(image, 282, 170), rgb(0, 0, 255));
}

void FillTest::aShapeOfFewerThanThreePositionsIsNotFilled()
{
    const QImage line = drawingOf([] { turtle::forward(100); });
    const QImage image = drawingOf([] {
        turtle::begin_fill();
        turtle::forward(100);
        turtle::end_fill();
    });
    QCOMPARE(image, line);
}

void FillTest::beginFillAgainRestartsTheShape()
{
    // Pen up all the way: the moves trace the shape without drawing it.
    const QImage image = drawingOf([] {
        turtle::penup();
        turtle::fillcolor("red");
        turtle::begin_fill();
        turtle::setposition(10, 10);
        turtle::setposition(10, 290);
        turtle::setposition(232, 150);
        turtle::begin_fill();
        squareFromHome();
        turtle::end_fill();
    });
    QCOMPARE(at(image, 282, 100), rgb(255, 0, 0));
    QCOMPARE(at(image, 232, 100), rgb(255, 0, 0)); // the left edge, not drawn over
    QCOMPARE(at(image, 100, 150), transparent);    // the first shape's
    QCOMPARE(at(image, 20, 30), transparent);      // the first shape's
}

// The only test here that makes this slip: each kind is told once in a program run.
void FillTest::endFillWithoutBeginFillSaysOneLine()
{
    turtle_init();
    CapturedStderr err;
    turtle::forward(50);
    turtle::left(90);
    turtle::forward(50);
    turtle::end_fill();
    turtle::end_fill();
    QCOMPARE(err.text(), QStringLiteral("turtle::end_fill: no shape is being traced to fill; "
                                        "call turtle::begin_fill() before its first move\n"));
    // The two lines and nothing between them.
    const QImage image = turtlegraphik->canvas().image();
    QCOMPARE(pixelsOf(image, Qt::black), horizontalRun(150, 232, 281) | verticalRun(282, 101, 150));
    QCOMPARE(pixelsOf(image, Qt::transparent).size(), image.width() * image.height() - 100);
}

void FillTest::endFillEndsTheShape()
{
    turtle_init();
    turtle::fillcolor("red");
    turtle::begin_fill();
    squareFromHome();
    turtle::end_fill();
    QVERIFY(!turtlegraphik->canvas().isFilling());
    // A second end_fill fills nothing more.
    turtle::penup();
    turtle::setposition(100, 100);
    turtle::setposition(100, 200);
    turtle::end_fill();
    QVERIFY(pixelsOf(turtlegraphik->canvas().image(), Qt::red).contains(QPoint(282, 100)));
    QVERIFY(!pixelsOf(turtlegraphik->canvas().image(), Qt::red).contains(QPoint(200, 140)));
}

// The only test here that makes this slip.
void FillTest::unknownFillColourKeepsTheFill()
{
    CapturedStderr err;
    const QImage image = drawingOf([] {
        turtle::fillcolor("blue");
        turtle::fillcolor("redd");
        turtle::begin_fill();
        squareFromHome();
        turtle::end_fill();
    });
    QCOMPARE(err.text(), QStringLiteral("turtle::fillcolor: the colour name \"redd\" is unknown; "
                                        "the nearest is \"red\", and the fill keeps its colour\n"));
    QCOMPARE(at(image, 282, 100), rgb(0, 0, 255));
}

void FillTest::dotSizes_data()
{
    QTest::addColumn<int>("penSize");
    QTest::addColumn<int>("diameter");
    QTest::addColumn<QRect>("extent");
    // Python's default: max(pensize + 4, 2 * pensize); an even one reaches a pixel further up
    // and left than right and down, as Tk's dots do. Centred on home, (232, 150).
    QTest::newRow("default, pen 1: 5") << 1 << 0 << QRect(QPoint(230, 148), QPoint(234, 152));
    QTest::newRow("default, pen 3: 7") << 3 << 0 << QRect(QPoint(229, 147), QPoint(235, 153));
    QTest::newRow("default, pen 4: 8") << 4 << 0 << QRect(QPoint(228, 146), QPoint(235, 153));
    QTest::newRow("default, pen 6: 12") << 6 << 0 << QRect(QPoint(226, 144), QPoint(237, 155));
    QTest::newRow("1") << 1 << 1 << QRect(QPoint(232, 150), QPoint(232, 150));
    QTest::newRow("20, pen 3") << 3 << 20 << QRect(QPoint(222, 140), QPoint(241, 159));
    QTest::newRow("31") << 1 << 31 << QRect(QPoint(217, 135), QPoint(247, 165));
}

void FillTest::dotSizes()
{
    QFETCH(int, penSize);
    QFETCH(int, diameter);
    QFETCH(QRect, extent);
    const QImage image = drawingOf([&] {
        turtle::pensize(penSize);
        turtle::pencolor("purple");
        turtle::dot(diameter);
    });
    const QSet<QPoint> dot = pixelsOf(image, QColor(128, 0, 128));
    QRect bounds;
    for (const QPoint pixel : dot)
        bounds |= QRect(pixel, QSize(1, 1));
    QCOMPARE(bounds, extent);
    // A disc: the middle row and column whole, the corners empty from 3 pixels on.
    QCOMPARE(pixelsOf(image, Qt::transparent).size(), image.width() * image.height() - dot.size());
    QVERIFY(dot.contains(horizontalRun(extent.center().y(), extent.left(), extent.right())));
    QVERIFY(dot.contains(verticalRun(extent.center().x(), extent.top(), extent.bottom())));
    if (extent.width() >= 3)
        QVERIFY(!dot.contains(extent.topLeft()) && !dot.contains(extent.bottomRight()));
    // The turtle stays.
    QCOMPARE(turtle::position(), (turtle::Point{232, 150}));
}

// The only test here that makes this slip.
void FillTest::negativeDotSaysOneLine()
{
    CapturedStderr err;
    const QImage image = drawingOf([] {
        turtle::dot(-5);
        turtle::dot(-1);
    });
    QCOMPARE(err.text(), QStringLiteral("turtle::dot: the diameter -5 is negative (0 takes the "
                                        "pen's size); the turtle draws nothing\n"));
    QVERIFY(image.isNull());
}

void FillTest::backgroundInTheSavedPicture_data()
{
    QTest::addColumn<Calls>("background");
    QTest::addColumn<QRgb>("expected");
    QTest::newRow("white unless set") << Calls([] {}) << rgb(255, 255, 255);
    QTest::newRow("by name") << Calls([] { turtle::bgcolor("light blue"); }) << rgb(173, 216, 230);
    QTest::newRow("by hex digits")
        << Calls([] { turtle::bgcolor("#102030"); }) << rgb(0x10, 0x20, 0x30);
    QTest::newRow("red, green, blue, clamped")
        << Calls([] { turtle::bgcolor(300, 128, -4); }) << rgb(255, 128, 0);
    // The slip is told by unknownFillColourKeepsTheFill's fill colour before.
    QTest::newRow("an unknown name keeps it") << Calls([] {
        turtle::bgcolor("yellow");
        turtle::bgcolor("yelow");
    }) << rgb(255, 255, 0);
    QTest::newRow("after the lines") << Calls([] {
        turtle::penup();
        turtle::home();
        turtle::bgcolor("black");
    }) << rgb(0, 0, 0);
}

void FillTest::backgroundInTheSavedPicture()
{
    QFETCH(Calls, background);
    QFETCH(QRgb, expected);
    turtle_init();
    turtle::pencolor("red");
    turtle::forward(100);
    background();
    QTemporaryDir folder;
    const QString path = folder.filePath("picture.png");
    QVERIFY(saveTurtlePicture(path).isEmpty());
    const QImage picture(path);
    QCOMPARE(picture.size(), layoutClientSize);
    // Everywhere but the line, which stays.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const bool line = y == 150 && x >= 232 && x < 332;
            QCOMPARE(picture.pixel(x, y), line ? rgb(255, 0, 0) : expected);
        }
}

void FillTest::backgroundOnTheScreen()
{
    turtle_init();
    QVERIFY(QTest::qWaitForWindowExposed(turtlegraphik));
    turtle::forward(100);
    turtle::bgcolor("navy");
    const QImage shot = turtlegraphik->grab().toImage();
    QCOMPARE(shot.pixelColor(300, 200), QColor(0, 0, 128));
    QCOMPARE(shot.pixelColor(282, 150), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(282, 151), QColor(0, 0, 128));
}

void FillTest::clearKeepsTheTurtle()
{
    turtle_init();
    turtle::pencolor("red");
    turtle::pensize(3);
    turtle::bgcolor("yellow");
    turtle::forward(100);
    turtle::left(30);
    turtle::penup();
    turtle::clear();
    QVERIFY(turtlegraphik->canvas().drawnBounds().isEmpty());
    QCOMPARE(pixelsOf(turtlegraphik->canvas().image(), Qt::red), QSet<QPoint>());
    QCOMPARE(turtle::position(), (turtle::Point{332, 150}));
    QCOMPARE(turtle::heading(), 30.0);
    QCOMPARE(turtle::isdown(), false);
    QCOMPARE(turtlegraphik->canvas().backgroundColor(), QColor(Qt::yellow));
    // The pen draws on as before, from where it was.
    turtle::pendown();
    turtle::setheading(0);
    turtle::forward(50);
    const QImage image = turtlegraphik->canvas().image().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(at(image, 360, 151), rgb(255, 0, 0)); // 3 pixels wide
    QCOMPARE(at(image, 300, 150), transparent);    // the line before clear
    const QImage picture = turtlePicture(turtlegraphik->canvas(), layoutClientSize);
    QCOMPARE(picture.pixel(300, 150), rgb(255, 255, 0));
}

void FillTest::clearEndsAFill()
{
    // As Python's clear: the shape being traced goes with the drawing.
    turtle_init();
    turtle::fillcolor("red");
    turtle::begin_fill();
    turtle::forward(100);
    turtle::left(90);
    turtle::clear();
    QVERIFY(!turtlegraphik->canvas().isFilling());
    turtle::forward(100);
    turtle::left(90);
    turtle::forward(100);
    turtle::end_fill();
    QCOMPARE(pixelsOf(turtlegraphik->canvas().image(), Qt::red), QSet<QPoint>());
}

TURTLE_TEST_MAIN(FillTest)
#include "tst_fill.moc"
