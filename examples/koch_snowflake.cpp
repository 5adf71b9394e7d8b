// A Koch snowflake: each side of a triangle becomes four sides a third as long, three times
// over, down to sides of 8 pixels.
#include <turtle/program.h>
#include <turtle/uturtle.h>

void koch(double length, int depth)
{
    if (depth == 0) {
        forwd(length);
        return;
    }
    koch(length / 3, depth - 1);
    lft(60);
    koch(length / 3, depth - 1);
    lft(-120);
    koch(length / 3, depth - 1);
    lft(60);
    koch(length / 3, depth - 1);
}

int main(int argc, char **argv)
{
    turtle::Program program(argc, argv);
    turtle_init();
    // Up and left to the snowflake's top-left corner, without drawing.
    penaktiv = false;
    lft(90);
    forwd(75);
    lft(90);
    forwd(108);
    lft(180);
    penaktiv = true;
    for (int side = 0; side < 3; ++side) {
        koch(216, 3);
        lft(-120);
    }
    return argc > 1 ? !program.save(argv[1]) : program.run();
}
