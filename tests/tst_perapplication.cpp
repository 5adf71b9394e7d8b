// What is kept for an application object goes with it: a second application object, made
// after the first has gone, starts afresh.
#include "perapplication.h"
#include "startup.h"

#include <QStringList>
#include <QTest>

#include <mutex>
#include <thread>

using namespace turtle;

namespace {

// Sets the test's own messages apart from others: warn("x") sends this prefix followed by x, and
// capture() drops text without it and stores just "x".
const QString marked = QStringLiteral("tst_perapplication: ");

// Guards passedOn, since capture() runs on whichever thread sends the message, including those the
// test starts.
std::mutex passedOnMutex;
QStringList passedOn;

// Stands for whatever handled Qt's messages before the application object was started.
void capture(QtMsgType, const QMessageLogContext &, const QString &text)
{
    if (!text.startsWith(marked))
        return;
    std::lock_guard lock(passedOnMutex);
    passedOn << text.mid(marked.size());
}

// Empties the list as it reads it, so the next call returns only what arrived in between.
QStringList takePassedOn()
{
    std::lock_guard lock(passedOnMutex);
    return std::exchange(passedOn, {});
}

void warn(const char *text)
{
    qWarning("%s%s", qPrintable(marked), text);
}

std::unique_ptr<Application> start()
{
    // Static because Qt's application classes keep a reference to argc and argv, which must stay
    // valid as long as the object lives.
    static int argc = 1;
    static char name[] = "test";
    static char *argv[] = {name, nullptr};
    return startApplication(argc, argv);
}

// Copying is deleted because an implicit copy would lower alive when destroyed without having
// raised it.
struct Counted
{
    static inline int alive = 0;
    Counted() { ++alive; }
    ~Counted() { --alive; }
    Counted(const Counted &) = delete;
    Counted &operator=(const Counted &) = delete;
    int uses = 0;
};

} // namespace

class PerApplicationTest : public QObject
{
    Q_OBJECT

private slots:
    void eachMessageOncePerApplication_data();
    void eachMessageOncePerApplication();
    void aKeptValueGoesWithItsApplication();
};

void PerApplicationTest::eachMessageOncePerApplication_data()
{
    // Told by the first application object, then by the second; what each passes on.
    QTest::addColumn<QList<QByteArray>>("firstTells");
    QTest::addColumn<QStringList>("firstPassesOn");
    QTest::addColumn<QList<QByteArray>>("secondTells");
    QTest::addColumn<QStringList>("secondPassesOn");
    QTest::newRow("the same twice, then again") << QList<QByteArray>{"x", "x"} << QStringList{"x"}
                                                << QList<QByteArray>{"x", "x"} << QStringList{"x"};
    // The second application is told y first, so its expected order differs from the first's.
    QTest::newRow("two, each twice")
        << QList<QByteArray>{"x", "y", "x", "y"} << QStringList{"x", "y"}
        << QList<QByteArray>{"y", "x", "y"} << QStringList{"y", "x"};
    QTest::newRow("another thread's repeat")
        << QList<QByteArray>{"x", "thread:x"} << QStringList{"x"}
        << QList<QByteArray>{"thread:x", "x"} << QStringList{"x"};
}

void PerApplicationTest::eachMessageOncePerApplication()
{
    QFETCH(QList<QByteArray>, firstTells);
    QFETCH(QStringList, firstPassesOn);
    QFETCH(QList<QByteArray>, secondTells);
    QFETCH(QStringList, secondPassesOn);
    const auto tell = [](const QList<QByteArray> &texts) {
        for (const QByteArray &text : texts) {
            // The prefix is seven characters, so the offset 7 turns "thread:x" into "x"; joining
            // at once keeps the messages in list order.
            if (text.startsWith("thread:"))
                std::thread([text] { warn(text.constData() + 7); }).join();
            else
                warn(text.constData());
        }
    };
    // Installed before start(), so it is already the current handler when each application object
    // is made.
    const QtMessageHandler testLog = qInstallMessageHandler(capture);
    takePassedOn();
    {
        const auto application = start();
        tell(firstTells);
    }
    const QStringList first = takePassedOn();
    {
        const auto application = start();
        tell(secondTells);
    }
    const QStringList second = takePassedOn();
    // Restored before the comparisons, because a failing QCOMPARE returns at once and would leave
    // capture() installed.
    qInstallMessageHandler(testLog);
    QCOMPARE(first, firstPassesOn);
    QCOMPARE(second, secondPassesOn);
}

void PerApplicationTest::aKeptValueGoesWithItsApplication()
{
    // Declared outside the block so that it outlives the first application and is used again with
    // the second.
    PerApplication<Counted> kept;
    {
        const auto application = start();
        kept.get().uses = 3;
        QCOMPARE(kept.get().uses, 3);
        QCOMPARE(Counted::alive, 1);
    }
    QCOMPARE(Counted::alive, 0);
    const auto application = start();
    // Zero rather than the earlier 3 shows that get() made a new value.
    QCOMPARE(kept.get().uses, 0);
    QCOMPARE(Counted::alive, 1);
}

// No application object comes from main here, as each test starts its own and Qt allows one at a
// time.
QTEST_APPLESS_MAIN(PerApplicationTest)
#include "tst_perapplication.moc"
