// libFuzzer target for the turtle module with its windows: the same programs as the
// arithmetic target, through turtle_init, lft, forwd and turtleende. After every step: the
// pen lies in the 32-bit range, a finite target within that range is the pixel a plain
// reference computation gives, and an image the canvas keeps covers at least the window.
#include "application.h"
#include "turtlegraphik.h"
#include "turtleprogram.h"

#include <QApplication>

#include <cstdint>

using namespace fuzzing;

namespace {

void checkedForwd(double schritt)
{
    const QPoint before = turtlegraphik->canvas().penPos();
    const ReferenceTarget reference = referenceTarget(before.x(), before.y(), richtung, schritt);

    forwd(schritt);

    const QPoint after = turtlegraphik->canvas().penPos();
    if (reference.notANumber()) {
        if (after != before)
            fail("a target that is not a number moved the pen", richtung, schritt, neux, neuy);
        return;
    }
    if (neux != static_cast<double>(reference.x) || neuy != static_cast<double>(reference.y))
        fail("neux / neuy differ from the reference", richtung, schritt, neux, neuy);
    if (after.x() != referencePixel(reference.x) || after.y() != referencePixel(reference.y))
        fail("the pen is not on the reference pixel", richtung, schritt, neux, neuy);
}

void checkCanvas()
{
    const turtle::Canvas &canvas = turtlegraphik->canvas();
    if (!canvas.image().isNull() &&
        !canvas.image().rect().contains(QRect(QPoint(), turtlegraphik->size())))
        fail("the image does not cover the client area", richtung, 0, neux, neuy);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // A small screen keeps each maximized window's image small: the speed goes to inputs.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" FUZZ_SCREEN_CONFIG);
    static int argc = 1;
    static char name[] = "fuzz_turtle";
    static char *argv[] = {name, nullptr};
    // Never destroyed: libFuzzer leaves through exit(), after Qt's own teardown.
    static turtle::Application *application = new turtle::Application(argc, argv);
    Q_UNUSED(application);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TurtleProgram program(data, size);
    turtle_init();
    int windows = 1;
    while (!program.atEnd()) {
        switch (program.command()) {
        case Init:
            // A few windows an input are enough to mix current and older ones.
            if (windows < 4) {
                turtle_init();
                ++windows;
            }
            break;
        case Left:
            lft(program.real());
            break;
        case Forward:
            checkedForwd(program.real());
            break;
        case FlipPen:
            penaktiv = !penaktiv;
            break;
        case End:
        case CommandCount:
            turtlegraphik->turtleendeClick();
            break;
        }
        checkCanvas();
    }
    // The next input starts from nothing: memory stays bounded over millions of inputs.
    for (QWidget *window : QApplication::topLevelWidgets())
        delete window;
    if (turtlegraphik)
        fail("the current window outlived its deletion", richtung, 0, neux, neuy);
    return 0;
}
