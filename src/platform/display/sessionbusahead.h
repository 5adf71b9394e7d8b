#pragma once

#include "windowsystemchoice.h"

#include <thread>

namespace turtle {

// Qt's screen-reader bridge connects to the session bus when the first accessibility event
// is sent, and every window sends one while it is built, before its map request can leave:
// there the program would wait for the bus daemon's answers. Connected on a thread of its own
// while the application object starts, the session bus is ready when the bridge asks for it.
// Qt makes the bridge only on a display (X11 or Wayland); anywhere else nothing is started.
class SessionBusAhead
{
public:
    explicit SessionBusAhead(const WindowSystemChoice &choice);
    // Waits until the connection is made or has failed. The bridge, asked for with the first
    // window, would wait for it all the same; and no thread is left to race the program's end.
    ~SessionBusAhead();

    SessionBusAhead(const SessionBusAhead &) = delete;
    SessionBusAhead &operator=(const SessionBusAhead &) = delete;

private:
    std::thread m_connecting;
};

} // namespace turtle
