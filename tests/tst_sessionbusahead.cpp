// The session bus connected ahead of Qt's screen-reader bridge: on a display it is made while
// the application object would start, and it is the very connection the bridge then asks for;
// without a display nothing connects; and Qt still takes the program's thread for its main one.
// Counted by the bus daemon, on a bus of the test's own
// (dbus-run-session), each case in a process of its own: the default connection lives as long
// as its process.
#include "sessionbusahead.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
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

// What Qt says, such as that the application object was not made in its main thread.
int messages = 0;

void countMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    ++messages;
    std::fprintf(stderr, "Qt says: %s\n", qPrintable(text));
}

// Exits 0 when Qt said nothing while the application object was made with the connection
// still on its way: on a bus that takes the connection and never answers, until it goes.
[[noreturn]] void makeApplicationWhileConnecting()
{
    const std::string path = "/tmp/tst_sessionbusahead-" + std::to_string(getpid());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    const int silentBus = socket(AF_UNIX, SOCK_STREAM, 0);
    unlink(path.c_str());
    if (bind(silentBus, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        listen(silentBus, 1) != 0) {
        std::fprintf(stderr, "no socket for the silent bus\n");
        std::_Exit(3);
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + path).c_str(), 1);
    qInstallMessageHandler(countMessage);
    int argc = 1;
    char name[] = "tst_sessionbusahead";
    char *argv[] = {name, nullptr};
    WindowSystemChoice choice;
    choice.platforms = {"xcb"};
    {
        const SessionBusAhead ahead(choice);
        // Long enough for the connecting thread to be waiting for the bus's greeting.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        QCoreApplication application(argc, argv);
        // The bus goes, and the connection fails.
        close(silentBus);
        unlink(path.c_str());
    }
    std::fprintf(stderr, "Qt's messages %d\n", messages);
    std::_Exit(messages == 0 ? 0 : 1);
}

TEST(SessionBusAheadMainThread, ApplicationMadeWhileConnectingIsInQtsMainThread)
{
    EXPECT_EXIT(makeApplicationWhileConnecting(), ::testing::ExitedWithCode(0), "");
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
