#pragma once

// What the calls beside turtle::Program need of the learner's Program alive now.
namespace turtle {

// Whether a turtle::Program is alive.
bool programAlive();
// Whether the turtle::Program alive draws offscreen for want of any display (neither
// DISPLAY nor WAYLAND_DISPLAY nor QT_QPA_PLATFORM): false when there is none.
bool programWithoutDisplay();

} // namespace turtle
