// "starten", "turtleende", the close boxes and Close: which turtle window is current, which
// are shown, and when the event loop ends.
#include "closebutton.h"
#include "testsupport.h"
#include "unit1.h"

#include <QHash>
#include <QPixmapCache>
#include <QPushButton>
#include <QStyleOption>
#include <QTimer>
#include <QWindow>

#include <functional>

class WindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void turtleInitPutsTheTurtleHome();
    void eachStartenOpensOneMoreWindow();
    void turtleendeHidesTheCurrentWindowFromAnyWindow();
    void closeBoxHidesOnlyItsTurtleWindow();
    void aHiddenTurtleWindowKeepsNoImage_data();
    void aHiddenTurtleWindowKeepsNoImage();
    void keysPressTheFocusedButton_data();
    void keysPressTheFocusedButton();
    void focusShowsBeforeTheFirstTab();
    void closingTheMainWindowEndsTheLoop_data();
    void closingTheMainWindowEndsTheLoop();

private:
    void pressStarten() { QTest::mouseClick(Form1->Button1, Qt::LeftButton); }
};

void WindowsTest::initTestCase()
{
    Form1 = Application::instance()->createForm<TForm1>();
    QCOMPARE(Application::instance()->mainForm(), Form1);
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    QVERIFY(turtleWindows().isEmpty());
    QCOMPARE(turtlegraphik, nullptr);
}

void WindowsTest::turtleInitPutsTheTurtleHome()
{
    neux = 12.5;
    neuy = -7.25;
    pressStarten();
    Tturtlegraphik *window = turtlegraphik;
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));

    const Canvas &canvas = window->canvas();
    QCOMPARE(canvas.penPos(), QPoint(232, 150));
    QCOMPARE(canvas.penColor(), QColor(Qt::black));
    QCOMPARE(canvas.penWidth(), 1);
    QCOMPARE(richtung, 0.0);
    QCOMPARE(penaktiv, true);
    QCOMPARE(homex, 232);
    QCOMPARE(homey, 150);
    QCOMPARE(max_x, 232);
    QCOMPARE(max_y, 150);
    // The last move's target is not the turtle's business to forget.
    QCOMPARE(neux, 12.5);
    QCOMPARE(neuy, -7.25);

    QVERIFY(window->isVisible());
    QVERIFY(window->isMaximized());
    QCOMPARE(QApplication::activeWindow(), window);
    // Home comes from the layout's size, not from the maximized window's centre.
    QVERIFY(window->size() != QSize(463, 300));
    QVERIFY(window->rect().center() != QPoint(232, 150));
}

void WindowsTest::eachStartenOpensOneMoreWindow()
{
    const qsizetype before = turtleWindows().size();
    QList<Tturtlegraphik *> opened;
    for (int press = 0; press < 3; ++press) {
        lft(33);
        penaktiv = false;
        pressStarten();
        opened << turtlegraphik;
        QVERIFY(QTest::qWaitForWindowActive(turtlegraphik));
        QCOMPARE(richtung, 0.0);
        QCOMPARE(penaktiv, true);
    }
    QCOMPARE(turtleWindows().size(), before + 3);
    QCOMPARE(QSet<Tturtlegraphik *>(opened.begin(), opened.end()).size(), 3);
    QCOMPARE(turtlegraphik, opened.last());
    QCOMPARE(QApplication::activeWindow(), opened.last());
    for (Tturtlegraphik *window : opened)
        QVERIFY(window->isVisible());
}

void WindowsTest::turtleendeHidesTheCurrentWindowFromAnyWindow()
{
    pressStarten();
    Tturtlegraphik *older = turtlegraphik;
    pressStarten();
    Tturtlegraphik *current = turtlegraphik;
    QVERIFY(QTest::qWaitForWindowExposed(current));

    QTest::mouseClick(older->turtleende, Qt::LeftButton);
    QVERIFY(!current->isVisible());
    QVERIFY(older->isVisible());
    // Hidden, not gone: still the current window, still owned by the application.
    QCOMPARE(turtlegraphik, current);
    QVERIFY(turtleWindows().contains(current));

    // Pressing it again, now in the hidden window's company, changes nothing more.
    QTest::mouseClick(older->turtleende, Qt::LeftButton);
    QVERIFY(older->isVisible());
    QCOMPARE(turtlegraphik, current);
}

void WindowsTest::closeBoxHidesOnlyItsTurtleWindow()
{
    pressStarten();
    Tturtlegraphik *older = turtlegraphik;
    pressStarten();
    Tturtlegraphik *current = turtlegraphik;

    // The platform's close request, as a title-bar close box sends it.
    older->windowHandle()->close();
    QVERIFY(!older->isVisible());
    QVERIFY(current->isVisible());
    QVERIFY(Form1->isVisible());
    QCOMPARE(turtlegraphik, current);

    current->windowHandle()->close();
    QVERIFY(!current->isVisible());
    QCOMPARE(turtlegraphik, current);
    QVERIFY(Form1->isVisible());
}

// A hidden turtle window is never shown again: it gives its drawing's image back when it is
// hidden, and what is drawn on it later makes none. The turtle on it stays where it was.
void WindowsTest::aHiddenTurtleWindowKeepsNoImage_data()
{
    QTest::addColumn<std::function<void(Tturtlegraphik *)>>("hide");
    QTest::newRow("turtleende") << std::function<void(Tturtlegraphik *)>(
        [](Tturtlegraphik *window) { QTest::mouseClick(window->turtleende, Qt::LeftButton); });
    QTest::newRow("close box") << std::function<void(Tturtlegraphik *)>(
        [](Tturtlegraphik *window) { window->windowHandle()->close(); });
}

