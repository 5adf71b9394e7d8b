// A clock face in Python's turtle's words: the rim as a circle, a stamp at each hour pointing
// outward, the hours written beside them, and the hands; a hand set wrong is taken back with
// undo.
#include <turtle/program.h>
#include <turtle/uturtle.h>

#include <string>

namespace {

constexpr double centreX = 232;
constexpr double centreY = 150;
constexpr double radius = 120;

void jumpTo(double x, double y)
{
    turtle::penup();
    turtle::setposition(x, y);
    turtle::pendown();
}

// A hand from the centre pointing at `hour`, `length` long.
void hand(double hour, double length, int width)
{
    jumpTo(centreX, centreY);
    turtle::pensize(width);
    turtle::setheading(90 - hour * 30);
    turtle::forward(length);
}

} // namespace

int main(int argc, char **argv)
{
    turtle::Program program(argc, argv);
    turtle_init();
    // The rim: a circle left of a turtle at its bottom facing right.
    turtle::pencolor("dark slate gray");
    turtle::pensize(3);
    jumpTo(centreX, centreY + radius);
    turtle::setheading(0);
    turtle::circle(radius);
    turtle::pensize(1);
    turtle::fillcolor("gold");
    for (int hour = 1; hour <= 12; ++hour) {
        // Heading 90 is twelve o'clock; the hours go clockwise.
        jumpTo(centreX, centreY);
        turtle::setheading(90 - hour * 30);
        turtle::penup();
        turtle::forward(radius - 16);
        turtle::stamp();
        turtle::back(26);
        // The text's box sits on the pen: down a little so its middle is on the circle.
        turtle::setposition(turtle::xcor(), turtle::ycor() + 6);
        turtle::write(std::to_string(hour), false, "center", 10);
    }
    turtle::pencolor("black");
    hand(4, 45, 5);
    // The minute hand set to half past by mistake: its line and its turn taken back.
    hand(6, 68, 3);
    turtle::undo();
    turtle::undo();
    turtle::setheading(90 - 2 * 30);
    turtle::forward(68);
    turtle::dot(10);
    return argc > 1 ? !program.save(argv[1]) : program.run();
}
