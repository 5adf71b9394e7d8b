#pragma once

#include "windowsystemchoice.h"

#include <QtGlobal>

#include <chrono>

#include <signal.h>

namespace turtle {

// Turns a window system that cannot be reached at start-up into one line on stderr and exit
// status 1, instead of Qt's abort with advice to reinstall. Qt's own messages from those
// first moments are held back until start-up has gone well, then passed on as they came.
class StartupFaults
{
public:
    // Watches from here until started() is called, for the window system and display Qt is
    // to meet.
    explicit StartupFaults(const WindowSystemChoice &choice);
    ~StartupFaults();
    StartupFaults(const StartupFaults &) = delete;
    StartupFaults &operator=(const StartupFaults &) = delete;

    // The window system answered: stop watching and pass on what was held back.
    void started();

private:
    void restoreAlarm();

    QtMessageHandler m_previous;
    // The program's own SIGALRM disposition and alarm, given back when the watch ends.
    struct sigaction m_previousAlarmAction = {};
    unsigned m_previousAlarmSeconds = 0;
    std::chrono::steady_clock::time_point m_watchStart;
    bool m_watching = true;
};

} // namespace turtle
