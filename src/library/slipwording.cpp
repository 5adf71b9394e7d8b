/*
 * Words the complaints about colours, circles and moves, and brings colour parts and dot sizes
 * into range. The checks that can fail report through tellOnce() and hand back none or false, so
 * the caller still learns of a repeated slip that prints nothing. number() formats the doubles
 * quoted in these lines.
 */
#include "slipwording.h"

#include "colournames.h"
#include "slips.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace turtle {

namespace {

std::string unknownColour(const char *call, std::string_view name, const char *keeper)
{
    const std::string quoted = '"' + std::string(name) + '"';
    std::string line = std::string(call) + ": ";
    // The order decides the wording: a nearest name wins, then a '#' brings the hint about hex
    // digits, and what is left is told as empty.
    if (const std::string_view nearest = turtlecore::nearestColourName(name); !nearest.empty())
        line += "the colour name " + quoted + " is unknown; the nearest is \"" +
                std::string(nearest) + '"';
    else if (name.find('#') != std::string_view::npos)
        line += quoted + " is no colour: after # come 3 or 6 hex digits, as in \"#ff8000\"";
    else
        line += "the colour name " + quoted + " is empty";
    return line + ", and " + keeper + " keeps its colour";
}

} // namespace

std::string number(double value)
{
    char text[32];
    // Six significant digits at most: 0.5 gives "0.5" and 1234567 gives "1.23457e+06", well within
    // the 32 characters.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::optional<QColor> namedColour(const char *call, std::string_view name, const char *keeper)
{
    if (const auto colour = turtlecore::colourByName(name))
        return QColor(colour->red, colour->green, colour->blue);
    tellOnce(Slip::UnknownColour, unknownColour(call, name, keeper));
    return std::nullopt;
}

QColor clampedColour(int r, int g, int b)
{
    // QColor takes parts from 0 to 255 only, so (300, -5, 128) becomes (255, 0, 128).
    return QColor(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

int defaultDotDiameter(int width)
{
    // Width 1 gives max(5, 2) = 5 and width 10 gives max(14, 20) = 20. The sums are done in long
    // long, since doubling a large int would overflow before the cap below.
    const long long widest = std::max(width + 4LL, 2LL * width);
    return int(std::min<long long>(widest, std::numeric_limits<int>::max()));
}

std::string outcome(std::optional<turtlecore::Pixel> pixel)
{
    return pixel ? "the turtle goes to (" + std::to_string(pixel->x) + ", " +
                       std::to_string(pixel->y) + "), the edge of the coordinate range"
                 : "the turtle stays where it is";
}

bool circleCanBeDrawn(const char *call, double radius, double extent, int steps)
{
    const std::string stays = "; the turtle draws nothing and stays where it is";
    if (!std::isfinite(radius) || !std::isfinite(extent)) {
        // When both are not finite, the radius is the one named.
        const bool radiusFinite = std::isfinite(radius);
        tellOnce(Slip::CircleNotDrawable,
                 std::string(call) + ": the " + (radiusFinite ? "extent " : "radius ") +
                     number(radiusFinite ? extent : radius) + " is not a finite number" + stays);
        return false;
    }
    if (steps < 0) {
        tellOnce(Slip::CircleNotDrawable, std::string(call) + ": steps " + std::to_string(steps) +
                                              " is negative (0 counts them by the size)" + stays);
        return false;
    }
    return true;
}

} // namespace turtle
