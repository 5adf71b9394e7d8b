#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Which window system Qt 6.4 will meet and on which display, learnt from the command line and
// the environment before the application object exists, as Qt itself reads them. Whoever
// must prepare for the window system, or describe its faults, asks here: one reading cannot
// disagree with itself, nor with Qt.

namespace turtle {

// What Qt reads to choose, as the process has it. A variable set empty is not one unset:
// Qt tells the two apart for DISPLAY and WAYLAND_DISPLAY.
struct WindowSystemEnvironment
{
    std::optional<std::string> qtQpaPlatform = std::nullopt;  // QT_QPA_PLATFORM
    std::optional<std::string> display = std::nullopt;        // DISPLAY
    std::optional<std::string> waylandDisplay = std::nullopt; // WAYLAND_DISPLAY
    std::optional<std::string> sessionType = std::nullopt;    // XDG_SESSION_TYPE

    static WindowSystemEnvironment current();
};

enum class WindowSystem {
    None, // the platform named names no plugin at all, which Qt refuses
    X11,
    Wayland,
    Offscreen, // the offscreen and minimal platforms, which need no display
    Other,
};

// The window system a platform plugin, named as Qt loads it, talks to.
WindowSystem windowSystemOf(std::string_view platform);

struct WindowSystemChoice
{
    enum class Source {
        QtDefault,
        Environment, // QT_QPA_PLATFORM
        CommandLine, // -platform or --platform
    };

    // The platform plugins Qt tries, in order, until one starts: named as Qt loads them,
    // lowercased, without their arguments.
    std::vector<std::string> platforms;
    Source source = Source::QtDefault;
    // The platform as the command line or QT_QPA_PLATFORM named it; for Qt's default, the
    // list Qt makes itself.
    std::string named;
    // The X display Qt's X platform connects to: the last "-display" argument, else DISPLAY;
    // empty when there is none.
    std::string xDisplay;
    // The Wayland display Qt's Wayland platform connects to: WAYLAND_DISPLAY, else libwayland's
    // own default.
    std::string waylandDisplay;

    // The window system of the first platform: the one used when its display answers.
    WindowSystem windowSystem() const;
    bool tries(WindowSystem system) const;
    // Qt was asked for no platform and has no display to try: it would stop for want of one.
    bool noDisplayAtAll() const;
};

// Reads the program's arguments as QGuiApplication and then its X platform read them, and
// the environment as Qt 6.4 does where QT_QPA_PLATFORM is unset; Debian builds Qt with X as
// its default platform.
WindowSystemChoice
chooseWindowSystem(int argc, const char *const *argv,
                   const WindowSystemEnvironment &environment = WindowSystemEnvironment::current());

} // namespace turtle
