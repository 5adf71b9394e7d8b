// The canvas keeps what was drawn through repaints, minimizing and resizing, and beyond its
// window, asks the screen to show each line, and makes its image only once something is
// drawn.
#include "testsupport.h"

#include <QPaintEvent>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>

#include <limits>

namespace {
// A window of our own, to try the canvas without the turtle.
struct Surface
{
    Surface()
    {
        widget.setPalette(QPalette(Qt::white));
        widget.setAutoFillBackground(true);
        widget.resize(300, 200);
    }
    Form widget;
    Canvas &canvas = widget.canvas();
};

// Gathers the areas the canvas is asked to paint.
struct PaintRecorder : QObject
{
    explicit PaintRecorder(QWidget *watched) { watched->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
    QRegion painted;
};

// The window as the screen shows it has `points` in black.
void expectOnScreen(QWidget &widget, const QSet<QPoint> &points)
{
    const QImage shot = widget.grab().toImage();
    for (const QPoint &point : points)
        QCOMPARE(shot.pixelColor(point), QColor(Qt::black));
}

QSet<QPoint> pointsIn(const QRect &area)
{
    QSet<QPoint> points;
    for (int y = area.top(); y <= area.bottom(); ++y)
        points |= horizontalRun(y, area.left(), area.right());
    return points;
}

// Points inside `area` of `image` whose pixel is `color`, in the image's coordinates.
QSet<QPoint> pixelsIn(const QImage &image, const QRect &area, QColor color)
{
    QSet<QPoint> points;
    for (const QPoint &point : pixelsOf(image.copy(area), color))
        points.insert(point + area.topLeft());
    return points;
}

void showAndWait(QWidget &widget)
{
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
}
} // namespace

class CanvasTest : public QObject
{
    Q_OBJECT

private slots:
    void imageOnlyOnceSomethingIsDrawn();
    void drawingSurvivesRepaintMinimizeAndResize();
    void shrinkingKeepsTheDrawing();
    void eachLineIsRepainted();
    void fillsTheClientAreaBeneathTheControls();
    void penColourAndWidth();
    void farEndPointsAreClipped_data();
    void farEndPointsAreClipped();
    void coversWhatItsWindowAsks();
    void anImageThatCannotBeHadIsReportedOnce();
};

void CanvasTest::imageOnlyOnceSomethingIsDrawn()
{
    Surface surface;
    showAndWait(surface.widget);
    surface.canvas.MoveTo(10, 10);
    QVERIFY(surface.canvas.image().isNull());
    QCOMPARE(surface.canvas.penPos(), QPoint(10, 10));
    surface.canvas.LineTo(20, 10);
    QCOMPARE(surface.canvas.image().size(), surface.widget.size());
    QCOMPARE(pixelsOf(surface.canvas.image(), Qt::black), horizontalRun(10, 10, 19));
}

void CanvasTest::drawingSurvivesRepaintMinimizeAndResize()
{
    Surface surface;
    showAndWait(surface.widget);
    surface.canvas.MoveTo(10, 150);
    surface.canvas.LineTo(290, 150);
    surface.canvas.LineTo(290, 10);
    const QSet<QPoint> drawn = horizontalRun(150, 10, 289) | verticalRun(290, 11, 150);

    // Grabbing paints the window afresh, from the canvas's paint handling.
    expectOnScreen(surface.widget, drawn);

    surface.widget.showMinimized();
    QTRY_VERIFY(surface.widget.isMinimized());
    surface.widget.showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(&surface.widget));
    QCOMPARE(pixelsOf(surface.canvas.image(), Qt::black), drawn);

    // Growing adds blank space.
    surface.widget.resize(400, 300);
    QCOMPARE(surface.canvas.image().size(), QSize(400, 300));
    QCOMPARE(pixelsOf(surface.canvas.image(), Qt::black), drawn);
    surface.canvas.LineTo(350, 250);
    const QImage shot = surface.widget.grab().toImage();
    QCOMPARE(shot.pixelColor(100, 150), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(300, 60), QColor(Qt::white));
}

void CanvasTest::shrinkingKeepsTheDrawing()
{
    Surface surface;
    showAndWait(surface.widget);
    surface.canvas.MoveTo(10, 150);
    surface.canvas.LineTo(290, 150);

    // The image keeps its size while the window is smaller, and grows to take lines drawn
    // beyond both; they are there when the window grows again.
    surface.widget.resize(120, 100);
    QCOMPARE(surface.canvas.size(), QSize(120, 100));
    QCOMPARE(surface.canvas.image().size(), QSize(300, 200));
    surface.canvas.MoveTo(250, 20);
    surface.canvas.LineTo(250, 400);
    const QSet<QPoint> drawn = horizontalRun(150, 10, 289) | verticalRun(250, 20, 399);
    QCOMPARE(pixelsOf(surface.canvas.image(), Qt::black), drawn);
    QCOMPARE(surface.canvas.drawnBounds(), QRect(QPoint(10, 20), QPoint(289, 399)));

    surface.widget.resize(500, 260);
    QVERIFY(surface.canvas.image().rect().contains(QRect(0, 0, 500, 260)));
    QCOMPARE(pixelsOf(surface.canvas.image(), Qt::black), drawn);
    expectOnScreen(surface.widget, drawn & pointsIn(QRect(0, 0, 500, 260)));
    const QImage shot = surface.widget.grab().toImage();
    QCOMPARE(shot.pixelColor(250, 259), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(251, 230), QColor(Qt::white));
}

