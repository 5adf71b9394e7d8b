#pragma once

#include "span.h"
#include "turtlecore.h"

#include <vector>

namespace turtlecore {

// The pixels of a disc `diameter` pixels across at the pen pixel `pen`: those whose centres
// lie inside the circle or on it. An odd diameter centres it on the pen pixel's centre; an
// even one has no middle pixel, so it is centred half a pixel up and left of that, where Tk
// puts its even dots, and either way it is `diameter` pixels across each way. Nothing for a
// diameter below 1. Rows downward, inside `clip` only.
std::vector<Span> discSpans(Pixel pen, int diameter, PixelBox clip);

} // namespace turtlecore
