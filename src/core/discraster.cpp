#include "discraster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace turtlecore {

namespace {

// The largest s with s * s <= n, for n up to 2^63.
std::int64_t floorSqrt(std::int64_t n)
{
    auto s = std::int64_t(std::sqrt(double(n)));
    // The double's rounding may be one off either way.
    while (s > 0 && s * s > n)
        --s;
    while ((s + 1) * (s + 1) <= n)
        ++s;
    return s;
}

} // namespace

std::vector<Span> discSpans(Pixel pen, int diameter, PixelBox clip)
{
    std::vector<Span> spans;
    if (diameter < 1)
        return spans;
    // In half pixels from the disc's centre, so that every centre and bound is a whole number:
    // pixel offset k lies at 2k + shift, and the pixel is inside when u^2 + v^2 <= d^2.
    const std::int64_t d = diameter;
    const std::int64_t shift = d % 2 == 0 ? 1 : 0;
    const std::int64_t first = std::max<std::int64_t>(-(d / 2), std::int64_t(clip.top) - pen.y);
    const std::int64_t last =
        std::min<std::int64_t>((d - 1) / 2, std::int64_t(clip.bottom) - pen.y);
    for (std::int64_t dy = first; dy <= last; ++dy) {
        const std::int64_t v = 2 * dy + shift;
        const std::int64_t reach = floorSqrt(d * d - v * v);
        // |2k + shift| <= reach.
        const std::int64_t left = std::max<std::int64_t>(pen.x - (reach + shift) / 2, clip.left);
        const std::int64_t right = std::min<std::int64_t>(pen.x + (reach - shift) / 2, clip.right);
        if (left <= right)
            spans.push_back({std::int32_t(pen.y + dy), std::int32_t(left), std::int32_t(right)});
    }
    return spans;
}

} // namespace turtlecore
