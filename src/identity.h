#pragma once

namespace turtle {

class Application;

// The turtle program's reverse-DNS id: its desktop entry's name, its X window class and its
// Wayland app id, so that docks and software centres find its icon and name. A learner's
// program links the same library and keeps its own executable's name instead.
inline constexpr const char *turtleProgramId = "de.turtlegraphik.Turtle";

// Presents the application to the desktop as the turtle program: by its id, and with the
// program's own icon (identity.qrc), which every window gets once the main window has
// painted. Qt names the X window class after the application, so this comes before the first
// window exists.
void presentAsTurtleProgram(Application &application);

} // namespace turtle
