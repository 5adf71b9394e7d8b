// A saved picture holds what was drawn and nothing of where: from the client origin, the
// layout's client size or larger where lines reach further, up to the kept extent, the same
// file whatever the window's size was while drawing. Each run (one per screen and ratio, see
// CMakeLists.txt) also leaves its figure in PICTURE_OUT, and every run's file must be the same.
#include "testsupport.h"
#include "turtlecore.h"
#include "turtlepicture.h"

#include <turtle/program.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <limits>

namespace {

turtle::Program *program = nullptr;
const QColor pink(200, 30, 90);

// Right beyond the window, down below the layout, back left; a wide pink line inside; and
// lines into negative coordinates, which only show where they cross x, y >= 0. The window is
// resized halfway, as a user might.
void drawFigure(const std::function<void()> &halfway = {})
{
    forwd(600); // to (832, 150)
    lft(-90);
    forwd(400); // down to (832, 550)
    if (halfway)
        halfway();
    lft(-90);
    forwd(300); // left to (532, 550)
    Canvas &canvas = turtlegraphik->canvas();
    canvas.setPenColor(pink);
    canvas.setPenWidth(5);
    canvas.MoveTo(300, 250);
    canvas.LineTo(500, 400);
    canvas.setPenColor(Qt::black);
    canvas.setPenWidth(1);
    canvas.MoveTo(100, 100);
    canvas.LineTo(-50, 40);
    canvas.LineTo(40, -80);
}

// The figure's black pixels at x, y >= 0, worked out from what a line sets: at step i of
// n along the major axis, the minor offset round(minor * i / n), halves away from the start.
QSet<QPoint> figureInBlack()
{
    // From (100, 100) towards (-50, 40): 150 steps left, 60 up, visible down to x = 0.
    QSet<QPoint> intoNegative;
    for (int i = 0; i <= 100; ++i)
        intoNegative.insert(QPoint(100 - i, 100 - (2 * 60 * i + 150) / 300));
    return horizontalRun(150, 232, 831) | verticalRun(832, 150, 549) |
           horizontalRun(550, 533, 832) | intoNegative;
}

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void newTurtleWindow()
{
    turtle_init();
    QVERIFY(QTest::qWaitForWindowExposed(turtlegraphik));
}

// Leaves the window unmaximized at `size`.
void resizeWindow(QSize size)
{
    turtlegraphik->showNormal();
    turtlegraphik->resize(size);
    QTRY_COMPARE(turtlegraphik->size(), size);
}

// The last row and column of `picture` hold something that is not white.
bool inkOnTheFarEdges(const QImage &picture)
{
    bool lastRow = false, lastColumn = false;
    for (int x = 0; x < picture.width(); ++x)
        lastRow |= picture.pixel(x, picture.height() - 1) != qRgb(255, 255, 255);
    for (int y = 0; y < picture.height(); ++y)
        lastColumn |= picture.pixel(picture.width() - 1, y) != qRgb(255, 255, 255);
    return lastRow && lastColumn;
}

} // namespace

class PictureTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void homeIsTheLayoutsCentre();
    void holdsEverythingDrawn();
    void sameFileAtAnyWindowSize_data();
    void sameFileAtAnyWindowSize();
    void wideLinesAreHeldExactly();
    void explicitFrame_data();
    void explicitFrame();
    void framesThatCannotBe_data();
    void framesThatCannotBe();
    void boundedAtTheKeptExtent();
    void savedAfterClose();

private:
    QTemporaryDir folder;
    QString path(const QString &name) const { return folder.filePath(name + ".png"); }
    QImage saved(const QString &name)
    {
        if (!program->save(path(name).toStdString()))
            return QImage();
        return QImage(path(name)).convertToFormat(QImage::Format_RGB32);
    }
};

void PictureTest::init()
{
    newTurtleWindow();
}

void PictureTest::homeIsTheLayoutsCentre()
{
    // The layout's size as the window has it before it is shown.
    Tturtlegraphik unshown;
    QCOMPARE(unshown.size(), turtle::layoutClientSize);
    const turtlecore::Pixel home = turtlecore::home(unshown.width(), unshown.height());
    QCOMPARE(QPoint(home.x, home.y), QPoint(homex, homey));

    forwd(10);
    const QImage picture = saved(QStringLiteral("home"));
    QCOMPARE(picture.size(), turtle::layoutClientSize);
    QCOMPARE(pixelsOf(picture, Qt::black), horizontalRun(homey, homex, homex + 9));
}

void PictureTest::holdsEverythingDrawn()
{
    drawFigure();
    const QImage picture = saved(QStringLiteral("figure"));
    QCOMPARE(picture.size(), QSize(833, 551));
    QCOMPARE(pixelsOf(picture, Qt::black), figureInBlack());
    QCOMPARE(picture.pixelColor(400, 325), pink);
    QVERIFY(inkOnTheFarEdges(picture));
    // What is left is white: no controls, no window background.
    QCOMPARE(pixelsOf(picture, Qt::white).size() + figureInBlack().size() +
                 pixelsOf(picture, pink).size(),
             qsizetype(833 * 551));

    // For the comparison of every run's file.
    const QString everywhere = qEnvironmentVariable("PICTURE_OUT");
    if (!everywhere.isEmpty()) {
        QFile::remove(everywhere);
        QVERIFY(QFile::copy(path(QStringLiteral("figure")), everywhere));
    }
}

