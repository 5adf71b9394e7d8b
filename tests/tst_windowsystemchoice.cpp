// Which window system and display Qt 6.4 meets for a command line and an environment, read
// as Qt reads them; no window system needed. Where Qt's reading is odd (an "=" it does not
// know, an option that takes the next argument whatever it is), the table holds Qt's answer.
#include "windowsystemchoice.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

using namespace turtle;
using Source = WindowSystemChoice::Source;

namespace {

// One row of the table: the input given to chooseWindowSystem and the answer it must give. The
// rows are brace-initialised by position, so a field added or moved here shifts the meaning of
// each row below.
struct Case
{
    // Names the test as well as the row, so it must stay unique once the instantiation below has
    // turned its punctuation and spaces into underscores.
    const char *name;
    // Order matters, since an option can swallow the one after it. With only DISPLAY set, "-title
    // -platform offscreen" gives xcb: -title takes -platform as its value and "offscreen" is left
    // over. With WAYLAND_DISPLAY set too, Qt would not start from X, -title takes nothing, and the
    // same arguments give offscreen.
    std::vector<const char *> arguments; // after the program's name
    // A field left out is an unset variable, which is not the same as an empty one:
    // WAYLAND_DISPLAY unset expects xcb, while WAYLAND_DISPLAY set to "" expects "wayland;xcb".
    WindowSystemEnvironment environment;
    // Expected:
    const char *platforms; // joined with ";"
    // Who named the platforms. An empty QT_QPA_PLATFORM counts as not given and leaves QtDefault,
    // but an empty value after -platform still counts as CommandLine, with no platform named.
    Source source;
    // Follows the first platform in the list: "minimal;xcb" expects Offscreen, since minimal is
    // classed with offscreen. A name without a class of its own, such as eglfs, expects Other, and
    // an empty list None.
    WindowSystem system;
    // Expected even where X is not chosen, as with ":99" beside offscreen. The last -display wins
    // over DISPLAY, but an empty or missing value leaves DISPLAY's in place.
    const char *xDisplay;
    // "wayland-0" stands in when WAYLAND_DISPLAY is unset; set but empty, it stays empty.
    const char *waylandDisplay;
    // True only in rows where the platform is Qt's default and neither a display nor a Wayland
    // session is named. Asking for xcb on the command line without a DISPLAY still expects false.
    bool noDisplayAtAll;
};

// For rows where DISPLAY is the only variable set; passing "" gives a variable that is set but
// empty.
WindowSystemEnvironment display(const char *value)
{
    return {.display = value};
}

// Without a second argument DISPLAY stays unset, rather than becoming empty.
WindowSystemEnvironment platform(const char *value, const char *display = nullptr)
{
    WindowSystemEnvironment environment{.qtQpaPlatform = value};
    // A null pointer means "leave unset", so it must not be assigned as if it were text.
    if (display)
        environment.display = display;
    return environment;
}

// Short names keep each row of the table to a line or two.
constexpr auto X11 = WindowSystem::X11;
constexpr auto Wayland = WindowSystem::Wayland;
constexpr auto Offscreen = WindowSystem::Offscreen;
constexpr auto Other = WindowSystem::Other;
// X's own headers define None as a macro, so including one of them above would break this line.
constexpr auto None = WindowSystem::None;
constexpr auto QtDefault = Source::QtDefault;
constexpr auto Environment = Source::Environment;
constexpr auto CommandLine = Source::CommandLine;

// One case a line or two: what is given, then what Qt makes of it.
// clang-format off
const Case cases[] = {
    // Qt's own choice: X, with Wayland first where a Wayland session or display is named.
    {"nothing set", {}, {},
     "xcb", QtDefault, X11, "", "wayland-0", true},
    {"DISPLAY", {}, display(":0"),
     "xcb", QtDefault, X11, ":0", "wayland-0", false},
    {"DISPLAY empty", {}, display(""),
     "xcb", QtDefault, X11, "", "wayland-0", true},
    {"DISPLAY in an X session", {}, {.display = ":0", .sessionType = "x11"},
     "xcb", QtDefault, X11, ":0", "wayland-0", false},
    {"WAYLAND_DISPLAY", {}, {.waylandDisplay = "wayland-1"},
     "wayland;xcb", QtDefault, Wayland, "", "wayland-1", false},
    {"WAYLAND_DISPLAY empty", {}, {.waylandDisplay = ""},
     "wayland;xcb", QtDefault, Wayland, "", "", true},
    {"a Wayland session without WAYLAND_DISPLAY", {}, {.sessionType = "wayland"},
     "wayland;xcb", QtDefault, Wayland, "", "wayland-0", false},
    {"DISPLAY and WAYLAND_DISPLAY", {}, {.display = ":1", .waylandDisplay = "wayland-0"},
     "wayland;xcb", QtDefault, Wayland, ":1", "wayland-0", false},
    // QT_QPA_PLATFORM, with lists and the plugins' own arguments.
    {"QT_QPA_PLATFORM offscreen", {}, platform("offscreen"),
     "offscreen", Environment, Offscreen, "", "wayland-0", false},
    {"QT_QPA_PLATFORM empty", {}, platform(""),
     "xcb", QtDefault, X11, "", "wayland-0", true},
    {"QT_QPA_PLATFORM list", {}, platform("wayland;xcb", ":0"),
     "wayland;xcb", Environment, Wayland, ":0", "wayland-0", false},
    {"QT_QPA_PLATFORM with X's arguments", {}, platform("xcb:option=1", ":2"),
     "xcb", Environment, X11, ":2", "wayland-0", false},
    {"QT_QPA_PLATFORM with a screen file", {}, platform("offscreen:configfile=/tmp/s.json"),
     "offscreen", Environment, Offscreen, "", "wayland-0", false},
    {"QT_QPA_PLATFORM in capitals", {}, platform("OffScreen"),
     "offscreen", Environment, Offscreen, "", "wayland-0", false},
    {"QT_QPA_PLATFORM empty parts", {}, platform(";:minimal:;xcb"),
     "minimal;xcb", Environment, Offscreen, "", "wayland-0", false},
    {"QT_QPA_PLATFORM naming none", {}, platform(";:"),
     "", Environment, None, "", "wayland-0", false},
    {"QT_QPA_PLATFORM unknown", {}, platform("nosuchplatform"),
     "nosuchplatform", Environment, Other, "", "wayland-0", false},
    {"QT_QPA_PLATFORM wayland-egl", {}, platform("wayland-egl"),
     "wayland-egl", Environment, Wayland, "", "wayland-0", false},
    {"QT_QPA_PLATFORM eglfs", {}, platform("eglfs"),
     "eglfs", Environment, Other, "", "wayland-0", false},
    // -platform and --platform, over QT_QPA_PLATFORM; Qt knows no "=" form.
    {"-platform", {"-platform", "offscreen"}, display(":99"),
     "offscreen", CommandLine, Offscreen, ":99", "wayland-0", false},
    {"--platform", {"--platform", "offscreen"}, display(":99"),
     "offscreen", CommandLine, Offscreen, ":99", "wayland-0", false},
    {"--platform=", {"--platform=offscreen"}, display(":99"),
     "xcb", QtDefault, X11, ":99", "wayland-0", false},
    {"-platform=", {"-platform=offscreen"}, display(":99"),
     "xcb", QtDefault, X11, ":99", "wayland-0", false},
    {"-platform without a value", {"-platform"}, display(":99"),
     "xcb", QtDefault, X11, ":99", "wayland-0", false},
    {"-platform empty", {"-platform", ""}, display(":99"),
     "", CommandLine, None, ":99", "wayland-0", false},
    {"-platform over QT_QPA_PLATFORM", {"-platform", "offscreen"}, platform("xcb", ":0"),
     "offscreen", CommandLine, Offscreen, ":0", "wayland-0", false},
    {"the last -platform", {"--platform", "xcb", "-platform", "wayland"}, {},
     "wayland", CommandLine, Wayland, "", "wayland-0", false},
    {"-platform with X's arguments", {"-platform", "xcb:option=1"}, {},
     "xcb", CommandLine, X11, "", "wayland-0", false},
    {"-platform among other arguments", {"picture.png", "-reverse", "-platform", "minimal"}, {},
     "minimal", CommandLine, Offscreen, "", "wayland-0", false},
    // Options that take the next argument, whatever it is.
    {"-qwindowtitle takes -platform", {"-qwindowtitle", "-platform", "offscreen"}, display(":0"),
     "xcb", QtDefault, X11, ":0", "wayland-0", false},
    {"-title, X's name for it, under X", {"-title", "-platform", "offscreen"}, display(":0"),
     "xcb", QtDefault, X11, ":0", "wayland-0", false},
    {"-title elsewhere is no option of Qt's", {"-title", "-platform", "offscreen"},
     {.display = ":0", .waylandDisplay = "wayland-0"},
     "offscreen", CommandLine, Offscreen, ":0", "wayland-0", false},
    // -display and --display, X's own, over DISPLAY.
    {"-display", {"-display", ":5"}, display(":0"),
     "xcb", QtDefault, X11, ":5", "wayland-0", false},
    {"--display", {"--display", "host:0"}, display(":0"),
     "xcb", QtDefault, X11, "host:0", "wayland-0", false},
    {"-display without DISPLAY", {"-display", ":5"}, {},
     "xcb", QtDefault, X11, ":5", "wayland-0", false},
    {"the last -display", {"-display", ":5", "--display", ":6"}, display(":0"),
     "xcb", QtDefault, X11, ":6", "wayland-0", false},
    {"-display without a value", {"-display"}, display(":0"),
     "xcb", QtDefault, X11, ":0", "wayland-0", false},
    {"-display empty", {"-display", ""}, display(":0"),
     "xcb", QtDefault, X11, ":0", "wayland-0", false},
    {"-display=", {"-display=:5"}, display(":0"),
     "xcb", QtDefault, X11, ":0", "wayland-0", false},
    {"-name takes -display", {"-name", "-display", ":5"}, display(":0"),
     "xcb", QtDefault, X11, ":0", "wayland-0", false},
    {"-display with -platform", {"-display", ":5", "-platform", "xcb"}, {},
     "xcb", CommandLine, X11, ":5", "wayland-0", false},
};
// clang-format on

std::string joined(const std::vector<std::string> &platforms)
{
    // An empty list gives "", which is what the rows that name no platform expect.
    std::string text;
    for (const std::string &platform : platforms)
        text += (text.empty() ? "" : ";") + platform;
    return text;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Case. Without it a failing row would be printed as raw bytes.
void PrintTo(const Case &example, std::ostream *out)
{
    *out << example.name;
}

class Choices : public testing::TestWithParam<Case>
{
};

TEST_P(Choices, AsQtReadsThem)
{
    const Case &example = GetParam();
    std::vector<const char *> argv = {"turtle"};
    argv.insert(argv.end(), example.arguments.begin(), example.arguments.end());
    // Counted before the null is added, so that argv[argc] is null as it is for main. For a lone
    // "-platform", argc is 2 and the option has no value to take.
    const int argc = int(argv.size());
    argv.push_back(nullptr);
    const WindowSystemChoice choice = chooseWindowSystem(argc, argv.data(), example.environment);
    // EXPECT rather than ASSERT, so a failing row reports each field that differs and not just the
    // first.
    EXPECT_EQ(joined(choice.platforms), example.platforms);
    EXPECT_EQ(choice.source, example.source);
    EXPECT_EQ(choice.windowSystem(), example.system);
    EXPECT_EQ(choice.xDisplay, example.xDisplay);
    EXPECT_EQ(choice.waylandDisplay, example.waylandDisplay);
    EXPECT_EQ(choice.noDisplayAtAll(), example.noDisplayAtAll);
    // The arguments are only read: Qt takes its own out of them later.
    EXPECT_EQ(argv.size(), example.arguments.size() + 2);
}

// The rows run as Table/Choices.AsQtReadsThem/ followed by the row's name, which is what a test
// filter has to match.
INSTANTIATE_TEST_SUITE_P(Table, Choices, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case> &info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // stops on duplicates. "-platform=" becomes "_platform_" and
                             // "--platform=" becomes "__platform_", so the two stay apart.
                             std::string name = info.param.name;
                             // The cast below is needed because isalnum is undefined for negative
                             // values, which a plain char can hold.
                             for (char &c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// A plain test that takes no row, so it runs as Choices.TriesEveryPlatformNamed, without the Table
// prefix.
TEST(Choices, TriesEveryPlatformNamed)
{
    const char *argv[] = {"turtle", nullptr};
    const auto choice = chooseWindowSystem(1, argv, platform("wayland;xcb"));
    EXPECT_TRUE(choice.tries(WindowSystem::Wayland));
    // xcb comes second in the list, so windowSystem() alone would not show that X is tried as
    // well.
    EXPECT_TRUE(choice.tries(WindowSystem::X11));
    EXPECT_FALSE(choice.tries(WindowSystem::Offscreen));
}

// The process's own environment, as Qt will read it, set and unset variables apart.
TEST(Choices, ReadTheProcessEnvironment)
{
    // The last argument makes setenv replace a value the test run already has. These changes
    // outlast the test within its process; the other tests here pass their environment in instead.
    setenv("QT_QPA_PLATFORM", "", 1);
    setenv("DISPLAY", "localhost:10.0", 1);
    // Removed, not emptied, so that a Wayland desktop running the tests cannot lend its own value.
    unsetenv("WAYLAND_DISPLAY");
    setenv("XDG_SESSION_TYPE", "wayland", 1);
    const WindowSystemEnvironment environment = WindowSystemEnvironment::current();
    // Empty here and nullopt for WAYLAND_DISPLAY below: current() has to keep the two apart, since
    // the choice depends on it.
    EXPECT_EQ(environment.qtQpaPlatform, "");
    EXPECT_EQ(environment.display, "localhost:10.0");
    EXPECT_EQ(environment.waylandDisplay, std::nullopt);
    EXPECT_EQ(environment.sessionType, "wayland");
    const char *argv[] = {"turtle", nullptr};
    // With no environment passed, the answer has to come from the variables set above.
    const auto choice = chooseWindowSystem(1, argv);
    // The empty QT_QPA_PLATFORM names nothing, so Qt's default applies, and the session type alone
    // puts wayland first.
    EXPECT_EQ(joined(choice.platforms), "wayland;xcb");
    EXPECT_EQ(choice.xDisplay, "localhost:10.0");
}

} // namespace
