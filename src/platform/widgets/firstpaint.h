#pragma once

class QWidget;

namespace turtle {

// Shows `window` and, on a display, does the work of its first paint that need not wait for
// the window to be there, while the window system maps it: its widgets' fonts are resolved
// and their texts laid out, and their buttons' icons made. The first font asked for builds
// Qt's font database, tens of milliseconds of reading the font configuration; a window whose
// layout asks for no size hint would pay them in its first paint instead, after the map,
// where the user waits. Offscreen nothing is done ahead, as nobody waits for a paint there.
void showReadyForFirstPaint(QWidget &window);

} // namespace turtle
