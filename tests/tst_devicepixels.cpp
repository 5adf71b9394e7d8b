// At any device pixel ratio (QT_SCALE_FACTOR, one run per ratio) every line is equally thick
// in device pixels, pure pen colour on pure white, connected, and at whole ratios exactly
// the logical picture scaled up.
#include "testsupport.h"
#include "turtlepicture.h"

#include <QPainter>

#include <cmath>
#include <queue>

namespace {

int thicknessAt(qreal ratio)
{
    return std::max(1, int(std::floor(ratio + 0.5)));
}

// The turtle window as the screen shows it, in device pixels.
QImage deviceShot(QWidget *window)
{
    QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    shot.setDevicePixelRatio(1);
    return shot;
}

// Black pixels in a run across the line through device pixel (x, y), along `step`.
int runLength(const QImage &shot, QPoint at, QPoint step)
{
    // Back to the run's first pixel, then count forward.
    while (shot.valid(at - step) && shot.pixel(at - step) == qRgb(0, 0, 0))
        at -= step;
    int length = 0;
    for (QPoint p = at; shot.valid(p) && shot.pixel(p) == qRgb(0, 0, 0); p += step)
        ++length;
    return length;
}

// Whether all black pixels of `shot` inside `area` form one 8-connected shape.
bool blackIsConnected(const QImage &shot, const QRect &area)
{
    QList<QPoint> black;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (shot.pixel(x, y) == qRgb(0, 0, 0))
                black << QPoint(x, y);
    if (black.isEmpty())
        return false;
    QSet<QPoint> seen{black.first()};
    std::queue<QPoint> next;
    next.push(black.first());
    while (!next.empty()) {
        const QPoint p = next.front();
        next.pop();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q = p + QPoint(dx, dy);
                if (area.contains(q) && !seen.contains(q) && shot.pixel(q) == qRgb(0, 0, 0)) {
                    seen.insert(q);
                    next.push(q);
                }
            }
    }
    return seen.size() == black.size();
}

} // namespace

class DevicePixelsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void squareEdgesAreEquallyThick();
    void linesAtEveryPlaceAreEquallyThick();
    void onlyPenColourAndWhite();
    void wholeRatiosScaleTheLogicalPicture();
    void slantedLinesStayConnected_data();
    void slantedLinesStayConnected();
    void fillsAndDotsHaveOnlyTheirColours();
    void wholeRatiosScaleFillsAndDots();

private:
    qreal ratio = 1.0;
    int thickness = 1;
};

void DevicePixelsTest::init()
{
    turtle_init();
    QVERIFY(QTest::qWaitForWindowExposed(turtlegraphik));
    ratio = turtlegraphik->devicePixelRatioF();
    thickness = thicknessAt(ratio);
    QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
}

void DevicePixelsTest::squareEdgesAreEquallyThick()
{
    turtlegraphik->ZeichneClick();
    const QImage shot = deviceShot(turtlegraphik);
    // Across each edge, at every tenth logical pixel away from the corners.
    for (int along = 10; along < 140; along += 10) {
        const QPoint left(int((232 + 0.5) * ratio), int((along + 0.5) * ratio));
        const QPoint right(int((432 + 0.5) * ratio), int((along + 0.5) * ratio));
        QCOMPARE(runLength(shot, left, {1, 0}), thickness);
        QCOMPARE(runLength(shot, right, {1, 0}), thickness);
    }
    for (int along = 242; along < 432; along += 10) {
        const QPoint bottom(int((along + 0.5) * ratio), int((150 + 0.5) * ratio));
        QCOMPARE(runLength(shot, bottom, {0, 1}), thickness);
    }
    // Each edge is one unbroken run along its length.
    const int sideLength = runLength(shot, QPoint(int(232.5 * ratio), int(75.5 * ratio)), {0, 1});
    QVERIFY2(sideLength >= int(150 * ratio), qPrintable(QString::number(sideLength)));
    const int bottomLength =
        runLength(shot, QPoint(int(332.5 * ratio), int(150.5 * ratio)), {1, 0});
    QVERIFY2(bottomLength >= int(200 * ratio), qPrintable(QString::number(bottomLength)));
}

void DevicePixelsTest::linesAtEveryPlaceAreEquallyThick()
{
    // Three logical pixels apart, so that together they start at every fraction of a device
    // pixel that the ratios tried have (their periods are 1, 2 and 4 logical pixels).
    Canvas &canvas = turtlegraphik->canvas();
    for (int line = 0; line < 8; ++line) {
        canvas.MoveTo(250, 60 + 3 * line);
        canvas.LineTo(400, 60 + 3 * line);
        canvas.MoveTo(420 + 3 * line, 60);
        canvas.LineTo(420 + 3 * line, 140);
    }
    const QImage shot = deviceShot(turtlegraphik);
    for (int line = 0; line < 8; ++line) {
        const int y = 60 + 3 * line, x = 420 + 3 * line;
        for (int along : {260, 300, 333, 390})
            QCOMPARE(
                runLength(shot, QPoint(int((along + 0.5) * ratio), int((y + 0.5) * ratio)), {0, 1}),
                thickness);
        for (int along : {100, 111, 125, 133})
            QCOMPARE(
                runLength(shot, QPoint(int((x + 0.5) * ratio), int((along + 0.5) * ratio)), {1, 0}),
                thickness);
    }
}

