#include "sessionbusahead.h"

#include <QDBusConnection>

namespace turtle {

SessionBusAhead::SessionBusAhead(const WindowSystemChoice &choice)
{
    if (!pays(choice.windowSystem()))
        return;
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

bool SessionBusAhead::pays(WindowSystem system)
{
    return system == WindowSystem::X11 || system == WindowSystem::Wayland;
}

} // namespace turtle
