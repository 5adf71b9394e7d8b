#pragma once

#include <QString>

namespace turtle {

// The icon a learner's program gives its windows, as Application::setIconFiles takes it: the
// turtle, so that the learner finds the turtle window in the task bar and the window switcher
// (a program of one's own has no desktop entry that would name an icon). The library's own
// resource, named so that no learner's resource takes its place: a learner's icons.qrc or
// :/icons/... stays the learner's, and these stay the library's.
QString libraryIconFiles();

} // namespace turtle
