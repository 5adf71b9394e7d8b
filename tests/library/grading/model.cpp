// The teacher's model answer: a square of 100 pixels from home, its top edge above home.
#include <turtle/program.h>
#include <turtle/uturtle.h>

int main(int argc, char **argv)
{
    turtle::Program program(argc, argv);
    turtle_init();
    for (int side = 0; side < 4; ++side) {
        forwd(100);
        lft(90);
    }
    return program.run();
}
