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

// A heading as a learner reads it back, in [0, 360); NaN for one that is not finite.
double reducedHeading(double richtung);

// The heading in [0, 360) that faces `point` from the pen pixel: straight above is 90; 0 when
// the point is the pen's own.
double headingTowards(Pixel pen, Target point);

// How far `point` is from the pen pixel.
double distanceTo(Pixel pen, Target point);

// The regular polygon a circle is drawn as: turn half of `turn`, then `steps` times move
// `chord` and turn `turn`, then turn back the half.
struct Arc
{
    int steps = 0;
    double turn = 0.0;
    double chord = 0.0;
};

// How many sides a circle of `radius` has over `extent` degrees when none are asked for:
// more for larger circles, up to 60 for a whole one. Both must be finite.
int circleSteps(double radius, double extent);

// The polygon of a circle whose centre lies `radius` to the left (negative: to the right),
// over `extent` degrees, with `steps` sides or, for 0, circleSteps's. Radius and extent
// finite, steps not negative.
Arc arc(double radius, double extent, int steps);

} // namespace turtlecore
