// A square spiral: each side 4 pixels longer than the one before.
#include <turtle/program.h>
#include <turtle/uturtle.h>

int main(int argc, char **argv)
{
    turtle::Program program(argc, argv);
    turtle_init();
    for (int side = 1; side <= 60; ++side) {
        forwd(4 * side);
        lft(90);
    }
    return argc > 1 ? !program.save(argv[1]) : program.run();
}
