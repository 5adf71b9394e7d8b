// Starts a program and reports how long it takes until its window with the given title is
// mapped and until that window first shows something the program drew, and the program's
// resident memory half a second later; then ends it.
//   waitpainted TITLE PROGRAM [ARGS...]
// prints: <ms to map> <ms to first paint> <resident KiB> <CPU ms of the program to first paint>
// The CPU time, of all the program's threads, hardly depends on what else the machine runs.
// With WAITPAINTED_SHOT=FILE.png it also stops the program at its first paint and takes a
// picture of the window with ImageMagick's import, to see what that first paint held.
//
// The first paint is the first damage on the program's own window: Qt's xcb backing store
// puts its image onto the window (XShmPutImage or XPutImage), which damages it. The window
// manager's frame around it is a window of its own, and its painting damages only the frame.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

bool titled(Display *display, Window window, const char *title)
{
    char *name = nullptr;
    if (!XFetchName(display, window, &name) || !name)
        return false;
    const bool same = std::strcmp(name, title) == 0;
    XFree(name);
    return same;
}

long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// A window can be gone before it is watched; that window did not matter.
int ignoreError(Display *, XErrorEvent *)
{
    return 0;
}

double cpuMilliseconds(pid_t pid)
{
    double nanoseconds = 0;
    std::error_code error;
    for (const auto &task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double onCpu = 0;
        if (schedstat >> onCpu)
            nanoseconds += onCpu;
    }
    return nanoseconds / 1e6;
}

void takePicture(pid_t child, Window window, const char *file)
{
    // Stopped, the program cannot paint over its first paint while the picture is taken.
    kill(child, SIGSTOP);
    const std::string command =
        "import -silent -window " + std::to_string(window) + " '" + file + "'";
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "could not take a picture with: %s\n", command.c_str());
    kill(child, SIGCONT);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const char *title = argv[1];
    const char *picture = std::getenv("WAITPAINTED_SHOT");
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(ignoreError);
    const Window root = DefaultRootWindow(display);
    // New top-level windows are announced on the root; their own map events follow.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    auto since = [&](Clock::time_point when) {
        return std::chrono::duration<double, std::milli>(when - start).count();
    };

    // Every new top-level window is watched from its creation on, long before anything can
    // be drawn on it: its title, which tells which one to time, is set only later. The
    // window manager's frames are among them; their damage is never looked at.
    std::map<Window, Clock::time_point> firstDamage;
    Window shown = None;
    Clock::time_point mapped;
    // Windows that were already shown when their watch began: their map or first paint may
    // have gone by unseen.
    std::map<Window, bool> seenLate;
    auto giveUp = [&](const char *why) {
        std::fprintf(stderr, "%s: %s\n", argv[2], why);
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        return 1;
    };
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (shown == None || !firstDamage.count(shown)) {
        // Wake up now and then, so that a program that ends early is noticed.
        while (!XPending(display)) {
            if (waitpid(child, nullptr, WNOHANG) == child) {
                std::fprintf(stderr, "%s ended before its window was painted\n", argv[2]);
                return 1;
            }
            if (Clock::now() - start > std::chrono::seconds(30))
                return giveUp("no window painted within 30 s");
            poll(&connection, 1, 5);
        }
        XEvent event;
        XNextEvent(display, &event);
        const auto now = Clock::now();
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            const Window window = event.xcreatewindow.window;
            XSelectInput(display, window, StructureNotifyMask);
            XDamageCreate(display, window, XDamageReportNonEmpty);
            // A round trip: once it is answered, the watch is on, and a window still unmapped
            // cannot be mapped or painted unseen.
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, window, &attributes) &&
                attributes.map_state != IsUnmapped) {
                if (titled(display, window, title))
                    return giveUp("its window was shown before it could be watched");
                seenLate[window] = true;
            }
        } else if (event.type == MapNotify && shown == None &&
                   titled(display, event.xmap.window, title)) {
            shown = event.xmap.window;
            mapped = now;
            if (seenLate.count(shown))
                return giveUp("its window was shown before it could be watched");
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
            if (damage.area.width > 0 && damage.area.height > 0)
                firstDamage.emplace(damage.drawable, now);
        }
    }
    const double mapMilliseconds = since(mapped);
    const double paintMilliseconds = since(firstDamage[shown]);
    const double cpuToPaint = cpuMilliseconds(child);
    if (picture)
        takePicture(child, shown, picture);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long resident = residentKiB(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    std::printf("%.1f %.1f %ld %.1f\n", mapMilliseconds, paintMilliseconds, resident, cpuToPaint);
    return 0;
}
