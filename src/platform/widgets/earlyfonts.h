#pragma once

class QWidget;

namespace turtle {

// Shows `window` and, on a display, resolves its widgets' fonts and lays out their texts
// while the window system maps it. The first font asked for builds Qt's font database, tens
// of milliseconds of reading the font configuration; a window whose layout asks for no size
// hint would pay them in its first paint instead, after the map, where the user waits.
// Offscreen nothing is resolved ahead, as nobody waits for a paint there.
void showWithFontsResolved(QWidget &window);

} // namespace turtle
