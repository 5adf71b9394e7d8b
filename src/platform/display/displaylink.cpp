#include "displaylink.h"

#include <cstdlib>

namespace {

// What Qt reads; set at all, even empty, it keeps shared memory out.
constexpr const char *noSharedMemory = "QT_XCB_NO_MITSHM";

bool isDisplayNumber(std::string_view text)
{
    // NUMBER or NUMBER.SCREEN, as libxcb accepts them.
    const std::size_t dot = text.find('.');
    const std::string_view display = text.substr(0, dot);
    const auto allDigits = [](std::string_view digits) {
        return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return allDigits(display) && (dot == std::string_view::npos || allDigits(text.substr(dot + 1)));
}

} // namespace

namespace turtle {

bool displayNamesHost(std::string_view displayName)
{
    // A path names a socket, whatever follows it.
    if (displayName.empty() || displayName.front() == '/')
        return false;
    // [PROTOCOL/]HOST:NUMBER[.SCREEN]: the last slash and the last colon part them.
    std::string_view protocol;
    const std::size_t slash = displayName.rfind('/');
    if (slash != std::string_view::npos) {
        protocol = displayName.substr(0, slash);
        displayName.remove_prefix(slash + 1);
    }
    const std::size_t colon = displayName.rfind(':');
    if (colon == std::string_view::npos || !isDisplayNumber(displayName.substr(colon + 1)))
        return false;
    const std::string_view host = displayName.substr(0, colon);
    return !host.empty() && host != "unix" && protocol != "unix";
}

bool turnsOffSharedMemory(std::string_view displayName, bool userHasChosen)
{
    return !userHasChosen && displayNamesHost(displayName);
}

void settleSharedMemoryForDisplay(const WindowSystemChoice &choice)
{
    if (!choice.tries(WindowSystem::X11))
        return;
    if (turnsOffSharedMemory(choice.xDisplay, std::getenv(noSharedMemory) != nullptr))
        setenv(noSharedMemory, "1", 0);
}

} // namespace turtle