void CanvasTest::eachLineIsRepainted()
{
    Surface surface;
    showAndWait(surface.widget);
    PaintRecorder recorder(&surface.canvas);
    const QList<QLine> lines{{10, 10, 200, 10}, {200, 10, 200, 190}, {200, 190, 5, 20}};
    for (const QLine &line : lines) {
        recorder.painted = QRegion();
        surface.canvas.MoveTo(line.x1(), line.y1());
        surface.canvas.LineTo(line.x2(), line.y2());
        QTRY_VERIFY(!recorder.painted.isEmpty());
        // Every pixel the line set, the end pixel being left to the next segment.
        for (const QPoint &point : pixelsOf(surface.canvas.image(), Qt::black))
            if (QRect(line.p1(), line.p2()).normalized().contains(point) && point != line.p2())
                QVERIFY2(recorder.painted.contains(point),
                         qPrintable(QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y())));
    }
}

void CanvasTest::fillsTheClientAreaBeneathTheControls()
{
    Form form;
    QPushButton button(&form);
    button.setGeometry(10, 10, 50, 20);
    form.resize(300, 200);
    Canvas &canvas = form.canvas();
    showAndWait(form);
    QCOMPARE(canvas.geometry(), form.rect());
    form.resize(640, 480);
    QCOMPARE(canvas.geometry(), form.rect());
    // Beneath the controls, and clicks go through it to the window.
    QCOMPARE(form.childAt(20, 20), &button);
    QCOMPARE(form.childAt(200, 200), nullptr);
}

void CanvasTest::penColourAndWidth()
{
    Surface surface;
    showAndWait(surface.widget);
    surface.canvas.setPenColor(QColor(10, 200, 30, 40)); // a screen has no translucent ink
    QCOMPARE(surface.canvas.penColor(), QColor(10, 200, 30));
    surface.canvas.setPenWidth(0);
    QCOMPARE(surface.canvas.penWidth(), 1);

    surface.canvas.setPenWidth(5);
    surface.canvas.MoveTo(50, 100);
    surface.canvas.LineTo(150, 100);
    const QSet<QPoint> wide = pixelsOf(surface.canvas.image(), QColor(10, 200, 30));
    QVERIFY(wide.contains(QPoint(100, 98)));
    QVERIFY(wide.contains(QPoint(100, 102)));
    QVERIFY(!wide.contains(QPoint(100, 104)));
    QVERIFY(!wide.contains(QPoint(100, 96)));
}

void CanvasTest::farEndPointsAreClipped_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("reach"); // pixels on each side of the line's middle
    QTest::newRow("1 pixel wide") << 1 << 0;
    QTest::newRow("3 pixels wide") << 3 << 1;
}

void CanvasTest::farEndPointsAreClipped()
{
    QFETCH(int, width);
    QFETCH(int, reach);
    constexpr int far = std::numeric_limits<int>::max();
    constexpr int kept = Canvas::keptExtent;
    Surface surface;
    showAndWait(surface.widget);
    surface.canvas.setPenWidth(width);
    surface.canvas.MoveTo(-far, 40);
    surface.canvas.LineTo(far, 40);
    surface.canvas.MoveTo(100, -far);
    surface.canvas.LineTo(100, far);
    QCOMPARE(surface.canvas.penPos(), QPoint(100, far));

    // Across everything kept both ways, from the origin, as wide as the pen and no wider.
    QCOMPARE(surface.canvas.drawnBounds(), QRect(0, 0, kept, kept));
    for (const QRect &area :
         {QRect(0, 0, 300, 200), QRect(kept - 50, 0, 50, 60), QRect(60, kept - 50, 80, 50)}) {
        QSet<QPoint> expected;
        for (int offset = -reach; offset <= reach; ++offset)
            expected |=
                horizontalRun(40 + offset, 0, kept - 1) | verticalRun(100 + offset, 0, kept - 1);
        QCOMPARE(pixelsIn(surface.canvas.image(), area, Qt::black), expected & pointsIn(area));
    }
}

void CanvasTest::coversWhatItsWindowAsks()
{
    // A window on its way to being maximized: its canvas covers the screen's work area from
    // the first line, before the window is there.
    Surface surface;
    surface.widget.setMaximized(true);
    surface.canvas.MoveTo(10, 10);
    surface.canvas.LineTo(20, 10);
    QCOMPARE(surface.widget.size(), QSize(300, 200));
    const QWindow *native = surface.widget.windowHandle();
    const QMargins frame = native ? native->frameMargins() : QMargins();
    QCOMPARE(surface.canvas.image().size(),
             surface.widget.screen()->availableGeometry().size().shrunkBy(frame));

    Surface plain;
    showAndWait(plain.widget);
    plain.canvas.setMinimumExtent(QSize(640, 100));
    plain.canvas.LineTo(20, 10);
    QCOMPARE(plain.canvas.image().size(), QSize(640, 200));
}

void CanvasTest::anImageThatCannotBeHadIsReportedOnce()
{
    Surface surface;
    showAndWait(surface.widget);
    QSignalSpy unavailable(&surface.canvas, &Canvas::imageUnavailable);
    // More address space than there is.
    const QSize huge(500'000'000, 100'000);
    surface.canvas.setMinimumExtent(huge);
    for (int line = 0; line < 3; ++line)
        surface.canvas.LineTo(20 + line, 10);
    QCOMPARE(unavailable.count(), 1);
    QCOMPARE(unavailable.first().first().toSize(), huge);
    QVERIFY(surface.canvas.image().isNull());
    QCOMPARE(surface.canvas.penPos(), QPoint(22, 10));
}

TURTLE_TEST_MAIN(CanvasTest)
#include "tst_canvas.moc"
