// The stored layouts as they come out on screen: geometry, captions, parents, tab order,
// colours and fonts of both window classes.
#include "closebutton.h"
#include "identity.h"
#include "testsupport.h"
#include "unit1.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFontInfo>
#include <QFrame>
#include <QPushButton>
#include <QTimer>
#include <QXmlStreamReader>

namespace {
// The least these checks need of a layout: a setupUi that takes the window. Only the compiler
// looks at these types, so it can stay empty.
struct StoredLayout
{
    void setupUi(QWidget *) {}
};
// Meets the condition in full: a Form that also derives from the layout it names as Layout.
struct WindowWithLayout : Form, StoredLayout
{
    using Layout = StoredLayout;
};
struct WindowWithoutLayout : Form
{
};
// Names a layout without deriving from it, so the name alone must not be enough.
struct WindowNamingALayoutItLacks : Form
{
    using Layout = StoredLayout;
};
} // namespace

// Only a window class built from its stored layout may be created.
static_assert(FormWithStoredLayout<TForm1>);
static_assert(FormWithStoredLayout<Tturtlegraphik>);
static_assert(FormWithStoredLayout<WindowWithLayout>);
static_assert(!FormWithStoredLayout<WindowWithoutLayout>);
static_assert(!FormWithStoredLayout<WindowNamingALayoutItLacks>);
// The other half on its own: a layout that is no Form is refused too.
static_assert(!FormWithStoredLayout<StoredLayout>);

// The slots run in the order declared and share the two windows made in initTestCase. The icon
// test runs the application's event loop and closes the main window, so it stands last.
class LayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void elements_data();
    void elements();
    void windowsStartAtTheirLayoutPlace();
    void tabOrder();
    void turtleWindowLook();
    void closeButtonIsStock();
    void closeButtonClosesOnlyWithNoneOrClose_data();
    void closeButtonClosesOnlyWithNoneOrClose();
    void iconHasSixSizes();

private:
    // Both are made through Application in initTestCase, before any other slot uses them, and are
    // not deleted here.
    TForm1 *m_form = nullptr;
    Tturtlegraphik *m_turtle = nullptr;
};

void LayoutTest::initTestCase()
{
    // As the program starts: its name and icon first.
    presentAsTurtleProgram(*Application::instance());
    m_form = Application::instance()->createForm<TForm1>();
    m_turtle = Application::instance()->createForm<Tturtlegraphik>();
}

// An empty parent marks a window. The geometry of the others is relative to their parent, so
// turtleende's (6, 7) counts from Panel1's corner.
void LayoutTest::elements_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");

    QTest::newRow("Form1") << "Form1"
                           << "Form1"
                           << "" << QRect(234, 141, 402, 305) << "Form1";
    QTest::newRow("Button1") << "Form1"
                             << "Button1"
                             << "Form1" << QRect(103, 58, 141, 40) << "starten";
    QTest::newRow("BitBtn1") << "Form1"
                             << "BitBtn1"
                             << "Form1" << QRect(110, 219, 133, 42) << "&Close";
    QTest::newRow("turtlegraphik") << "turtlegraphik"
                                   << "turtlegraphik"
                                   << "" << QRect(346, 295, 463, 300) << "turtlegraphik";
    QTest::newRow("Panel1") << "turtlegraphik"
                            << "Panel1"
                            << "turtlegraphik" << QRect(0, 0, 185, 41) << "";
    QTest::newRow("turtleende") << "turtlegraphik"
                                << "turtleende"
                                << "Panel1" << QRect(6, 7, 65, 25) << "turtleende";
    // A child of the window and not of Panel1, although it covers x 80 to 159 and y 7 to 31 of a
    // panel that is 185 by 41.
    QTest::newRow("Zeichne") << "turtlegraphik"
                             << "Zeichne"
                             << "turtlegraphik" << QRect(80, 7, 80, 25) << "Zeichne";
}

