#pragma once

#include "application.h"

#include <memory>

namespace turtle {

// The application object as a program starts it: a display reached through a host gets no
// shared-memory buffers, a window system that cannot be reached becomes one line on stderr
// and exit status 1, and from then on each of Qt's messages is passed on once, but for Qt's
// notice that XDG_RUNTIME_DIR is unset. `argc` must outlive the application object, which
// keeps a reference to it.
std::unique_ptr<Application> startApplication(int &argc, char **argv);

} // namespace turtle
