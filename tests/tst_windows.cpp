// "starten", "turtleende", the close boxes and Close: which turtle window is current, which
// are shown, and when the event loop ends.
#include "closebutton.h"
#include "testsupport.h"
#include "unit1.h"

#include <QPushButton>
#include <QSignalSpy>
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
    void returnAndEnterPressTheFocusedButton_data();
    void returnAndEnterPressTheFocusedButton();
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

void WindowsTest::returnAndEnterPressTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    for (const char *button : {"Button1", "BitBtn1", "turtleende", "Zeichne"}) {
        QTest::addRow("%s, Return", button) << QString::fromLatin1(button) << int(Qt::Key_Return);
        QTest::addRow("%s, Enter", button) << QString::fromLatin1(button) << int(Qt::Key_Enter);
        QTest::addRow("%s, Space", button) << QString::fromLatin1(button) << int(Qt::Key_Space);
    }
}

void WindowsTest::returnAndEnterPressTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    // Close, pressed in an earlier row, hid the main window; no event loop ran to end.
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    pressStarten();
    QWidget *window = button.startsWith("B") ? static_cast<QWidget *>(Form1) : turtlegraphik;
    auto *pushButton = window->findChild<QPushButton *>(button);
    QVERIFY(pushButton);
    QSignalSpy clicks(pushButton, &QPushButton::clicked);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    pushButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pushButton, Qt::Key(key));
    QCOMPARE(clicks.size(), 1);
}

void WindowsTest::focusShowsBeforeTheFirstTab()
{
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    pressStarten();
    Tturtlegraphik *window = turtlegraphik;
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The first control of the tab order has the focus, and it is drawn so.
    QCOMPARE(QApplication::focusWidget(), window->turtleende);
    // Styles that mark focus only for keyboard users read this; Fusion marks it anyway.
    QVERIFY(window->testAttribute(Qt::WA_KeyboardFocusChange));
    const QImage focused = window->turtleende->grab().toImage();
    window->Zeichne->setFocus(Qt::OtherFocusReason);
    const QImage unfocused = window->turtleende->grab().toImage();
    QVERIFY(focused != unfocused);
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
