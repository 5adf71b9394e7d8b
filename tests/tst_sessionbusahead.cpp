// The session bus connected ahead of Qt's screen-reader bridge: on a display it is made while
// the application object would start, and it is the very connection the bridge then asks for;
// without a display nothing connects. Counted by the bus daemon, on a bus of the test's own
// (dbus-run-session), each case in a process of its own: the default connection lives as long
// as its process.
#include "sessionbusahead.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include <unistd.h>

using namespace turtle;

namespace {

// Connections of this process on the session bus, as the bus daemon knows them.
int connectionsOfThisProcess(const QDBusConnection &observer)
{
    const QStringList names = observer.interface()->registeredServiceNames().value();
    int count = 0;
    for (const QString &name : names) {
        if (!name.startsWith(QLatin1Char(':')))
            continue;
        if (observer.interface()->servicePid(name).value() == uint(getpid()))
            ++count;
    }
    return count;
}

struct Case
{
    const char *platform;
    int connectionsAhead; // besides the observer's own
};

void PrintTo(const Case &row, std::ostream *out)
{
    *out << row.platform;
}

class SessionBusAheadTest : public ::testing::TestWithParam<Case>
{
};

// Exits 0 when every count is as expected; says the counts on stderr either way.
[[noreturn]] void countConnections(const Case &row)
{
    int argc = 1;
    char name[] = "tst_sessionbusahead";
    char *argv[] = {name, nullptr};
    // Named: not the default session bus, which only the connection ahead may make.
    const QDBusConnection observer =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("observer"));
    if (!observer.isConnected()) {
        std::fprintf(stderr, "no session bus to count on\n");
        std::_Exit(3);
    }
    WindowSystemChoice choice;
    choice.platforms = {row.platform};
    {
        const SessionBusAhead ahead(choice);
    }
    const int ahead = connectionsOfThisProcess(observer) - 1;
    // The application object and its bridge come after, as in a program's start.
    QCoreApplication application(argc, argv);
    const bool bridgeConnected = QDBusConnection::sessionBus().isConnected();
    const int afterBridge = connectionsOfThisProcess(observer) - 1;
    std::fprintf(stderr, "ahead %d, after the bridge's %d, connected %d\n", ahead, afterBridge,
                 int(bridgeConnected));
    const bool expected = ahead == row.connectionsAhead && afterBridge == 1 && bridgeConnected;
    std::_Exit(expected ? 0 : 1);
}

TEST_P(SessionBusAheadTest, ConnectsOnlyOnADisplayAndOnlyOnce)
{
    EXPECT_EXIT(countConnections(GetParam()), ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Platforms, SessionBusAheadTest,
                         ::testing::Values(Case{"xcb", 1}, Case{"wayland", 1},
                                           Case{"wayland-egl", 1}, Case{"offscreen", 0},
                                           Case{"minimal", 0}, Case{"vnc", 0}),
                         [](const auto &info) {
                             std::string name = info.param.platform;
                             for (char &c : name)
                                 if (c == '-')
                                     c = '_';
                             return name;
                         });

} // namespace

int main(int argc, char **argv)
{
    // Each case in a fresh process, not a fork of one that may have connected already.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
