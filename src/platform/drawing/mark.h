#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>

#include <cstdint>
#include <memory>
#include <vector>

namespace turtle {

// One learner's call that changed the drawing or the turtle, as undo takes it back.
using ActionId = std::uint64_t;

struct Mark;

// What a mark holds beyond its points: a filled shape's outline and what was drawn while it
// was traced (which lies over the fill, as Tk keeps the outline on top), or an image.
struct MarkShape
{
    std::vector<QPoint> outline;
    std::vector<Mark> over;
    QImage image;
};

// One thing drawn, whole on its own: painting marks in order gives exactly the drawing.
struct Mark
{
    // Line: from `from` to `to`, `width` pixels wide. Dot: a disc `width` pixels across at
    // `from`. Fill: the shape's outline filled in `color`, then its marks over it. Image: the
    // shape's image with its top left at `from`, laid over what is there.
    enum Kind { Line, Dot, Fill, Image };
    Kind kind = Line;
    QPoint from;
    QPoint to;
    QRgb color = 0;
    int width = 1;
    // Fill and Image only. Shared, not copied: a mark is kept by the fill it lies under, the
    // record and the log; one pointer, as a long drawing's log holds many lines.
    std::shared_ptr<const MarkShape> shape;
};

// Holds every pixel `mark` may set, at most a pen's width too large.
QRect markReach(const Mark &mark);

} // namespace turtle
