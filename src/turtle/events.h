#pragma once

#include <functional>
#include <string_view>

// A program that reacts, as Python's turtle's screen does: actions bound to the current
// turtle window, run while turtle::Program::run() handles its events. Before turtle_init each
// call does nothing but say so.
namespace turtle {

// Runs `action` at each press of `key`, named as Python's turtle names keys (Tk's keysyms):
// "Up", "Down", "Left", "Right", "space", "Return", "Escape", "a" to "z", "0" to "9", ...
// An empty action removes the key's binding, as Python's None does.
void onkey(std::function<void()> action, std::string_view key);
// Runs `action` with the client pixel of each left click in the window: the pen's coordinates.
// An empty action removes the binding.
void onclick(std::function<void(int x, int y)> action);
// Runs `action` once, `milliseconds` from now (0 and less: as soon as events are handled).
void ontimer(std::function<void()> action, int milliseconds);

} // namespace turtle
