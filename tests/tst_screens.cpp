// Two screens side by side (an offscreen set-up of the test's, either one primary, with the
// ratios QT_SCREEN_SCALE_FACTORS gives them): the main window opens at its layout's place on
// the primary screen, a turtle window on the screen of the window whose button was pressed,
// and captions take the face that suits the ratio of the screen they are on.
#include "testsupport.h"
#include "unit1.h"

#include <QBackingStore>
#include <QScreen>
#include <QWindow>

namespace {

QScreen *otherThan(QScreen *screen)
{
    for (QScreen *candidate : QGuiApplication::screens())
        if (candidate != screen)
            return candidate;
    return nullptr;
}

// Opens a turtle window from "starten" in Form1, as the user does.
Tturtlegraphik *pressStarten()
{
    Form1->activateWindow();
    if (!QTest::qWaitForWindowActive(Form1))
        return nullptr;
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    if (!QTest::qWaitForWindowExposed(turtlegraphik))
        return nullptr;
    return turtlegraphik;
}

// As the user drags it there.
void moveMainWindowTo(QScreen *screen)
{
    Form1->setScreen(screen);
    Form1->move(screen->geometry().topLeft() + QPoint(234, 141));
}

bool isBitmapFace(const QWidget *widget)
{
    return widget->font().families() == QStringList{QStringLiteral("MS Sans Serif")};
}

// Counts the paints of a window and its children in the bitmap face at a ratio other than 1.
// Qt cannot scale that face: it draws it there from glyphs it never frees.
class BitmapFaceScaledPaints : public QObject
{
public:
    explicit BitmapFaceScaledPaints(QWidget *window)
    {
        window->installEventFilter(this);
        for (QWidget *child : window->findChildren<QWidget *>())
            child->installEventFilter(this);
    }

    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Paint && widget && widget->devicePixelRatioF() != 1.0 &&
            isBitmapFace(widget))
            ++count;
        return false;
    }
};

} // namespace

class ScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindowAtItsPlaceOnThePrimaryScreen();
    void turtleWindowOnTheScreenOfTheButton_data();
    void turtleWindowOnTheScreenOfTheButton();
    void withoutAnActiveWindowOnThePrimaryScreen();
    void mainWindowKeepsItsSizeOnEitherScreen();
    void captionsFollowTheScreensRatio();

private:
    QScreen *primary = nullptr;
};

void ScreensTest::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    primary = QGuiApplication::primaryScreen();
    Form1 = Application::instance()->createForm<TForm1>();
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

void ScreensTest::mainWindowAtItsPlaceOnThePrimaryScreen()
{
    QCOMPARE(Form1->screen(), primary);
    // The frame's corner, as the layout gives it.
    QCOMPARE(Form1->pos(), primary->geometry().topLeft() + QPoint(234, 141));
}

void ScreensTest::turtleWindowOnTheScreenOfTheButton_data()
{
    QTest::addColumn<bool>("onPrimary");
    QTest::newRow("main window on the primary screen") << true;
    QTest::newRow("main window moved to the other screen") << false;
}

void ScreensTest::turtleWindowOnTheScreenOfTheButton()
{
    QFETCH(bool, onPrimary);
    QScreen *screen = onPrimary ? primary : otherThan(primary);
    moveMainWindowTo(screen);

    Tturtlegraphik *window = pressStarten();
    QVERIFY(window);
    QCOMPARE(window->screen(), screen);
    // Its place when restored lies on that screen, also where the layout's would reach
    // beyond it: the window system maximizes it on the screen its place is on. The place is
    // the frame's, so the client area may reach past by the frame's width.
    constexpr int frameAllowance = 8;
    const QRect restored = window->normalGeometry();
    QVERIFY2(screen->availableGeometry()
                 .adjusted(0, 0, frameAllowance, frameAllowance)
                 .contains(restored),
             qPrintable(QStringLiteral("restored to %1,%2 %3x%4 on %5")
                            .arg(restored.x())
                            .arg(restored.y())
                            .arg(restored.width())
                            .arg(restored.height())
                            .arg(screen->name())));
    QVERIFY(window->isMaximized());
    // Home comes from the layout's size, in the window's own client area.
    QCOMPARE(QPoint(homex, homey), QPoint(232, 150));
    QCOMPARE(window->canvas().penPos(), QPoint(232, 150));
    window->turtleendeClick();
}

