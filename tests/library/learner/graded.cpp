// A learner's program as a teacher grades it, unchanged: a star drawn slowly, shown until its
// window is closed. Given a file name it saves the star there first, as the learner would.
#include <turtle/program.h>
#include <turtle/uturtle.h>

#include <chrono>

int main(int argc, char **argv)
{
    turtle::Program program(argc, argv);
    // Five moves of two seconds each: only a teacher's TURTLE_MOVE_DELAY makes it quick.
    program.setMoveDelay(std::chrono::seconds(2));
    turtle_init();
    for (int i = 0; i < 5; ++i) {
        forwd(200);
        lft(144);
    }
    if (argc > 1 && !program.save(argv[1]))
        return 2;
    return program.run();
}