void PictureTest::sameFileAtAnyWindowSize_data()
{
    QTest::addColumn<QSize>("before");  // the window's size before drawing; empty: as shown
    QTest::addColumn<QSize>("halfway"); // and from halfway; empty: unchanged
    QTest::newRow("small") << QSize(200, 120) << QSize();
    QTest::newRow("shrunk halfway") << QSize() << QSize(150, 100);
    QTest::newRow("grown halfway") << QSize(300, 200) << QSize(1000, 700);
    QTest::newRow("wider than the figure") << QSize(1200, 300) << QSize();
}

void PictureTest::sameFileAtAnyWindowSize()
{
    QFETCH(QSize, before);
    QFETCH(QSize, halfway);
    drawFigure();
    QVERIFY(!saved(QStringLiteral("as-shown")).isNull());

    newTurtleWindow();
    if (!before.isEmpty())
        resizeWindow(before);
    drawFigure([&] {
        if (!halfway.isEmpty())
            resizeWindow(halfway);
    });
    QVERIFY(!saved(QStringLiteral("resized")).isNull());
    const QByteArray expected = fileContents(path(QStringLiteral("as-shown")));
    QVERIFY(!expected.isEmpty());
    QCOMPARE(fileContents(path(QStringLiteral("resized"))), expected);
}

void PictureTest::wideLinesAreHeldExactly()
{
    // Round caps reach beyond the end points by half the width, as the painter sets them.
    Canvas &canvas = turtlegraphik->canvas();
    canvas.setPenWidth(9);
    canvas.MoveTo(300, 280);
    canvas.LineTo(600, 420);
    const QImage picture = saved(QStringLiteral("wide"));
    QVERIFY2(picture.width() > 600 && picture.height() > 420,
             qPrintable(QStringLiteral("%1 x %2").arg(picture.width()).arg(picture.height())));
    QVERIFY(inkOnTheFarEdges(picture));
}

void PictureTest::explicitFrame_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::newRow("smaller than the drawing") << QSize(300, 200);
    QTest::newRow("larger") << QSize(1000, 700);
    QTest::newRow("one pixel") << QSize(1, 1);
}

void PictureTest::explicitFrame()
{
    QFETCH(QSize, frame);
    drawFigure();
    const QString name = QStringLiteral("frame");
    QVERIFY(program->save(path(name).toStdString(), frame.width(), frame.height()));
    const QImage picture = QImage(path(name)).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), frame);
    // The default picture, cut or widened with white.
    QImage expected(frame, QImage::Format_RGB32);
    expected.fill(Qt::white);
    for (const QPoint &point : figureInBlack())
        if (expected.valid(point))
            expected.setPixel(point, qRgb(0, 0, 0));
    QCOMPARE(pixelsOf(picture, Qt::black), pixelsOf(expected, Qt::black));
    QCOMPARE(pixelsOf(picture, pink).isEmpty(), !QRect(QPoint(), frame).contains(400, 325));
}

void PictureTest::framesThatCannotBe_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::newRow("no width") << QSize(0, 100);
    QTest::newRow("negative") << QSize(100, -5);
    QTest::newRow("too wide") << QSize(Canvas::keptExtent + 1, 100);
    QTest::newRow("too high") << QSize(100, std::numeric_limits<int>::max());
}

void PictureTest::framesThatCannotBe()
{
    QFETCH(QSize, frame);
    forwd(10);
    const QString name = QStringLiteral("refused");
    QFile::remove(path(name));
    QVERIFY(!program->save(path(name).toStdString(), frame.width(), frame.height()));
    QVERIFY(!QFile::exists(path(name)));
}

void PictureTest::boundedAtTheKeptExtent()
{
    constexpr int kept = Canvas::keptExtent;
    forwd(1e12); // along row 150 to the end of the pixel range
    QImage picture = saved(QStringLiteral("far-right"));
    QCOMPARE(picture.size(), QSize(kept, 300));
    QCOMPARE(pixelsOf(picture, Qt::black), horizontalRun(150, 232, kept - 1));

    newTurtleWindow();
    Canvas &canvas = turtlegraphik->canvas();
    canvas.MoveTo(300, 160);
    canvas.LineTo(300, std::numeric_limits<int>::max());
    picture = saved(QStringLiteral("far-down"));
    QCOMPARE(picture.size(), QSize(463, kept));
    QCOMPARE(pixelsOf(picture, Qt::black), verticalRun(300, 160, kept - 1));

    // Nothing drawn at x, y >= 0: the layout's size, however far the lines went elsewhere.
    newTurtleWindow();
    Canvas &outside = turtlegraphik->canvas();
    outside.MoveTo(-100, 50000);
    outside.LineTo(-100, -50000);
    outside.LineTo(-1, -1);
    picture = saved(QStringLiteral("negative"));
    QCOMPARE(picture.size(), turtle::layoutClientSize);
    QVERIFY(pixelsOf(picture, Qt::black).isEmpty());
}

// The learner's Program holds a closed window's drawing: it is saved as it was shown.
void PictureTest::savedAfterClose()
{
    forwd(10);
    const QImage open = saved(QStringLiteral("open"));
    turtlegraphik->turtleendeClick();
    QCOMPARE(saved(QStringLiteral("closed")), open);
    QVERIFY(program->save(path(QStringLiteral("small")).toStdString(), 100, 100));
    QCOMPARE(QImage(path(QStringLiteral("small"))), open.copy(0, 0, 100, 100));
}

int main(int argc, char **argv)
{
    turtle::Program turtleProgram(argc, argv);
    program = &turtleProgram;
    PictureTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_picture.moc"
