// A five-pointed star: five lines of 200 pixels, turning 144 degrees after each.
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
    return argc > 1 ? !program.save(argv[1]) : program.run();
}
