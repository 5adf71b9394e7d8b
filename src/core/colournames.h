#pragma once

#include "rgb.h"

#include <optional>
#include <string_view>

// Colours by the names a learner knows from Python's turtle and from the web.
namespace turtlecore {

// The colour a name stands for, spaces and case ignored ("dark green", "DarkGreen"), or
// "#rgb", "#rrggbb" and Tk's longer "#rrrgggbbb" and "#rrrrggggbbbb"; none for anything else.
std::optional<Rgb> colourByName(std::string_view name);

// The known name nearest to `name` by edit distance, spaces and case ignored; empty when
// there is nothing to compare: an empty name, or one that starts with '#'.
std::string_view nearestColourName(std::string_view name);

} // namespace turtlecore
