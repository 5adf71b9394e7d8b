// An icon whose pictures are made when first needed: not before, each once only, only the one
// asked for when a request is of its size, and every picture the icon gives is the one an icon
// of all the pictures gives, at any size, device pixel ratio and mode.
#include "deferredicon.h"
#include "firstpaint.h"
#include "testsupport.h"

#include <QPainter>
#include <QPushButton>

namespace {

const QList<int> extents = {16, 32, 128};

// Pictures unlike each other, so that a picture of the wrong size shows. One can come out
// smaller than asked, as a style's picture may.
QPixmap picture(int extent, int smallestComesOutAs = 16)
{
    const int size = extent == 16 ? smallestComesOutAs : extent;
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromHsv(size * 2, 200, 200), size / 8.0));
    painter.drawLine(0, 0, size, size);
    painter.drawEllipse(QRectF(size / 4.0, size / 8.0, size / 2.0, size / 3.0));
    painter.end();
    return QPixmap::fromImage(picture);
}

// The icon the deferred one stands for: every picture, set outright.
QIcon allPictures(int smallestComesOutAs = 16)
{
    QIcon icon;
    for (int extent : extents)
        icon.addPixmap(picture(extent, smallestComesOutAs));
    return icon;
}

QImage painted(const QIcon &icon, QSize size, qreal ratio)
{
    QImage canvas(size * ratio, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    icon.paint(&painter, QRect(QPoint(0, 0), size));
    return canvas;
}

} // namespace

class DeferredIconTest : public QObject
{
    Q_OBJECT

private slots:
    void eachPictureMadeOnceWhenNeeded();
    void picturesAreAllPicturesIcons_data();
    void picturesAreAllPicturesIcons();
    void notMadeAheadOffscreen();
};

void DeferredIconTest::eachPictureMadeOnceWhenNeeded()
{
    QList<int> made;
    QIcon icon = deferredIcon(extents, [&made](int extent) {
        made.append(extent);
        return picture(extent);
    });
    QPushButton button;
    button.setIcon(icon);
    QVERIFY(!icon.isNull());
    QVERIFY(!button.icon().isNull());
    QCOMPARE(made, QList<int>());
    // One picture's size: that picture alone, once, for copies (the button's) too.
    QCOMPARE(icon.pixmap(16).size(), QSize(16, 16));
    QCOMPARE(icon.actualSize(QSize(16, 16)), QSize(16, 16));
    QCOMPARE(button.icon().pixmap(QSize(16, 16), 1.0).size(), QSize(16, 16));
    QCOMPARE(made, QList<int>{16});
    // Between sizes: the rest, and none again.
    QCOMPARE(icon.actualSize(QSize(12, 12)), QSize(12, 12));
    QCOMPARE(made, (QList<int>{16, 32, 128}));
    QIcon copy = icon;
    copy.pixmap(128);
    copy.pixmap(16);
    QCOMPARE(made, (QList<int>{16, 32, 128}));
}

void DeferredIconTest::picturesAreAllPicturesIcons_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QIcon::Mode>("mode");
    QTest::addColumn<int>("smallestComesOutAs");
    for (int smallest : {16, 14})
        for (int extent : {16, 20, 24, 32, 48, 128, 200})
            for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0})
                for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
                    QTest::addRow("%d at %g, mode %d, smallest %d", extent, ratio, int(mode),
                                  smallest)
                        << QSize(extent, extent) << ratio << mode << smallest;
}

// Each row's icon is new, so its first request decides which pictures it makes.
void DeferredIconTest::picturesAreAllPicturesIcons()
{
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(QIcon::Mode, mode);
    QFETCH(int, smallestComesOutAs);
    const QIcon all = allPictures(smallestComesOutAs);
    const QIcon deferred = deferredIcon(
        extents, [smallestComesOutAs](int extent) { return picture(extent, smallestComesOutAs); });

    const QPixmap expected = all.pixmap(size, ratio, mode);
    const QPixmap actual = deferred.pixmap(size, ratio, mode);
    QCOMPARE(actual.devicePixelRatio(), expected.devicePixelRatio());
    QCOMPARE(actual.toImage(), expected.toImage());
    QCOMPARE(deferred.actualSize(size, mode), all.actualSize(size, mode));
    if (mode == QIcon::Normal)
        QCOMPARE(painted(deferred, size, ratio), painted(all, size, ratio));
}

void DeferredIconTest::notMadeAheadOffscreen()
{
    QList<int> made;
    QWidget window;
    auto *button = new QPushButton(QStringLiteral("Close"), &window);
    button->setIcon(deferredIcon(extents, [&made](int extent) {
        made.append(extent);
        return picture(extent);
    }));
    showReadyForFirstPaint(window);
    QCOMPARE(made, QList<int>());
    // The first paint makes the one picture it draws.
    window.grab();
    QCOMPARE(made, QList<int>{16});
}

TURTLE_TEST_MAIN(DeferredIconTest)
#include "tst_deferredicon.moc"
