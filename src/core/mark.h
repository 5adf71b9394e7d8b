#pragma once

#include "span.h"
#include "turtlecore.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace turtlecore {

// One learner's call that changed the drawing or the turtle, as undo takes it back.
using ActionId = std::uint64_t;

// A colour with its alpha, 0xAARRGGBB, eight bits each, as the drawing's pixels hold it.
using Argb = std::uint32_t;

// A picture pressed into the drawing (a stamp, a text): premultiplied 0xAARRGGBB pixels, row
// by row from the top left.
struct PressedImage
{
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<Argb> pixels;
};

struct Mark;

// What a mark holds beyond its points: a filled shape's outline and what was drawn while it
// was traced (which lies over the fill, as Tk keeps the outline on top), or an image.
struct MarkShape
{
    std::vector<Pixel> outline;
    std::vector<Mark> over;
    PressedImage image;
};

// One thing drawn, whole on its own: painting marks in order gives exactly the drawing. In
// the drawing's pixels, x to the right and y down from its origin.
struct Mark
{
    // Line: from `from` to `to`, `width` pixels wide. Dot: a disc `width` pixels across at
    // `from`. Fill: the shape's outline filled in `color`, then its marks over it. Image: the
    // shape's image with its top left at `from`, laid over what is there.
    enum Kind { Line, Dot, Fill, Image };
    Kind kind = Line;
    Pixel from;
    Pixel to;
    Argb color = 0;
    int width = 1;
    // Fill and Image only. Shared, not copied: a mark is kept by the fill it lies under, the
    // record and the log; one pointer, as a long drawing's log holds many lines.
    std::shared_ptr<const MarkShape> shape;
};

// Holds every pixel `mark` may set, at most a pen's width too large; never empty.
PixelBox markReach(const Mark &mark);

// The smallest box holding both.
PixelBox united(const PixelBox &one, const PixelBox &other);

} // namespace turtlecore
