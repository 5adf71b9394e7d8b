// Right: the square in Python's words, drawn slowly enough to watch.
#include <turtle/program.h>
#include <turtle/uturtle.h>

#include <chrono>

int main(int argc, char **argv)
{
    turtle::Program program(argc, argv);
    program.setMoveDelay(std::chrono::seconds(1));
    turtle_init();
    turtle::forward(100);
    turtle::left(90);
    turtle::forward(100);
    turtle::left(90);
    turtle::forward(100);
    turtle::left(90);
    turtle::forward(100);
    return program.run();
}
