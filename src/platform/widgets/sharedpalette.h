#pragma once

#include <QColor>
#include <QPalette>

namespace turtle {

// The application palette with the window colour `color`, one object for every widget that
// asks for the same colour: the style keys the pictures it caches of controls by palette, so
// every such widget after the first is drawn from the cache. A new application palette
// (another colour scheme) makes new ones.
QPalette sharedPalette(const QColor &windowColor);

} // namespace turtle
