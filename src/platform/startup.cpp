#include "startup.h"

#include "displaylink.h"
#include "messagelimit.h"
#include "startupfaults.h"
#include "windowsystemchoice.h"

namespace turtle {

std::unique_ptr<Application> startApplication(int &argc, char **argv)
{
    const WindowSystemChoice choice = chooseWindowSystem(argc, argv);
    // Before Qt reads the environment, which it does when the application object is made.
    settleSharedMemoryForDisplay(choice);
    // From before the application object connects to the window system until it has.
    StartupFaults faults(choice);
    auto application = std::make_unique<Application>(argc, argv);
    faults.started();
    passOnEachMessageOnce();
    return application;
}

} // namespace turtle
