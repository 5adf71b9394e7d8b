#pragma once

#include <string>

namespace turtle {

// A learner's slip that the program survives: one line on stderr, told once per kind for each
// application object however often the slip is made, so that a second turtle::Program in the
// same process (a test runner, a grading harness) tells its learner again.
enum class Slip {
    NoTurtleWindow,
    NotFiniteStep,
    NotFiniteHeading,
    NeverInitialized,
    NoDisplay,
    UnknownColour,
    NotFinitePosition,
    CircleNotDrawable,
    NoShapeToFill,
    DotNotDrawable,
    UnknownKey,
    LinesCutOff,
    NothingToUndo,
    UnknownAlignment,
    TextNotWritable,
    NoProgram,
    NotANumberAnswer,
};

// Prints `line` unless a slip of this kind has been told already. Called on the application's
// thread.
void tellOnce(Slip slip, const std::string &line);

} // namespace turtle
