// A course's figure in one program: 2,000 circles of radius 50, 500 filled squares and 100
// words, as bench/course_figure.py draws them with Python's turtle, saved as PNG.
//   course_figure FILE.png
#include <turtle/program.h>
#include <turtle/uturtle.h>

namespace {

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
    for (int i = 0; i < 2000; ++i) {
        jumpTo(132 + (i % 50) * 4, 100 + (i / 50) * 2);
        turtle::setheading(i * 7);
        turtle::circle(50);
    }
    turtle::fillcolor("orange");
    for (int i = 0; i < 500; ++i) {
        jumpTo(20 + (i % 25) * 17, 20 + (i / 25) * 13);
        turtle::setheading(0);
        turtle::begin_fill();
        for (int side = 0; side < 4; ++side) {
            turtle::forward(10);
            turtle::left(90);
        }
        turtle::end_fill();
    }
    for (int i = 0; i < 100; ++i) {
        jumpTo(10 + (i % 10) * 45, 40 + (i / 10) * 25);
        turtle::write("turtle");
    }
    return argc > 1 ? !program.save(argv[1]) : program.run();
}
