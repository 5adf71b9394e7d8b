// libFuzzer target for the turtle module. The input is a program for the turtle: each
// command byte is followed by the bits of a double where the command takes one.
//   0 turtle_init   1 lft(winkel)   2 forwd(schritt)   3 flip penaktiv   4 turtleende
// After every step: the pen lies in the 32-bit range, a finite target within that range is
// the pixel a plain reference computation gives, and the canvas keeps an image exactly while
// its window is shown.
#include "application.h"
#include "uturtle.h"

#include <QApplication>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

class Program
{
public:
    Program(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}
    bool atEnd() const { return m_size == 0; }
    std::uint8_t command() { return take<std::uint8_t>(); }
    double real() { return take<double>(); }

private:
    template <class T>
    T take()
    {
        unsigned char bytes[sizeof(T)] = {};
        const std::size_t count = std::min(m_size, sizeof(T));
        std::memcpy(bytes, m_data, count);
        m_data += count;
        m_size -= count;
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }

    const std::uint8_t *m_data;
    std::size_t m_size;
};

[[noreturn]] void fail(const char *what, double schritt)
{
    std::fprintf(stderr, "invariant broken: %s (richtung %a, schritt %a, neux %a, neuy %a)\n", what,
                 richtung, schritt, neux, neuy);
    std::abort();
}

// Where the pen must land on one axis: nearest pixel, ties to even, or the range's edge.
long long expectedPixel(long double target)
{
    const double stored = static_cast<double>(target);
    if (stored >= 2147483647.0)
        return std::numeric_limits<std::int32_t>::max();
    if (stored <= -2147483648.0)
        return std::numeric_limits<std::int32_t>::min();
    return std::llrint(stored);
}

void checkedForwd(double schritt)
{
    const QPoint before = turtlegraphik->canvas().penPos();
    const long double angle =
        static_cast<long double>(richtung) * 3.14159265358979323846264338327950288L / 180;
    const long double targetX = std::cos(angle) * schritt + before.x();
    const long double targetY = std::sin(-angle) * schritt + before.y();

    forwd(schritt);

    const QPoint after = turtlegraphik->canvas().penPos();
    const bool notANumber =
        std::isnan(static_cast<double>(targetX)) || std::isnan(static_cast<double>(targetY));
    if (notANumber) {
        if (after != before)
            fail("a target that is not a number moved the pen", schritt);
        return;
    }
    if (neux != static_cast<double>(targetX) || neuy != static_cast<double>(targetY))
        fail("neux / neuy differ from the reference", schritt);
    if (after.x() != expectedPixel(targetX) || after.y() != expectedPixel(targetY))
        fail("the pen is not on the reference pixel", schritt);
}

void checkCanvas()
{
    const Canvas &canvas = turtlegraphik->canvas();
    if (!turtlegraphik->isVisible() && !canvas.image().isNull())
        fail("a hidden window keeps an image", 0);
    if (!canvas.image().isNull() && canvas.image().size() != turtlegraphik->size())
        fail("the image is not the client area", 0);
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
    static Application *application = new Application(argc, argv);
    Q_UNUSED(application);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Program program(data, size);
    turtle_init();
    int windows = 1;
    while (!program.atEnd()) {
        switch (program.command() % 5) {
        case 0:
            // A few windows an input are enough to mix current and older ones.
            if (windows < 4) {
                turtle_init();
                ++windows;
            }
            break;
        case 1:
            lft(program.real());
            break;
        case 2:
            checkedForwd(program.real());
            break;
        case 3:
            penaktiv = !penaktiv;
            break;
        default:
            turtlegraphik->turtleendeClick();
            break;
        }
        checkCanvas();
    }
    // The next input starts from nothing: memory stays bounded over millions of inputs.
    for (QWidget *window : QApplication::topLevelWidgets())
        delete window;
    if (turtlegraphik)
        fail("the current window outlived its deletion", 0);
    return 0;
}
