#include "startup.h"

#include "displaylink.h"
#include "messagelimit.h"
#include "sessionbusahead.h"
#include "startupfaults.h"
#include "windowsystemchoice.h"

#include <QString>

#include <mutex>

namespace turtle {

namespace {

QtMessageHandler passOn = nullptr;

// Without XDG_RUNTIME_DIR (as root, from cron) Qt says at every start that it uses a folder
// of its own instead, which it makes private to the user as a session's would be: nothing to
// act on. Its complaints about a folder it cannot use are another matter, and pass.
bool isRuntimeFolderNotice(QtMsgType type, const QString &text)
{
    return type == QtWarningMsg && text.startsWith(QLatin1String(
                                       "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to "));
}

void passOnAllButRuntimeFolderNotice(QtMsgType type, const QMessageLogContext &context,
                                     const QString &text)
{
    if (!isRuntimeFolderNotice(type, text))
        passOn(type, context, text);
}

// Once per process, beneath every other handler of ours: a second application object's
// start-up finds it in place.
void leaveOutRuntimeFolderNotice()
{
    static std::once_flag installed;
    std::call_once(installed,
                   [] { passOn = qInstallMessageHandler(passOnAllButRuntimeFolderNotice); });
}

} // namespace

std::unique_ptr<Application> startApplication(int &argc, char **argv)
{
    leaveOutRuntimeFolderNotice();
    const WindowSystemChoice choice = chooseWindowSystem(argc, argv);
    // Before Qt reads the environment, which it does when the application object is made.
    settleSharedMemoryForDisplay(choice);
    // From before the application object connects to the window system until it has.
    StartupFaults faults(choice);
    // While the application object starts, and after the display's greeting, which catches
    // what is written to stderr meanwhile; done once the application object has been made.
    const SessionBusAhead sessionBus(choice);
    auto application = std::make_unique<Application>(argc, argv);
    faults.started();
    passOnEachMessageOnce();
    return application;
}

} // namespace turtle
