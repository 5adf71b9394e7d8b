// A learner's program may use SIGALRM itself: the start-up watch borrows the signal only
// while the window system is being reached, and gives back the handler and the alarm.
#include <turtle/program.h>

#include <QElapsedTimer>
#include <QTest>

#include <signal.h>
#include <unistd.h>

namespace {

volatile sig_atomic_t alarmsSeen = 0;

void countAlarm(int)
{
    alarmsSeen = alarmsSeen + 1;
}

using Handler = void (*)(int);

Handler currentAlarmHandler()
{
    struct sigaction current = {};
    sigaction(SIGALRM, nullptr, &current);
    return current.sa_handler;
}

void setAlarmHandler(Handler handler)
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
}

} // namespace

class StartupAlarmTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void theProgramsDispositionStays_data();
    void theProgramsDispositionStays();
    void aPendingAlarmStillFires();
};

void StartupAlarmTest::cleanup()
{
    alarm(0);
    setAlarmHandler(SIG_DFL);
    alarmsSeen = 0;
}

void StartupAlarmTest::theProgramsDispositionStays_data()
{
    QTest::addColumn<quintptr>("handler");
    QTest::newRow("own handler") << quintptr(&countAlarm);
    QTest::newRow("ignored") << quintptr(SIG_IGN);
    QTest::newRow("default") << quintptr(SIG_DFL);
}

void StartupAlarmTest::theProgramsDispositionStays()
{
    QFETCH(quintptr, handler);
    setAlarmHandler(reinterpret_cast<Handler>(handler));
    int argc = 1;
    char name[] = "learner";
    char *argv[] = {name, nullptr};
    turtle::Program program(argc, argv);
    QCOMPARE(quintptr(currentAlarmHandler()), handler);
    // The watch's own deadline is gone with it: nothing is due.
    QCOMPARE(alarm(0), 0u);
}

void StartupAlarmTest::aPendingAlarmStillFires()
{
    setAlarmHandler(countAlarm);
    alarm(1);
    int argc = 1;
    char name[] = "learner";
    char *argv[] = {name, nullptr};
    turtle::Program program(argc, argv);
    QElapsedTimer waited;
    waited.start();
    while (alarmsSeen == 0 && waited.elapsed() < 5000)
        QTest::qWait(20);
    QCOMPARE(int(alarmsSeen), 1);
    // Not earlier than it was asked for, give or take alarm()'s whole seconds.
    QVERIFY2(waited.elapsed() < 2500, qPrintable(QString::number(waited.elapsed())));
}

QTEST_APPLESS_MAIN(StartupAlarmTest)
#include "tst_startupalarm.moc"
