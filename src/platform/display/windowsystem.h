#pragma once

namespace turtle {

// What the window system around the program does for it, where Qt cannot tell.
namespace WindowSystem {

// Whether something maximizes a window that asks to be: always, except on an X display
// with no window manager that supports it, where nothing would.
bool maximizes();

// Whether windows are shown on an X or a Wayland display, where someone waits for their
// paint; not on the offscreen platforms.
bool showsOnDisplay();

// Hands the X server the requests Qt has queued, such as a window's map, now rather than when
// the event loop next waits for events, and returns true. Elsewhere it returns false.
bool sendRequests();

} // namespace WindowSystem

} // namespace turtle
