#pragma once

#include <string>

namespace turtle {

// A learner's slip that the program survives: one line on stderr, told once per kind in a
// program run however often the slip is made.
enum class Slip {
    NoTurtleWindow,
    NotFiniteStep,
    NotFiniteHeading,
    NeverInitialized,
    NoDisplay,
    NotFinitePosition,
    CircleNotDrawable
};

// Prints `line` unless a slip of this kind has been told already.
void tellOnce(Slip slip, const std::string &line);

} // namespace turtle