void DevicePixelsTest::onlyPenColourAndWhite()
{
    turtlegraphik->ZeichneClick();
    const QImage shot = deviceShot(turtlegraphik);
    // Below the panel, around the square.
    const QRect around = QRect(QPoint(int(200 * ratio), int(60 * ratio)),
                               QPoint(int(460 * ratio), int(170 * ratio)));
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x) {
            const QRgb pixel = shot.pixel(x, y);
            QVERIFY2(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255),
                     qPrintable(QStringLiteral("(%1, %2) is #%3").arg(x).arg(y).arg(pixel, 6, 16)));
        }
}

void DevicePixelsTest::wholeRatiosScaleTheLogicalPicture()
{
    const int k = int(ratio);
    if (k != ratio)
        QSKIP("a whole ratio only");
    penaktiv = true;
    turtlegraphik->ZeichneClick();
    lft(30);
    forwd(120);
    lft(100);
    forwd(90);
    const QImage shot = deviceShot(turtlegraphik);
    // The logical picture on white, each pixel k x k: what the screen showed before lines had
    // device pixels of their own.
    const QRect area(0, 50, 460, 120);
    QImage expected(area.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter(&expected).drawImage(QPoint(0, 0), turtlegraphik->canvas().image(), area);
    expected = expected.scaled(area.size() * k);
    QCOMPARE(shot.copy(QRect(area.topLeft() * k, area.size() * k)), expected);
}

void DevicePixelsTest::slantedLinesStayConnected_data()
{
    QTest::addColumn<double>("heading");
    for (double heading : {45.0, 30.0, 60.0, 135.0, 200.0, 333.0})
        QTest::addRow("%g degrees", heading) << heading;
}

void DevicePixelsTest::slantedLinesStayConnected()
{
    QFETCH(double, heading);
    lft(heading);
    forwd(100);
    const QImage shot = deviceShot(turtlegraphik);
    const QRect logical = QRect(QPoint(132, 50), QPoint(332, 250));
    const QRect device(QPoint(int(logical.left() * ratio), int(logical.top() * ratio)),
                       QPoint(int(logical.right() * ratio), int(logical.bottom() * ratio)));
    QVERIFY(blackIsConnected(shot, device & shot.rect()));
    // No thicker than a square of the thickness, diagonally joined, in any row.
    for (int y = device.top(); y <= std::min(device.bottom(), shot.height() - 1); ++y) {
        int black = 0;
        for (int x = device.left(); x <= device.right(); ++x)
            black += shot.pixel(x, y) == qRgb(0, 0, 0);
        const double runPerRow = std::abs(1 / std::tan(heading * M_PI / 180));
        QVERIFY2(black <= int(std::ceil(runPerRow) + 2) * int(std::ceil(ratio)) + 2 * thickness,
                 qPrintable(QStringLiteral("row %1: %2 black").arg(y).arg(black)));
    }
}

namespace {

// A filled star around home with its outline in another colour, a dot at a point, on a
// background of its own; below the panel, within (200, 130) to (359, 259).
void filledStarAndDot()
{
    turtle::bgcolor("light yellow");
    turtle::pencolor("blue");
    turtle::fillcolor("red");
    turtle::begin_fill();
    for (int point = 0; point < 5; ++point) {
        turtle::forward(100);
        turtle::right(144);
    }
    turtle::end_fill();
    turtle::pencolor("dark green");
    turtle::dot(15);
}

const QRect aroundTheStar(200, 130, 160, 130);

} // namespace

void DevicePixelsTest::fillsAndDotsHaveOnlyTheirColours()
{
    filledStarAndDot();
    const QImage shot = deviceShot(turtlegraphik);
    const QSet<QRgb> colours{qRgb(255, 255, 224), qRgb(0, 0, 255), qRgb(255, 0, 0),
                             qRgb(0, 100, 0)};
    QSet<QRgb> seen;
    const QRect device(aroundTheStar.topLeft() * ratio, aroundTheStar.size() * ratio);
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            seen.insert(shot.pixel(x, y));
    QCOMPARE(seen, colours);
}

void DevicePixelsTest::wholeRatiosScaleFillsAndDots()
{
    const int k = int(ratio);
    if (k != ratio)
        QSKIP("a whole ratio only");
    filledStarAndDot();
    const QImage shot = deviceShot(turtlegraphik);
    // The saved picture, each pixel k x k: an outline pixel beside the fill keeps its square.
    const QRect area = aroundTheStar;
    const QImage picture = turtlePicture(turtlegraphik->canvas(), layoutClientSize);
    const QImage expected = picture.copy(area).scaled(area.size() * k);
    QCOMPARE(shot.copy(QRect(area.topLeft() * k, area.size() * k)), expected);
}

TURTLE_TEST_MAIN(DevicePixelsTest)
#include "tst_devicepixels.moc"
