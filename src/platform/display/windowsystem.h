#pragma once

namespace turtle {

// What the window system around the program does for it, where Qt cannot tell.
namespace WindowSystem {

// Whether something maximizes a window that asks to be: always, except on an X display
// with no window manager that supports it, where nothing would.
bool maximizes();

} // namespace WindowSystem

} // namespace turtle
