// Too big: a square of 200 pixels, whose top edge lies above the window and is cut off.
#include <turtle/program.h>
#include <turtle/uturtle.h>

int main(int argc, char **argv)
{
    turtle::Program program(argc, argv);
    turtle_init();
    for (int side = 0; side < 4; ++side) {
        forwd(200);
        lft(90);
    }
    return program.run();
}
