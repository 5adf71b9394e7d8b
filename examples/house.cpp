// A house in Python's turtle's words: a filled wall, roof, door and window on a sky-blue
// background, the ground beneath and the sun as a dot.
#include <turtle/program.h>
#include <turtle/uturtle.h>

namespace {

// A rectangle from the pen, `width` to the right and `height` up, filled in `colour`.
void filledRectangle(int width, int height, const char *colour)
{
    turtle::fillcolor(colour);
    turtle::begin_fill();
    turtle::setheading(0);
    for (int side = 0; side < 2; ++side) {
        turtle::forward(width);
        turtle::left(90);
        turtle::forward(height);
        turtle::left(90);
    }
    turtle::end_fill();
}

void jumpTo(double x, double y)
{
    turtle::penup();
    turtle::setposition(x, y);
    turtle::pendown();
}

} // namespace

int main(int argc, char **argv)
{
    turtle::Program program(argc, argv);
    turtle_init();
    turtle::bgcolor("light sky blue");
    // The ground, across the window.
    turtle::pencolor("dark green");
    jumpTo(0, 280);
    turtle::setposition(462, 280);
    turtle::pencolor("black");
    jumpTo(170, 280);
    filledRectangle(120, 110, "khaki");
    // The roof: from the wall's top left to the ridge and down to its top right, closed
    // back along the wall's top by end_fill.
    jumpTo(160, 170);
    turtle::fillcolor("firebrick");
    turtle::begin_fill();
    turtle::setposition(230, 110);
    turtle::setposition(300, 170);
    turtle::end_fill();
    jumpTo(190, 280);
    filledRectangle(30, 55, "saddle brown");
    jumpTo(240, 230);
    filledRectangle(30, 30, "light yellow");
    // The sun: a dot, no outline.
    turtle::penup();
    turtle::setposition(400, 60);
    turtle::pencolor("orange");
    turtle::dot(50);
    return argc > 1 ? !program.save(argv[1]) : program.run();
}
