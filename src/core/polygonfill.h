#pragma once

#include "span.h"
#include "turtlecore.h"

#include <span>
#include <vector>

namespace turtlecore {

// The pixels inside the polygon through `vertices`, closed from the last back to the first,
// by the even-odd rule, as Tk fills a turtle's shape on X11: where the polygon crosses itself
// the parts covered twice stay empty. Vertices are pen pixels, so they name pixel centres.
//
// A pixel is inside when its centre is: a row crosses an edge when the centre's y is at or
// below the edge's upper end and above its lower one, and a pixel on the row is inside when
// an odd number of crossings lie to the right of its centre (a centre exactly on an edge
// counts the edge as lying to the left). So a centre on a left or upper edge is inside and
// one on a right or lower edge is not, and two shapes sharing an edge never both set its
// pixels. Exact in integers for any 32-bit vertices; fewer than 3 vertices, or none apart
// from a line, leave nothing inside.
//
// The spans come row by row downward, left to right within a row, inside `clip` only.
std::vector<Span> polygonSpans(std::span<const Pixel> vertices, PixelBox clip);

} // namespace turtlecore
