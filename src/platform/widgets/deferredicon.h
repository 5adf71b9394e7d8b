#pragma once

#include <QIcon>

#include <functional>

namespace turtle {

// An icon made the first time it is drawn, measured or asked for a picture, not when it is
// set: reading and tinting pictures costs milliseconds that a window's construction, before
// its map, should not spend. Every picture is the made icon's own, pixel for pixel; copies
// share what was made. It is never null, whatever `make` will return.
QIcon deferredIcon(std::function<QIcon()> make);

} // namespace turtle
