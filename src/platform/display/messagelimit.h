#pragma once

namespace turtle {

// From now on passes each of Qt's messages on once, to whatever handled them before: a
// failure that comes back at every paint (a window whose buffer cannot be had, say) is told
// once, not at every paint. Fatal messages always go through.
void passOnEachMessageOnce();

} // namespace turtle
