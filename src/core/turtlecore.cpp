#include "turtlecore.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

} // namespace turtlecore