void LayoutTest::elements()
{
    QFETCH(QString, window);
    QFETCH(QString, element);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);

    QWidget *form = window == "Form1" ? static_cast<QWidget *>(m_form) : m_turtle;
    // findChild looks only below the form, so the form itself has to be matched by name first.
    QWidget *widget = form->objectName() == element ? form : form->findChild<QWidget *>(element);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget() ? widget->parentWidget()->objectName() : QString(), parent);
    // A window's pos() includes its frame while its geometry() does not, so place and size are
    // compared separately.
    if (widget->isWindow()) {
        QCOMPARE(widget->pos(), geometry.topLeft());
        QCOMPARE(widget->size(), geometry.size());
        QCOMPARE(widget->windowTitle(), caption);
    } else {
        QCOMPARE(widget->geometry(), geometry);
        // Captions are compared on push buttons only; Panel1's empty one is not checked.
        if (auto *button = qobject_cast<QPushButton *>(widget))
            QCOMPARE(button->text(), caption);
    }
}

void LayoutTest::windowsStartAtTheirLayoutPlace()
{
    // Neither shows itself: the event loop shows the main window, "starten" a turtle window.
    QVERIFY(!m_form->isVisible());
    QVERIFY(!m_turtle->isVisible());

    // Where the main window fits, it is shown at its layout place and size.
    auto *form = Application::instance()->createForm<TForm1>();
    const QRect available = form->screen()->availableGeometry();
    // A condition of the test, with 20 by 40 pixels to spare for the frame: the screen must have
    // room for 422 by 345 at (234, 141).
    QVERIFY(available.contains(QRect(234, 141, 402 + 20, 305 + 40)));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // The place is the frame's, as the window system puts frames.
    QCOMPARE(form->frameGeometry().topLeft(), QPoint(234, 141));
    QCOMPARE(form->size(), QSize(402, 305));
    QVERIFY(!form->isMaximized());

    // A turtle window is shown maximized, over the whole available area.
    auto *turtle = Application::instance()->createForm<Tturtlegraphik>();
    turtle->show();
    QVERIFY(QTest::qWaitForWindowExposed(turtle));
    QVERIFY(turtle->isMaximized());
    // Retried, because the window system may set the final size only after the window has been
    // exposed.
    QTRY_COMPARE(turtle->frameGeometry(), available);
    form->close();
    turtle->close();
}

void LayoutTest::tabOrder()
{
    QCOMPARE(m_form->Button1->nextInFocusChain(), m_form->BitBtn1);
    QCOMPARE(m_turtle->turtleende->nextInFocusChain(), m_turtle->Zeichne);
    QCOMPARE(m_turtle->Panel1->nextInFocusChain(), m_turtle->turtleende);
}

void LayoutTest::turtleWindowLook()
{
    m_turtle->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_turtle));

    // QFontInfo tells which font is really used, while font() only repeats the request, so this
    // fails where the family is replaced by another.
    QCOMPARE(QFontInfo(m_turtle->font()).family(), QStringLiteral("MS Sans Serif"));
    // pixelSize() would be -1 for a font whose size was set in points.
    QCOMPARE(m_turtle->font().pixelSize(), 11);
    QCOMPARE(m_turtle->Zeichne->font().pixelSize(), 11);
    QCOMPARE(m_turtle->turtleende->font().pixelSize(), 11);

    // Zeichne lies over the panel's right part and is drawn on top of it.
    QVERIFY(m_turtle->Panel1->geometry().contains(m_turtle->Zeichne->geometry()));
    // (120, 19) lies in both the panel and Zeichne, and childAt gives the one on top. (3, 3) is
    // left of and above turtleende, which starts at (6, 7), so only the panel is there.
    QCOMPARE(m_turtle->childAt(120, 19), m_turtle->Zeichne);
    QCOMPARE(m_turtle->childAt(3, 3), m_turtle->Panel1);

    const QImage shot = m_turtle->grab().toImage();
    const QColor windowColor = QApplication::palette().color(QPalette::Window);
    // Row 300 is just below the layout's height of 300, so this pixel exists only because the
    // window is shown larger than stored.
    QCOMPARE(shot.pixelColor(300, 300), QColor(Qt::white));
    // Bare panel: right of Zeichne, which ends at x = 159, and short of the panel's last column,
    // 184.
    QCOMPARE(shot.pixelColor(176, 20), windowColor);
    QVERIFY(windowColor != QColor(Qt::white));
    // A raised frame: lighter on the top-left edge than on the bottom-right one.
    QVERIFY(shot.pixelColor(0, 20).lightness() > shot.pixelColor(184, 20).lightness());
    // The window is shared with the later slots, so it is hidden again.
    m_turtle->hide();
}

