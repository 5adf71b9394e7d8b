// An icon made when first used: not before, once only, and every picture it gives is the one
// the made icon gives, at any size, device pixel ratio and mode.
#include "deferredicon.h"
#include "firstpaint.h"
#include "testsupport.h"

#include <QPainter>
#include <QPushButton>

namespace {

// Three pictures unlike each other, so that a picture of the wrong size shows.
QIcon threeSizes()
{
    QIcon icon;
    for (int size : {16, 32, 128}) {
        QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor::fromHsv(size * 2, 200, 200), size / 8.0));
        painter.drawLine(0, 0, size, size);
        painter.drawEllipse(QRectF(size / 4.0, size / 8.0, size / 2.0, size / 3.0));
        painter.end();
        icon.addPixmap(QPixmap::fromImage(picture));
    }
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
    void madeOnFirstUseOnly();
    void picturesAreTheMadeIcons_data();
    void picturesAreTheMadeIcons();
    void notMadeAheadOffscreen();
};

void DeferredIconTest::madeOnFirstUseOnly()
{
    int made = 0;
    QIcon icon = deferredIcon([&made] {
        ++made;
        return threeSizes();
    });
    QPushButton button;
    button.setIcon(icon);
    QVERIFY(!icon.isNull());
    QVERIFY(!button.icon().isNull());
    QCOMPARE(made, 0);
    QCOMPARE(icon.actualSize(QSize(12, 12)), QSize(12, 12));
    QCOMPARE(made, 1);
    // Copies, the button's too, share what was made.
    QCOMPARE(button.icon().pixmap(32).size(), QSize(32, 32));
    QIcon copy = icon;
    copy.pixmap(128);
    QCOMPARE(made, 1);
}

void DeferredIconTest::picturesAreTheMadeIcons_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QIcon::Mode>("mode");
    for (int extent : {16, 20, 24, 32, 48, 128, 200})
        for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0})
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
                QTest::addRow("%d at %g, mode %d", extent, ratio, int(mode))
                    << QSize(extent, extent) << ratio << mode;
}

void DeferredIconTest::picturesAreTheMadeIcons()
{
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(QIcon::Mode, mode);
    const QIcon made = threeSizes();
    const QIcon deferred = deferredIcon(threeSizes);

    const QPixmap expected = made.pixmap(size, ratio, mode);
    const QPixmap actual = deferred.pixmap(size, ratio, mode);
    QCOMPARE(actual.devicePixelRatio(), expected.devicePixelRatio());
    QCOMPARE(actual.toImage(), expected.toImage());
    QCOMPARE(deferred.actualSize(size, mode), made.actualSize(size, mode));
    if (mode == QIcon::Normal)
        QCOMPARE(painted(deferred, size, ratio), painted(made, size, ratio));
}

void DeferredIconTest::notMadeAheadOffscreen()
{
    int made = 0;
    QWidget window;
    auto *button = new QPushButton(QStringLiteral("Close"), &window);
    button->setIcon(deferredIcon([&made] {
        ++made;
        return threeSizes();
    }));
    showReadyForFirstPaint(window);
    QCOMPARE(made, 0);
    // The first paint makes it.
    window.grab();
    QCOMPARE(made, 1);
}

TURTLE_TEST_MAIN(DeferredIconTest)
#include "tst_deferredicon.moc"
