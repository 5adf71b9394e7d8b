// The pixels of a line: which ones, with the end pixel left out, and the same pixels
// whether or not the line has to be clipped, for any 32-bit end points.
#include "linerasterizer.h"

#include <QList>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <limits>

namespace {

using turtle::linerasterizer::Wide;

QRect boundsOf(const QList<QPoint> &pixels)
{
    // Starts as a null rectangle, which |= replaces with the first pixel's. A line without pixels
    // must therefore report QRect().
    QRect bounds;
    for (const QPoint &pixel : pixels)
        bounds |= QRect(pixel, QSize(1, 1));
    return bounds;
}

// The pixels in the order they are set; fails the test if the reported bounds are not theirs.
QList<QPoint> rasterize(QPoint from, QPoint to, QRect clip = QRect(-1000, -1000, 2000, 2000))
{
    QList<QPoint> pixels;
    const QRect bounds = turtle::linerasterizer::forEachLinePixel(
        from, to, clip, [&](int x, int y) { pixels << QPoint(x, y); });
    // qFail records the failure but does not leave the calling test, so the pixels are still
    // returned and compared.
    if (bounds != boundsOf(pixels))
        QTest::qFail(qPrintable(QStringLiteral("bounds (%1,%2 %3x%4) are not the pixels'")
                                    .arg(bounds.x())
                                    .arg(bounds.y())
                                    .arg(bounds.width())
                                    .arg(bounds.height())),
                     __FILE__, __LINE__);
    return pixels;
}

// The defining formula, column by column (or row by row): independent of the stepping and
// of the clipping arithmetic it is checked against.
QSet<QPoint> referencePixels(QPoint from, QPoint to, QRect clip)
{
    // Widened before subtracting: between the two ends of the int range the distance is
    // 4294967295, which no int holds.
    const Wide dx = Wide(to.x()) - from.x(), dy = Wide(to.y()) - from.y();
    const Wide adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    // At exactly 45 degrees the line counts as going along x.
    const bool xMajor = adx >= ady;
    const Wide n = xMajor ? adx : ady, a = xMajor ? ady : adx;
    QSet<QPoint> pixels;
    // With the end pixel left out, a line of no length has no pixels; n is also the divisor below.
    if (n == 0)
        return pixels;
    // Walks the clip and not the line, so even a line of four thousand million pixels costs only
    // as many steps as the clip is wide or high.
    const int low = xMajor ? clip.left() : clip.top();
    const int high = xMajor ? clip.right() : clip.bottom();
    for (int major = low; major <= high; ++major) {
        const Wide start = xMajor ? from.x() : from.y();
        // Steps from the start, counted in the line's own direction. Below 0 lies before the
        // start, and n is the end pixel, which is left out.
        const Wide i = (xMajor ? dx : dy) < 0 ? start - major : major - start;
        if (i < 0 || i >= n)
            continue;
        // a * i / n rounded to the nearest whole number, halves up. From (0, 0) to (4, 1), with n
        // = 4 and a = 1, steps 1, 2 and 3 give 6/8, 8/8 and 10/8, so 0, 1 and 1. The product 2 * a
        // * i can come close to 2^65, which Wide has to hold.
        const Wide offset = (2 * a * i + n) / (2 * n);
        const Wide minorStart = xMajor ? from.y() : from.x();
        // The sign is applied after rounding, so a half moves away from the start either way: back
        // from (4, 1), step 2 lands on y = 0.
        const Wide minor = minorStart + ((xMajor ? dy : dx) < 0 ? -offset : offset);
        const QPoint pixel = xMajor ? QPoint(major, int(minor)) : QPoint(int(minor), major);
        if (clip.contains(pixel))
            pixels.insert(pixel);
    }
    return pixels;
}

// Mixes four ranges, since coordinates drawn evenly from all ints would hardly ever come near a
// small clip.
int randomCoordinate(QRandomGenerator &random)
{
    switch (random.bounded(4)) {
    case 0: // near the clip
        return random.bounded(-40, 80);
    case 1: // a screen or two away
        return random.bounded(-5000, 5000);
    case 2: // the edges of the range
        // One of the three highest or three lowest ints, where a sum or difference in 32 bits
        // would overflow.
        return random.bounded(2) ? std::numeric_limits<int>::max() - random.bounded(3)
                                 : std::numeric_limits<int>::min() + random.bounded(3);
    default:
        return int(random.generate());
    }
}

} // namespace

class LineRasterizerTest : public QObject
{
    Q_OBJECT

private slots:
    void pixels_data();
    void pixels();
    void clippingNeverMovesAPixel();
    void clipLine_data();
    void clipLine();
};

void LineRasterizerTest::pixels_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QList<QPoint>>("expected");

    QTest::newRow("empty") << QPoint(3, 3) << QPoint(3, 3) << QList<QPoint>{};
    QTest::newRow("one step") << QPoint(3, 3) << QPoint(4, 3) << QList<QPoint>{{3, 3}};
    QTest::newRow("right") << QPoint(0, 0) << QPoint(3, 0) << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}};
    QTest::newRow("up") << QPoint(0, 0) << QPoint(0, -3) << QList<QPoint>{{0, 0}, {0, -1}, {0, -2}};
    QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(-3, 3)
                              << QList<QPoint>{{0, 0}, {-1, 1}, {-2, 2}};
    // 1/4 and 3/4 of a pixel round normally; the half at i = 2 goes away from the start.
    QTest::newRow("shallow") << QPoint(0, 0) << QPoint(4, 1)
                             << QList<QPoint>{{0, 0}, {1, 0}, {2, 1}, {3, 1}};
    QTest::newRow("shallow back") << QPoint(4, 1) << QPoint(0, 0)
                                  << QList<QPoint>{{4, 1}, {3, 1}, {2, 0}, {1, 0}};
    // Along y with n = 3 and a = 1: step 1 gives 5/6, so x stays 0, and step 2 gives 7/6, so x is
    // 1.
    QTest::newRow("steep") << QPoint(0, 0) << QPoint(1, -3)
                           << QList<QPoint>{{0, 0}, {0, -1}, {1, -2}};
}

