#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>

#include <functional>

namespace turtle {

// An icon of square pictures, one `extent` pixels wide for each of `extents`, each made the
// first time it is needed, not when the icon is set: reading and tinting pictures costs
// milliseconds that a window's construction, before its map, should not spend. A request for
// just one picture's size (a button at scale 1 asks for its smallest) makes that one alone;
// any other request makes them all, and the icon picks and scales among them as an icon of
// those pictures would. Every picture given is that icon's own, pixel for pixel; copies share
// what was made. It is never null, whatever `makePicture` will return.
QIcon deferredIcon(QList<int> extents, std::function<QPixmap(int extent)> makePicture);

} // namespace turtle