void WindowsTest::aHiddenTurtleWindowKeepsNoImage()
{
    QFETCH(std::function<void(Tturtlegraphik *)>, hide);
    pressStarten();
    Tturtlegraphik *older = turtlegraphik;
    pressStarten();
    Tturtlegraphik *window = turtlegraphik;
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::mouseClick(window->Zeichne, Qt::LeftButton);
    QCOMPARE(pixelsOf(window->canvas().image(), Qt::black), visibleSquareFromHome());

    hide(window);
    QVERIFY(!window->isVisible());
    QVERIFY(window->canvas().image().isNull());
    QCOMPARE(window->canvas().penPos(), QPoint(232, 150));
    QCOMPARE(window->canvas().penColor(), QColor(Qt::black));

    // Drawn on from another window's button: the turtle moves, nothing is kept or shown.
    forwd(100);
    QTest::mouseClick(older->Zeichne, Qt::LeftButton);
    QCOMPARE(window->canvas().penPos(), QPoint(332, 150));
    QVERIFY(window->canvas().image().isNull());
    QVERIFY(!window->isVisible());
    QVERIFY(pixelsOf(older->canvas().image(), Qt::black).isEmpty());

    // Its native window, its buffers and the style's pictures of its controls go too.
    const QString marker = QStringLiteral("turtle-test-marker");
    QPixmapCache::insert(marker, QPixmap(4, 4));
    QTRY_VERIFY(!window->windowHandle());
    QPixmap found;
    QVERIFY(!QPixmapCache::find(marker, &found));
}

void WindowsTest::keysPressTheFocusedButton_data()
{
    QTest::addColumn<bool>("inTurtleWindow");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    // From the first control of the tab order, Tab by Tab.
    const struct
    {
        bool inTurtleWindow;
        int tabs;
        const char *button;
    } buttons[] = {{false, 0, "Button1"},   {false, 1, "BitBtn1"}, {false, 2, "Button1"},
                   {true, 0, "turtleende"}, {true, 1, "Zeichne"},  {true, 2, "turtleende"}};
    const struct
    {
        const char *name;
        Qt::Key key;
    } keys[] = {{"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}};
    for (const auto &button : buttons)
        for (const auto &key : keys)
            QTest::addRow("%s after %d Tab, %s", button.button, button.tabs, key.name)
                << button.inTurtleWindow << button.tabs << QString::fromLatin1(button.button)
                << int(key.key);
}

void WindowsTest::keysPressTheFocusedButton()
{
    QFETCH(bool, inTurtleWindow);
    QFETCH(int, tabs);
    QFETCH(QString, button);
    QFETCH(int, key);
    // Each row from scratch: the main window shown again (Close hides it) with the focus on
    // its first control, and a fresh turtle window, which has the keyboard.
    Form1->show();
    Form1->Button1->setFocus(Qt::OtherFocusReason);
    pressStarten();
    QWidget *window = inTurtleWindow ? static_cast<QWidget *>(turtlegraphik) : Form1;
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(QApplication::focusWidget(),
             inTurtleWindow ? static_cast<QWidget *>(turtlegraphik->turtleende) : Form1->Button1);

    // The keys go to the window, as the window system sends them: the focus picks the button.
    for (int tab = 0; tab < tabs; ++tab)
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    auto *pushButton = window->findChild<QPushButton *>(button);
    QVERIFY(pushButton);
    QCOMPARE(QApplication::focusWidget(), pushButton);
    QHash<QPushButton *, int> clicks;
    QObject listening;
    for (QPushButton *any : window->findChildren<QPushButton *>())
        connect(any, &QPushButton::clicked, &listening, [&clicks, any] { ++clicks[any]; });
    QTest::keyClick(window->windowHandle(), Qt::Key(key));
    QCOMPARE(clicks, (QHash<QPushButton *, int>{{pushButton, 1}}));
}

void WindowsTest::focusShowsBeforeTheFirstTab()
{
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    pressStarten();
    Tturtlegraphik *window = turtlegraphik;
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The first control of the tab order has the focus, and the state every style paints a
    // control from says so for keyboard users too: styles that mark focus only after a Tab
    // read the keyboard flag.
    QCOMPARE(QApplication::focusWidget(), window->turtleende);
    QStyleOption option;
    option.initFrom(window->turtleende);
    QVERIFY(option.state & QStyle::State_HasFocus);
    QVERIFY(option.state & QStyle::State_KeyboardFocusChange);
}

void WindowsTest::closingTheMainWindowEndsTheLoop_data()
{
    QTest::addColumn<std::function<void()>>("close");
    QTest::newRow("Close clicked")
        << std::function<void()>([] { QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton); });
    QTest::newRow("Alt+C") << std::function<void()>([] {
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QTest::keyClick(Form1, Qt::Key_C, Qt::AltModifier);
    });
    QTest::newRow("close box") << std::function<void()>([] { Form1->windowHandle()->close(); });
}

void WindowsTest::closingTheMainWindowEndsTheLoop()
{
    QFETCH(std::function<void()>, close);
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    pressStarten();
    pressStarten();

    bool asked = false;
    QTimer::singleShot(0, [&] {
        close();
        asked = true;
    });
    // A close that fails to end the loop would hang here; the watchdog turns that into a
    // failure with a clear exit code.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    const int result = QCoreApplication::exec();
    QVERIFY(asked);
    QCOMPARE(result, 0);
    QVERIFY(!Form1->isVisible());
}

TURTLE_TEST_MAIN(WindowsTest)
#include "tst_windows.moc"
