#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>

#include <cstdint>
#include <memory>
#include <vector>

namespace turtle {

// One learner's call that changed the drawing or the turtle, as undo takes it back.
using ActionId = std::uint64_t;

struct Mark;

// A filled shape and what was drawn while it was traced, which lies over the fill as Tk keeps
// the outline on top.
struct FilledShape
{
    std::vector<QPoint> shape;
    std::vector<Mark> over;
};

// One thing drawn, whole on its own: painting marks in order gives exactly the drawing.
struct Mark
{
    // Line: from `from` to `to`, `width` pixels wide. Dot: a disc `width` pixels across at
    // `from`. Fill: `fill`'s shape in `color`, then its marks. Image: `image` with its top
    // left at `from`, laid over what is there.
    enum Kind { Line, Dot, Fill, Image };
    Kind kind = Line;
    QPoint from;
    QPoint to;
    QRgb color = 0;
    int width = 1;
    // Shared, not copied: a mark is kept by the fill it lies under, the record and the log.
    std::shared_ptr<const FilledShape> fill;
    std::shared_ptr<const QImage> image;
};

} // namespace turtle
