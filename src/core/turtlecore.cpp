#include "turtlecore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace turtlecore {

std::optional<std::int32_t> toPixel(double coordinate)
{
    if (std::isnan(coordinate))
        return std::nullopt;
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    // nearbyint rounds halves to even in the default rounding mode, which nothing changes.
    return std::int32_t(std::clamp(std::nearbyint(coordinate), low, high));
}

std::optional<Pixel> toPixel(Target target)
{
    const auto x = toPixel(target.x);
    const auto y = toPixel(target.y);
    if (!x || !y)
        return std::nullopt;
    return Pixel{*x, *y};
}

Target moveTarget(Pixel pen, double richtung, double schritt)
{
    // Extended precision throughout, so that every target is the same to the last bit on
    // every run: pi at full 64-bit mantissa, times the heading, over 180; only the stored
    // targets are doubles.
    constexpr long double pi = 3.14159265358979323846264338327950288L;
    const long double angle = static_cast<long double>(richtung) * pi / 180.0L;
    // One range reduction for both: sincosl gives exactly cosl's and sinl's values, and
    // sin(-a) is exactly -sin(a), so the target is the same to the last bit.
    long double sine = 0;
    long double cosine = 0;
    sincosl(angle, &sine, &cosine);
    return {static_cast<double>(cosine * schritt + static_cast<long double>(pen.x)),
            static_cast<double>(-sine * schritt + static_cast<long double>(pen.y))};
}

Pixel home(std::int32_t clientWidth, std::int32_t clientHeight)
{
    // Halves of 32-bit sizes are exact doubles, so only the rounding of odd sizes matters.
    return {*toPixel(clientWidth * 0.5), *toPixel(clientHeight * 0.5)};
}

double reducedHeading(double richtung)
{
    // fmod is exact; only a whole turn added to a tiny negative rest can round up to 360.
    double reduced = std::fmod(richtung, 360.0);
    if (reduced < 0)
        reduced += 360.0;
    if (reduced == 360.0)
        reduced = 0.0;
    // A heading of -0 reads as 0.
    return reduced + 0.0;
}

double headingTowards(Pixel pen, Target point)
{
    // Up is toward smaller y.
    const double degrees = std::atan2(pen.y - point.y, point.x - pen.x) * 180.0 / std::numbers::pi;
    return reducedHeading(degrees);
}

double distanceTo(Pixel pen, Target point)
{
    return std::hypot(point.x - pen.x, point.y - pen.y);
}

int circleSteps(double radius, double extent)
{
    // Python's turtle's count, in its order of operations: the fraction of a whole turn first.
    const double fraction = std::abs(extent) / 360.0;
    const double sides = std::min(11.0 + std::abs(radius) / 6.0, 59.0) * fraction;
    // Truncated as Python's int() does; an extent of very many turns is held to the int range.
    constexpr double most = std::numeric_limits<int>::max() - 1;
    return 1 + static_cast<int>(std::min(sides, most));
}

Arc arc(double radius, double extent, int steps)
{
    const int sides = steps > 0 ? steps : circleSteps(radius, extent);
    const double turn = extent / sides;
    // In Python's turtle's order of operations, so that the chords are its own to the bit.
    const double chord = 2.0 * radius * std::sin(turn / 2 * (std::numbers::pi / 180.0));
    // Mirrored for a negative radius, as Python does: the chord and the turns negated.
    if (radius < 0)
        return {sides, -turn, -chord};
    return {sides, turn, chord};
}

} // namespace turtlecore