void LineRasterizerTest::pixels()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QList<QPoint>, expected);
    QCOMPARE(rasterize(from, to), expected);
    // The list above fixes the order of the pixels too. The set then checks the reference formula
    // against the same rows, before the random lines rely on it.
    const QList<QPoint> got = rasterize(from, to);
    QCOMPARE(QSet<QPoint>(got.begin(), got.end()),
             referencePixels(from, to, QRect(-1000, -1000, 2000, 2000)));
}

void LineRasterizerTest::clippingNeverMovesAPixel()
{
    // Fixed, so that a failing line comes up again in the next run; the message names it.
    const quint32 seed = 20261215;
    QRandomGenerator random(seed);
    const QRect clip(0, 0, 37, 23);
    int linesThatShow = 0;
    for (int line = 0; line < 20000; ++line) {
        QPoint from(randomCoordinate(random), randomCoordinate(random));
        QPoint to(randomCoordinate(random), randomCoordinate(random));
        // Every other line passes near the clip: it runs through a point beside it.
        if (line % 2) {
            // At most 5 pixels outside the clip, whose columns are 0 to 36 and rows 0 to 22.
            const QPoint through(random.bounded(-5, 42), random.bounded(-5, 28));
            // One factor for both coordinates, or the line would miss the point it is meant to run
            // through.
            const qint64 extend = random.bounded(1, 4);
            const auto beyond = [extend](int start, int via) {
                // Goes on past the point by 1 to 3 times the way to it: from 10 through 20 with a
                // factor of 2 it ends at 40. Far starts leave the int range, so this is worked out
                // in 64 bits and clamped, which may turn the line slightly.
                const qint64 target = via + (qint64(via) - start) * extend;
                return int(std::clamp<qint64>(target, std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max()));
            };
            to = QPoint(beyond(from.x(), through.x()), beyond(from.y(), through.y()));
        }
        const QList<QPoint> got = rasterize(from, to, clip);
        const QSet<QPoint> unique(got.begin(), got.end());
        const QSet<QPoint> expected = referencePixels(from, to, clip);
        // A set hides repeats, so the sizes are compared as well: no pixel may be set twice.
        QVERIFY2(unique.size() == got.size() && unique == expected,
                 qPrintable(QStringLiteral("seed %1, line %2: (%3,%4) -> (%5,%6)")
                                .arg(seed)
                                .arg(line)
                                .arg(from.x())
                                .arg(from.y())
                                .arg(to.x())
                                .arg(to.y())));
        linesThatShow += !expected.isEmpty();
    }
    // Enough of them cross the clip for the comparison to mean something.
    QVERIFY2(linesThatShow > 5000, qPrintable(QString::number(linesThatShow)));
}

void LineRasterizerTest::clipLine_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<bool>("left"); // whether any of it is inside
    QTest::addColumn<QLineF>("expected");
    const double far = std::numeric_limits<int>::max();
    QTest::newRow("inside") << QLineF(10, 10, 90, 50) << true << QLineF(10, 10, 90, 50);
    // The far edge belongs to the clip here: the line ends at x = 100, not 99.
    QTest::newRow("across") << QLineF(-far, 40, far, 40) << true << QLineF(0, 40, 100, 40);
    QTest::newRow("down across") << QLineF(30, far, 30, -far) << true << QLineF(30, 100, 30, 0);
    QTest::newRow("into a corner") << QLineF(-50, -50, 50, 50) << true << QLineF(0, 0, 50, 50);
    // The line falls 1 for every 2 to the right, so after 50 to the right, at x = 100, it is at y
    // = 75.
    QTest::newRow("out at a side") << QLineF(50, 50, 250, 150) << true << QLineF(50, 50, 100, 75);
    QTest::newRow("beside") << QLineF(-10, 0, -10, 100) << false << QLineF();
    // The box around this line overlaps the clip, but the line does not: at x = 100 it is still at
    // y = -10, and it reaches y = 0 only at x = 110.
    QTest::newRow("past a corner") << QLineF(90, -20, 130, 20) << false << QLineF();
}

void LineRasterizerTest::clipLine()
{
    QFETCH(QLineF, line);
    QFETCH(bool, left);
    QFETCH(QLineF, expected);
    // Clips line in place. When nothing is left inside, only the result is checked, not what line
    // then holds.
    QCOMPARE(turtle::linerasterizer::clipLine(line, QRectF(0, 0, 100, 100)), left);
    if (left) {
        QCOMPARE(line.p1(), expected.p1());
        QCOMPARE(line.p2(), expected.p2());
    }
}

QTEST_APPLESS_MAIN(LineRasterizerTest)
#include "tst_linerasterizer.moc"
