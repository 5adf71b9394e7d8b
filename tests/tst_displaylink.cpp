// Which display names reach the X server through a host, and so keep Qt away from shared
// memory, and that the user's own setting of it stands.
#include "displaylink.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <ostream>
#include <string>

using namespace turtle;

namespace {

struct Name
{
    const char *displayName;
    bool namesHost;
};

const Name names[] = {
    // Through a host: TCP, also to this machine, as ssh's forwarding gives.
    {"localhost:10.0", true},
    {"localhost:10", true},
    {"127.0.0.1:1000", true},
    {"host:0", true},
    {"host.example.org:0.1", true},
    {"tcp/host:0", true},
    {"inet/127.0.0.1:3", true},
    {"inet6/::1:0", true},
    {"[::1]:0", true},
    {"::1:0", true},
    // Through a local socket.
    {":0", false},
    {":0.0", false},
    {":1000", false},
    {"unix:0", false},
    {"unix:0.1", false},
    {"unix/:0", false},
    {"unix/host:0", false},
    {"/tmp/.X11-unix/X0", false},
    {"/tmp/.X11-unix/X0:0", false},
    {"/run/user/1000/host:0", false},
    // Not a display libxcb connects to at all.
    {"", false},
    {"host", false},
    {"host:", false},
    {"host:x", false},
    {"host:0.", false},
    {"host:0.x", false},
    {"host:.0", false},
};

void PrintTo(const Name &name, std::ostream *out)
{
    *out << '"' << name.displayName << '"';
}

class DisplayNames : public testing::TestWithParam<Name>
{
};

TEST_P(DisplayNames, NameHostOrNot)
{
    const Name &name = GetParam();
    EXPECT_EQ(displayNamesHost(name.displayName), name.namesHost);
    // Shared memory goes only where the display names a host and the user has not chosen.
    EXPECT_EQ(turnsOffSharedMemory(name.displayName, false), name.namesHost);
    EXPECT_FALSE(turnsOffSharedMemory(name.displayName, true));
}

INSTANTIATE_TEST_SUITE_P(Table, DisplayNames, testing::ValuesIn(names));

struct Start
{
    const char *name;
    const char *display;            // DISPLAY, or null for none
    const char *userValue;          // QT_XCB_NO_MITSHM before, or null for none
    const char *argument;           // the value of a -display argument, or null for none
    const char *expected;           // QT_XCB_NO_MITSHM after, or null for none
    const char *platform = nullptr; // QT_QPA_PLATFORM, or null for none
};

const Start starts[] = {
    {"a local display keeps shared memory", ":0", nullptr, nullptr, nullptr},
    {"a forwarded display turns it off", "localhost:10.0", nullptr, nullptr, "1"},
    {"no display at all changes nothing", nullptr, nullptr, nullptr, nullptr},
    {"the user's empty value stands", "localhost:10.0", "", nullptr, ""},
    {"the user's 0 stands", "localhost:10.0", "0", nullptr, "0"},
    {"the user's 1 on a local display stands", ":0", "1", nullptr, "1"},
    {"-display is where Qt connects", ":0", nullptr, "host:0", "1"},
    {"-display over a forwarded DISPLAY", "host:0", nullptr, ":0", nullptr},
    {"a platform without X changes nothing", "host:0", nullptr, nullptr, nullptr, "offscreen"},
    {"X after Wayland still counts", "host:0", nullptr, nullptr, "1", "wayland;xcb"},
};

void setOrUnset(const char *variable, const char *value)
{
    if (value)
        setenv(variable, value, 1);
    else
        unsetenv(variable);
}

class ProgramStarts : public testing::TestWithParam<Start>
{
};

TEST_P(ProgramStarts, LeaveTheEnvironmentForQt)
{
    const Start &start = GetParam();
    setOrUnset("DISPLAY", start.display);
    setOrUnset("QT_XCB_NO_MITSHM", start.userValue);
    setOrUnset("QT_QPA_PLATFORM", start.platform);
    std::string program = "turtle", option = "-display",
                value = start.argument ? start.argument : "";
    char *argv[] = {program.data(), option.data(), value.data(), nullptr};
    settleSharedMemoryForDisplay(chooseWindowSystem(start.argument ? 3 : 1, argv));
    const char *after = std::getenv("QT_XCB_NO_MITSHM");
    if (start.expected) {
        ASSERT_NE(after, nullptr);
        EXPECT_STREQ(after, start.expected);
    } else {
        EXPECT_EQ(after, nullptr) << after;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ProgramStarts, testing::ValuesIn(starts),
                         [](const testing::TestParamInfo<Start> &info) {
                             std::string name = info.param.name;
                             for (char &c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace
