#pragma once

#include <cstdint>
#include <optional>

// The turtle's arithmetic, apart from any toolkit: where a move ends and which pixel that is.
// Coordinates are client pixels, x to the right and y downward; headings are degrees,
// counterclockwise on screen, never reduced to a range.
namespace turtlecore {

struct Pixel
{
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(Pixel, Pixel) = default;
};

// The exact target of a move, before it is rounded to a pixel.
struct Target
{
    double x = 0.0;
    double y = 0.0;
};

// Nearest pixel, ties to even; beyond the 32-bit range the edge of the range; none for NaN.
std::optional<std::int32_t> toPixel(double coordinate);

// The target pixel of a move, or none when either coordinate is not a number.
std::optional<Pixel> toPixel(Target target);

// Where a move of `schritt` along `richtung` from the pen pixel ends.
Target moveTarget(Pixel pen, double richtung, double schritt);

// The home point of a window with the given client size: its rounded half.
Pixel home(std::int32_t clientWidth, std::int32_t clientHeight);

} // namespace turtlecore
