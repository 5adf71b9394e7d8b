// Random clicks, closes, resizes and minimizes for a few seconds (TURTLE_SOAK_SECONDS, 3), from
// a fresh seed every run. After each one the windows, the turtle and every line drawn on a
// shown window are where the rules say they are; at the end closing the main window takes
// everything with it. A failure names its seed and action: TURTLE_SOAK_SEED and
// TURTLE_SOAK_ACTIONS run those actions again.
#include "testsupport.h"
#include "unit1.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>
#include <QWindow>

#include <map>
#include <memory>

// Builds the failure message only on failure: thousands of actions make eager messages costly.
#define SOAK_VERIFY(condition)                                                                     \
    do {                                                                                           \
        if (!(condition))                                                                          \
            QFAIL(qPrintable(where() + QStringLiteral(": ") + QStringLiteral(#condition)));        \
    } while (false)

namespace {

constexpr QPoint homePixel(232, 150);

// What a turtle window should hold, kept apart from the program's own bookkeeping.
struct WindowModel : QObject
{
    explicit WindowModel(Tturtlegraphik *watched) : window(watched)
    {
        window->installEventFilter(this);
    }
    // The drawing follows the largest size the shown window has had: shrinking loses nothing.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize && window->isVisible()) {
            extent = extent.expandedTo(window->size());
            if (!expected.isNull() && expected.size() != extent)
                expected = expected.copy(QRect(QPoint(), extent));
        }
        return false;
    }
    void drawSquare()
    {
        if (expected.isNull()) {
            expected =
                QImage(extent.expandedTo(window->size()), QImage::Format_ARGB32_Premultiplied);
            expected.fill(Qt::transparent);
        }
        for (const QPoint &point : visibleSquareFromHome())
            if (expected.rect().contains(point))
                expected.setPixel(point, QColor(Qt::black).rgba());
    }

    QPointer<Tturtlegraphik> window;
    bool visible = true;
    QSize extent;
    QImage expected;
};

// The same lines, whether or not the canvas has made its image before the first one.
bool sameDrawing(const QImage &image, const QImage &expected)
{
    if (image.isNull() || expected.isNull()) {
        const QImage &made = image.isNull() ? expected : image;
        if (made.isNull())
            return true;
        QImage blank(made.size(), made.format());
        blank.fill(Qt::transparent);
        return made == blank;
    }
    return image == expected;
}

} // namespace

class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    void randomActions();

private:
    void act();
    void check(bool everyImage);
    Tturtlegraphik *randomWindow(bool visibleOnly);
    QString where() const
    {
        return QStringLiteral("seed %1, action %2 (%3); again with TURTLE_SOAK_SEED=%1 "
                              "TURTLE_SOAK_ACTIONS=%4")
            .arg(m_seed)
            .arg(m_action)
            .arg(m_what)
            .arg(m_action + 1);
    }

    quint32 m_seed = 0;
    QRandomGenerator m_random;
    int m_action = 0;
    QString m_what;
    std::map<Tturtlegraphik *, std::unique_ptr<WindowModel>> m_models;
    QList<Tturtlegraphik *> m_order;
    Tturtlegraphik *m_current = nullptr;
    double m_richtung = 0;
};

Tturtlegraphik *SoakTest::randomWindow(bool visibleOnly)
{
    QList<Tturtlegraphik *> candidates;
    for (Tturtlegraphik *window : m_order)
        if (!visibleOnly || m_models[window]->visible)
            candidates << window;
    return candidates.isEmpty() ? nullptr : candidates[m_random.bounded(int(candidates.size()))];
}

void SoakTest::act()
{
    const int roll = m_random.bounded(100);
    Tturtlegraphik *target = randomWindow(true);
    if (roll < 8 || !target) {
        m_what = "starten";
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        m_current = turtlegraphik;
        m_order << m_current;
        m_models[m_current] = std::make_unique<WindowModel>(m_current);
        m_richtung = 0;
    } else if (roll < 40) {
        m_what = "Zeichne";
        QTest::mouseClick(target->Zeichne, Qt::LeftButton);
        m_richtung += 360;
        if (m_models[m_current]->visible)
            m_models[m_current]->drawSquare();
    } else if (roll < 50) {
        m_what = "turtleende";
        QTest::mouseClick(target->turtleende, Qt::LeftButton);
        m_models[m_current]->visible = false;
    } else if (roll < 68) {
        m_what = "close box";
        target->windowHandle()->close();
        m_models[target]->visible = false;
    } else if (roll < 84) {
        m_what = "resize";
        target->showNormal();
        target->resize(m_random.bounded(120, 900), m_random.bounded(60, 700));
    } else {
        m_what = "minimize and restore";
        target->setWindowState(target->windowState() | Qt::WindowMinimized);
        QCoreApplication::processEvents();
        target->setWindowState(target->windowState() & ~Qt::WindowMinimized);
    }
    QCoreApplication::processEvents();
}

void SoakTest::check(bool everyImage)
{
    SOAK_VERIFY(turtlegraphik == m_current);
    SOAK_VERIFY(richtung == m_richtung);
    SOAK_VERIFY(penaktiv);
    SOAK_VERIFY(m_current->canvas().penPos() == homePixel);
    SOAK_VERIFY(Form1->isVisible());
    for (Tturtlegraphik *window : m_order) {
        const WindowModel &model = *m_models[window];
        SOAK_VERIFY(window->isVisible() == model.visible);
        // What a hidden window keeps is no one's to see: it is never shown again.
        if (model.visible && (everyImage || window == m_current))
            SOAK_VERIFY(sameDrawing(window->canvas().image(), model.expected));
    }
}

void SoakTest::randomActions()
{
    bool replay = false;
    m_seed = qEnvironmentVariable("TURTLE_SOAK_SEED").toUInt(&replay);
    if (!replay)
        m_seed = QRandomGenerator::system()->generate();
    bool counted = false;
    const int actions = qEnvironmentVariable("TURTLE_SOAK_ACTIONS").toInt(&counted);
    bool timed = false;
    const int seconds = qEnvironmentVariable("TURTLE_SOAK_SECONDS").toInt(&timed);
    const QDeadlineTimer deadline(std::chrono::seconds(timed ? seconds : 3));
    qInfo("seed %u (TURTLE_SOAK_SEED=%u runs it again)", m_seed, m_seed);
    m_random.seed(m_seed);

    auto application = startApplication();
    Form1 = application->createForm<TForm1>();
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));

    for (m_action = 0; counted ? m_action < actions : !deadline.hasExpired(); ++m_action) {
        act();
        check(m_action % 50 == 0);
        if (QTest::currentTestFailed())
            return;
    }
    qInfo("%d actions, %d turtle windows, seed %u, screen %dx%d", m_action, int(m_order.size()),
          m_seed, Form1->screen()->size().width(), Form1->screen()->size().height());

    QList<QPointer<QWidget>> windows{Form1};
    for (Tturtlegraphik *window : m_order)
        windows << window;
    m_models.clear();
    QTimer::singleShot(0, [] { QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton); });
    QCOMPARE(application->exec(), 0);
    application.reset();
    for (const QPointer<QWidget> &window : windows)
        QVERIFY(window.isNull());
    QCOMPARE(turtlegraphik, nullptr);
}

QTEST_APPLESS_MAIN(SoakTest)
#include "tst_soak.moc"
