#include "windowsystemchoice.h"

#include <algorithm>
#include <cstdlib>

namespace turtle {

namespace {

std::optional<std::string> variable(const char *name)
{
    const char *value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

std::vector<std::string_view> split(std::string_view text, char separator)
{
    // Empty parts are skipped, as Qt's Qt::SkipEmptyParts does.
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(separator), text.size());
        if (end > 0)
            parts.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return parts;
}

std::string lowercased(std::string_view text)
{
    std::string lower(text);
    for (char &c : lower)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return lower;
}

// "wayland;xcb" or "offscreen:configfile=screen.json" to the plugins' names.
std::vector<std::string> platformNames(std::string_view named)
{
    std::vector<std::string> names;
    for (std::string_view plugin : split(named, ';')) {
        const auto nameAndArguments = split(plugin, ':');
        if (!nameAndArguments.empty())
            names.push_back(lowercased(nameAndArguments.front()));
    }
    return names;
}

// Qt's own list where nothing names a platform: Wayland before X in a Wayland session or
// where WAYLAND_DISPLAY is set at all, else X alone, with or without a DISPLAY.
std::string qtDefaultPlatforms(const WindowSystemEnvironment &environment)
{
    const bool wayland = environment.waylandDisplay || environment.sessionType == "wayland";
    return wayland ? "wayland;xcb" : "xcb";
}

std::string_view argument(const char *const *argv, int i)
{
    return argv[i] ? std::string_view(argv[i]) : std::string_view();
}

// Qt reads "--name" as "-name".
std::string_view singleDashed(std::string_view arg)
{
    if (arg.starts_with("--"))
        arg.remove_prefix(1);
    return arg;
}

// QGuiApplication's own pass over the arguments: the last "-platform" with a value names
// the platforms, and the options it takes away with their values are out of every other
// reader's sight. Returns what it leaves for the platform plugin.
std::vector<std::string_view> takePlatformArguments(int argc, const char *const *argv,
                                                    WindowSystemChoice &choice)
{
    std::vector<std::string_view> left = {argc > 0 ? argument(argv, 0) : std::string_view()};
    for (int i = 1; i < argc; ++i) {
        if (!argv[i])
            continue;
        const std::string_view arg = singleDashed(argument(argv, i));
        if (!arg.starts_with('-')) {
            left.push_back(arg);
            continue;
        }
        // X's own names for these count only while the platforms named so far begin with X.
        const bool x11First = choice.named.starts_with("xcb");
        const bool takesValue =
            arg == "-platformpluginpath" || arg == "-platformtheme" || arg == "-qwindowgeometry" ||
            arg == "-qwindowtitle" || arg == "-qwindowicon" ||
            (x11First && (arg == "-geometry" || arg == "-title" || arg == "-icon"));
        if (arg == "-platform") {
            // At the end, without a value, it is taken away and names nothing.
            if (++i < argc) {
                choice.named = argument(argv, i);
                choice.source = WindowSystemChoice::Source::CommandLine;
            }
        } else if (takesValue) {
            ++i;
        } else {
            left.push_back(argument(argv, i));
        }
    }
    return left;
}

// The X platform's pass over what QGuiApplication left: the last "-display" that has a
// value after it; a "-name" or "-visual" takes the argument after it as its own.
std::optional<std::string_view> displayArgument(const std::vector<std::string_view> &arguments)
{
    std::optional<std::string_view> display;
    const std::size_t count = arguments.size();
    for (std::size_t i = 1; i < count; ++i) {
        const std::string_view arg = singleDashed(arguments[i]);
        const bool hasValue = i + 1 < count;
        if (arg == "-display" && hasValue)
            display = arguments[++i];
        else if ((arg == "-name" || arg == "-visual") && hasValue)
            ++i;
    }
    return display;
}

} // namespace

WindowSystemEnvironment WindowSystemEnvironment::current()
{
    return {variable("QT_QPA_PLATFORM"), variable("DISPLAY"), variable("WAYLAND_DISPLAY"),
            variable("XDG_SESSION_TYPE")};
}

WindowSystem windowSystemOf(std::string_view platform)
{
    if (platform == "xcb")
        return WindowSystem::X11;
    // wayland, wayland-egl and the other shells of Qt's Wayland client
    if (platform.starts_with("wayland"))
        return WindowSystem::Wayland;
    if (platform == "offscreen" || platform == "minimal")
        return WindowSystem::Offscreen;
    return WindowSystem::Other;
}

WindowSystem WindowSystemChoice::windowSystem() const
{
    return platforms.empty() ? WindowSystem::None : windowSystemOf(platforms.front());
}

bool WindowSystemChoice::tries(WindowSystem system) const
{
    return std::any_of(platforms.begin(), platforms.end(), [system](const std::string &platform) {
        return windowSystemOf(platform) == system;
    });
}

bool WindowSystemChoice::noDisplayAtAll() const
{
    const bool waylandToTry = tries(WindowSystem::Wayland) && !waylandDisplay.empty();
    return source == Source::QtDefault && xDisplay.empty() && !waylandToTry;
}

WindowSystemChoice chooseWindowSystem(int argc, const char *const *argv,
                                      const WindowSystemEnvironment &environment)
{
    WindowSystemChoice choice;
    // Set but empty, QT_QPA_PLATFORM leaves the choice to Qt.
    if (environment.qtQpaPlatform && !environment.qtQpaPlatform->empty()) {
        choice.named = *environment.qtQpaPlatform;
        choice.source = WindowSystemChoice::Source::Environment;
    } else {
        choice.named = qtDefaultPlatforms(environment);
    }
    const auto left = takePlatformArguments(argc, argv, choice);
    choice.platforms = platformNames(choice.named);
    // An empty name makes X's library read DISPLAY after all.
    const auto display = displayArgument(left);
    choice.xDisplay = display && !display->empty() ? std::string(*display)
                                                   : environment.display.value_or(std::string());
    choice.waylandDisplay = environment.waylandDisplay.value_or("wayland-0");
    return choice;
}

} // namespace turtle
