// Off by a line: the loop stops one side short.
#include <turtle/program.h>
#include <turtle/uturtle.h>

int main(int argc, char **argv)
{
    turtle::Program program(argc, argv);
    turtle_init();
    for (int side = 1; side < 4; ++side) {
        forwd(100);
        lft(90);
    }
    return program.run();
}
