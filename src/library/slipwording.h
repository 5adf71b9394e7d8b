#pragma once

#include "turtlecore.h"

#include <QColor>

#include <optional>
#include <string>
#include <string_view>

// What the module's turtle and every turtle::Turtle say alike about a learner's arguments, so
// that a slip reads the same whichever turtle made it.
namespace turtle {

// A number as a learner wrote it: "%g".
std::string number(double value);
// The colour `name` stands for; none, with the slip told, for a name `call` does not know.
// `keeper` is what keeps its colour ("the pen").
std::optional<QColor> namedColour(const char *call, std::string_view name, const char *keeper);
QColor clampedColour(int r, int g, int b);
// Python's dot size for a pen `width` wide: max(width + 4, 2 * width), within an int.
int defaultDotDiameter(int width);
// What a move to a target that is not finite does, for the line that tells the slip.
std::string outcome(std::optional<turtlecore::Pixel> pixel);
// Whether `call` can draw a circle with these; when not, the learner is told why.
bool circleCanBeDrawn(const char *call, double radius, double extent, int steps);

} // namespace turtle
