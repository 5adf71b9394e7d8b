#include "mark.h"

#include <algorithm>

namespace turtlecore {

namespace {

// Far enough for any kept pixel, near enough that adding a margin cannot overflow.
Pixel clamped(Pixel point)
{
    constexpr std::int32_t far = 1 << 24;
    return {std::clamp(point.x, -far, far), std::clamp(point.y, -far, far)};
}

PixelBox around(Pixel one, Pixel other)
{
    return {std::min(one.x, other.x), std::min(one.y, other.y), std::max(one.x, other.x),
            std::max(one.y, other.y)};
}

} // namespace

PixelBox united(const PixelBox &one, const PixelBox &other)
{
    return {std::min(one.left, other.left), std::min(one.top, other.top),
            std::max(one.right, other.right), std::max(one.bottom, other.bottom)};
}

PixelBox markReach(const Mark &mark)
{
    switch (mark.kind) {
    case Mark::Fill: {
        // A fill's `from` is its outline's first vertex.
        PixelBox area = around(clamped(mark.from), clamped(mark.from));
        for (const Pixel vertex : mark.shape->outline)
            area = united(area, around(clamped(vertex), clamped(vertex)));
        for (const Mark &over : mark.shape->over)
            area = united(area, markReach(over));
        return area;
    }
    case Mark::Image: {
        const Pixel from = clamped(mark.from);
        // An empty image reaches its corner pixel only, which it does not set.
        return {from.x, from.y, from.x + std::max(mark.shape->image.width, 1) - 1,
                from.y + std::max(mark.shape->image.height, 1) - 1};
    }
    case Mark::Dot:
    case Mark::Line:
        break;
    }
    const std::int32_t margin = mark.kind == Mark::Dot ? mark.width / 2 + 1
                                : mark.width == 1      ? 0
                                                       : mark.width;
    const PixelBox line = around(clamped(mark.from), clamped(mark.to));
    return {line.left - margin, line.top - margin, line.right + margin, line.bottom + margin};
}

} // namespace turtlecore
