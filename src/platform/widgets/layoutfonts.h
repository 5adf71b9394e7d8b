#pragma once

#include <QString>
#include <QStringList>

namespace turtle {

// The font the turtle window's layout asks for, "MS Sans Serif", on any screen. At a device
// pixel ratio of exactly 1 that is Wine's free bitmap rendition, exact to the pixel; at any
// other its strikes cannot be scaled (Qt would space the letters of the small strike apart),
// so there the name stands for Wine's scalable Tahoma, the face that took MS Sans Serif's
// place in dialogs, or the system's sans serif where neither is installed. Each face is
// made known to the application object when first needed, and again to the next one.

// The families that letter `layoutFamily` on a screen of `ratio`: the layout's own name for
// every face but "MS Sans Serif".
QStringList layoutFontFamilies(const QString &layoutFamily, qreal ratio);

} // namespace turtle