void ScreensTest::withoutAnActiveWindowOnThePrimaryScreen()
{
    // A learner's program has no main window: its first turtle window opens on the primary.
    Form1->setScreen(otherThan(primary));
    Form1->move(otherThan(primary)->geometry().topLeft() + QPoint(234, 141));
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    turtle_init();
    QVERIFY(QTest::qWaitForWindowExposed(turtlegraphik));
    QCOMPARE(turtlegraphik->screen(), primary);
    turtlegraphik->turtleendeClick();
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

void ScreensTest::mainWindowKeepsItsSizeOnEitherScreen()
{
    // There and back, either way round: its size in pixels stays the layout's, and the window
    // system's window and the backing store take as many device pixels as the screen's ratio
    // asks for.
    const QSize layoutSize(402, 305);
    QScreen *other = otherThan(primary);
    for (QScreen *screen : {other, primary, other, primary}) {
        moveMainWindowTo(screen);
        QTRY_COMPARE(Form1->screen(), screen);
        Form1->repaint();
        const auto *buffer = dynamic_cast<const QImage *>(Form1->backingStore()->paintDevice());
        QVERIFY(buffer);
        const QString sizes =
            QStringLiteral("on %1 at %2x: the window %3x%4 pixels, its window system's %5x%6, "
                           "its buffer %7x%8 device pixels")
                .arg(screen->name())
                .arg(screen->devicePixelRatio())
                .arg(Form1->width())
                .arg(Form1->height())
                .arg(Form1->windowHandle()->width())
                .arg(Form1->windowHandle()->height())
                .arg(buffer->width())
                .arg(buffer->height());
        QVERIFY2(Form1->size() == layoutSize && Form1->windowHandle()->size() == layoutSize &&
                     buffer->size() == layoutSize * screen->devicePixelRatio(),
                 qPrintable(sizes));
    }
}

void ScreensTest::captionsFollowTheScreensRatio()
{
    QScreen *unscaled = nullptr, *scaled = nullptr;
    for (QScreen *screen : QGuiApplication::screens())
        (screen->devicePixelRatio() == 1.0 ? unscaled : scaled) = screen;
    if (!unscaled || !scaled)
        QSKIP("needs one screen at ratio 1 and one at another (QT_SCREEN_SCALE_FACTORS)");

    moveMainWindowTo(unscaled);
    Tturtlegraphik *window = pressStarten();
    QVERIFY(window);
    QVERIFY(isBitmapFace(window));
    QVERIFY(isBitmapFace(window->Zeichne));

    // Moved to the scaled screen, it letters its captions in the scalable face there, and in
    // the bitmap face again once back; not a caption is painted there in the bitmap face.
    BitmapFaceScaledPaints scaledPaints(window);
    window->setScreen(scaled);
    QTRY_VERIFY(!isBitmapFace(window));
    QVERIFY(!isBitmapFace(window->turtleende));
    window->setScreen(unscaled);
    QTRY_VERIFY(isBitmapFace(window));
    QCOMPARE(scaledPaints.count, 0);

    // Opened on the scaled screen, it starts there in the scalable face.
    moveMainWindowTo(scaled);
    window = pressStarten();
    QVERIFY(window);
    QCOMPARE(window->screen(), scaled);
    QVERIFY(!isBitmapFace(window));
    // The main window keeps the desktop's font on either screen.
    QVERIFY(!isBitmapFace(Form1));
}

TURTLE_TEST_MAIN(ScreensTest)
#include "tst_screens.moc"
