#pragma once

#include <cstdint>

namespace turtlecore {

// A run of pixels on one row: from `left` to `right`, both included.
struct Span
{
    std::int32_t y = 0;
    std::int32_t left = 0;
    std::int32_t right = 0;
    friend bool operator==(Span, Span) = default;
};

// The pixels a shape may set, edges included: the drawing's extent, so that a shape reaching
// billions of pixels away costs no more than one that fits.
struct PixelBox
{
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    friend bool operator==(PixelBox, PixelBox) = default;
};

} // namespace turtlecore
