// libFuzzer target for the turtle's arithmetic alone, with no Qt and no windows, so that it
// runs millions of programs a minute. After every move: the target is the textbook's to the
// last bit, the pixel is the reference's, a target that is not a number leaves the pen, and
// the pixel is where the rounding of the target puts it, never further than half a pixel
// from any finite target inside the range.
#include "turtlecore.h"
#include "turtleprogram.h"

using namespace fuzzing;

namespace {

struct Turtle
{
    turtlecore::Pixel pen;
    double richtung = 0;
    bool penaktiv = true;
};

void checkedMove(Turtle &turtle, double schritt)
{
    const turtlecore::Pixel before = turtle.pen;
    const ReferenceTarget reference = referenceTarget(before.x, before.y, turtle.richtung, schritt);
    const turtlecore::Target target = turtlecore::moveTarget(before, turtle.richtung, schritt);
    const auto pixel = turtlecore::toPixel(target);
    const auto report = [&](const char *what) {
        fail(what, turtle.richtung, schritt, target.x, target.y);
    };

    if (reference.notANumber()) {
        if (pixel)
            report("a target that is not a number has a pixel");
        return;
    }
    if (target.x != static_cast<double>(reference.x) ||
        target.y != static_cast<double>(reference.y))
        report("the target differs from the reference");
    if (!pixel)
        report("a target that is a number has no pixel");
    if (pixel->x != referencePixel(reference.x) || pixel->y != referencePixel(reference.y))
        report("the pixel is not the reference pixel");
    for (const auto &[coordinate, exact] :
         {std::pair{pixel->x, target.x}, std::pair{pixel->y, target.y}})
        if (std::abs(exact) < 2e9 && std::abs(coordinate - exact) > 0.5)
            report("the pixel is more than half a pixel from its target");
    turtle.pen = *pixel;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TurtleProgram program(data, size);
    Turtle turtle{turtlecore::home(463, 300)};
    while (!program.atEnd()) {
        switch (program.command()) {
        case Init:
            turtle = Turtle{turtlecore::home(463, 300)};
            break;
        case Left:
            turtle.richtung = turtle.richtung + program.real();
            break;
        case Forward:
            checkedMove(turtle, program.real());
            break;
        case FlipPen:
            turtle.penaktiv = !turtle.penaktiv;
            break;
        case End:
        case CommandCount:
            break;
        }
    }
    return 0;
}
