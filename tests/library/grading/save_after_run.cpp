// The star shown until its window is closed, then saved: the drawing outlives its window.
//   star      (built from this file under the star's name, so that its window is the star's)
#include <turtle/program.h>
#include <turtle/uturtle.h>

int main(int argc, char **argv)
{
    turtle::Program program(argc, argv);
    turtle_init();
    for (int i = 0; i < 5; ++i) {
        forwd(200);
        lft(144);
    }
    program.run();
    return program.save("after.png") ? 0 : 1;
}
