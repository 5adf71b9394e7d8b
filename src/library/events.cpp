#include <turtle/events.h>

#include "animation.h"
#include "slips.h"
#include "turtlegraphik.h"
#include "windowbindings.h"

#include <QTimer>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

namespace turtle {

namespace {

// Tk's names for the keys that are not a letter or a digit.
constexpr std::array<std::pair<std::string_view, Qt::Key>, 16> namedKeys = {{
    {"Up", Qt::Key_Up},
    {"Down", Qt::Key_Down},
    {"Left", Qt::Key_Left},
    {"Right", Qt::Key_Right},
    {"space", Qt::Key_Space},
    {"Return", Qt::Key_Return},
    {"Escape", Qt::Key_Escape},
    {"Tab", Qt::Key_Tab},
    {"BackSpace", Qt::Key_Backspace},
    {"Delete", Qt::Key_Delete},
    {"Home", Qt::Key_Home},
    {"End", Qt::Key_End},
    {"Prior", Qt::Key_PageUp},
    {"Next", Qt::Key_PageDown},
    {"plus", Qt::Key_Plus},
    {"minus", Qt::Key_Minus},
}};

std::optional<int> qtKey(std::string_view name)
{
    if (name.size() == 1) {
        // Qt names a letter's key by its capital, whether Shift is held or not.
        const char c = name.front();
        if (c >= 'a' && c <= 'z')
            return Qt::Key_A + (c - 'a');
        if (c >= 'A' && c <= 'Z')
            return Qt::Key_A + (c - 'A');
        if (c >= '0' && c <= '9')
            return Qt::Key_0 + (c - '0');
    }
    for (const auto &[keysym, key] : namedKeys)
        if (keysym == name)
            return key;
    return std::nullopt;
}

// The current window for `call`; before turtle_init none, and the learner is told so once.
Tturtlegraphik *currentWindow(const char *call)
{
    if (!turtlegraphik)
        tellOnce(Slip::NoTurtleWindow,
                 std::string(call) + ": there is no turtle window yet; call turtle_init() first");
    return turtlegraphik;
}

} // namespace

void onkey(std::function<void()> action, std::string_view key)
{
    Tturtlegraphik *window = currentWindow("turtle::onkey");
    if (!window)
        return;
    const std::optional<int> qt = qtKey(key);
    if (!qt) {
        tellOnce(Slip::UnknownKey, "turtle::onkey: the key name \"" + std::string(key) +
                                       "\" is unknown; keys are named as in Python's turtle: "
                                       "\"Up\", \"space\", \"Return\", \"a\", \"7\", ...");
        return;
    }
    WindowBindings::of(window).bindKey(*qt, std::move(action));
}

void onclick(std::function<void(int x, int y)> action)
{
    if (Tturtlegraphik *window = currentWindow("turtle::onclick"))
        WindowBindings::of(window).bindClick(std::move(action));
}

void ontimer(std::function<void()> action, int milliseconds)
{
    Tturtlegraphik *window = currentWindow("turtle::ontimer");
    if (!window || !action)
        return;
    // Within the window's lifetime: a timer left over when it goes never fires. Due while a
    // move is shown, it runs once the move is done.
    QTimer::singleShot(std::max(milliseconds, 0), window,
                       [action = std::move(action)] { runBetweenMoves(action); });
}

} // namespace turtle