// The class gives every Close button the close result too, so the window's own setting is
// read from its stored layout.
void LayoutTest::closeButtonIsStock()
{
    QFile layout(QStringLiteral(TURTLE_SOURCE_DIR "/src/unit1.ui"));
    QVERIFY(layout.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&layout);
    QString widget, property, stored;
    while (!xml.atEnd()) {
        if (!xml.readNext() || !xml.isStartElement())
            continue;
        // End tags are skipped, so widget and property hold the names last opened, and a number
        // belongs to those two.
        if (xml.name() == u"widget")
            widget = xml.attributes().value("name").toString();
        else if (xml.name() == u"property")
            property = xml.attributes().value("name").toString();
        else if (xml.name() == u"number" && widget == u"BitBtn1" && property == u"modalResult")
            stored = xml.readElementText();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Still empty if the layout has no such number, which fails here.
    QCOMPARE(stored, QString::number(int(CloseButton::Close)));

    CloseButton *close = m_form->BitBtn1;
    QCOMPARE(close->modalResult(), int(CloseButton::Close));
    QVERIFY(!close->icon().isNull());
    QCOMPARE(close->text(), QStringLiteral("&Close"));
}

void LayoutTest::closeButtonClosesOnlyWithNoneOrClose_data()
{
    QTest::addColumn<int>("modalResult");
    QTest::addColumn<bool>("closes");
    QTest::newRow("none") << int(CloseButton::None) << true;
    QTest::newRow("close") << int(CloseButton::Close) << true;
    QTest::newRow("ok") << 1 << false;
    QTest::newRow("cancel") << 2 << false;
}

void LayoutTest::closeButtonClosesOnlyWithNoneOrClose()
{
    QFETCH(int, modalResult);
    QFETCH(bool, closes);
    QWidget window;
    // Owned by the window, which is on the stack. Closing only hides the window, so it can still
    // be asked below.
    auto *close = new CloseButton(&window);
    close->setModalResult(modalResult);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(window.isVisible(), !closes);
}

void LayoutTest::iconHasSixSizes()
{
    // The icon comes with the running program, just after its main window.
    QList<QSize> sizes;
    QImage largest;
    // Waited for, not guessed: the icon arrives once the main window has painted.
    QTimer poll;
    // After 5 s the poll goes on even without an icon. The sizes are then empty and the checks
    // below fail, instead of run() never returning.
    const QDeadlineTimer deadline(5000);
    connect(&poll, &QTimer::timeout, [&] {
        if (m_form->windowIcon().availableSizes().isEmpty() && !deadline.hasExpired())
            return;
        sizes = m_form->windowIcon().availableSizes();
        // Taken from the turtle window, while the sizes come from the main one, so both must have
        // the icon.
        largest = m_turtle->windowIcon().pixmap(256).toImage();
        // Closing the window is what ends run() below; until then the test waits there.
        m_form->close();
    });
    poll.start(1);
    QCOMPARE(Application::instance()->run(), 0);
    for (int side : {16, 32, 48, 64, 128, 256})
        QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
    // QIcon gives a smaller pixmap rather than enlarge one, so this needs a real picture of 256 by
    // 256.
    QCOMPARE(largest.size(), QSize(256, 256));
    QVERIFY(largest.hasAlphaChannel());
    // Opaque in the middle and clear in the corner: the transparency has survived, and no
    // background was filled in.
    QVERIFY(largest.pixelColor(128, 128).alpha() == 255);
    QVERIFY(largest.pixelColor(0, 0).alpha() == 0);
}

TURTLE_TEST_MAIN(LayoutTest)
#include "tst_layout.moc"
