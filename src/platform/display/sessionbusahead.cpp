#include "sessionbusahead.h"

#include <QDBusConnection>
#include <QThread>

namespace turtle {

namespace {

// Qt's platforms for these have the bridge, so that connecting ahead pays.
bool hasScreenReaderBridge(WindowSystem system)
{
    return system == WindowSystem::X11 || system == WindowSystem::Wayland;
}

} // namespace

SessionBusAhead::SessionBusAhead(const WindowSystemChoice &choice)
{
    if (!hasScreenReaderBridge(choice.windowSystem()))
        return;
    // Qt takes the first thread that asks for its thread data for the main one, and would
    // then say the application object was not made in the main thread: the program's own
    // thread asks before the connecting one can.
    QThread::currentThread();
    // Qt's connection manager runs on a thread made to work without an application object,
    // and keeps the connection as the default session bus, the one the bridge asks for.
    // Without a bus to reach, the attempt fails here as it would have in the bridge, once.
    m_connecting = std::thread([] { QDBusConnection::sessionBus(); });
}

SessionBusAhead::~SessionBusAhead()
{
    if (m_connecting.joinable())
        m_connecting.join();
}

} // namespace turtle
