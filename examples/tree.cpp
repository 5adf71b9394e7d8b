// A tree: every branch ends in two shorter branches, 25 degrees to either side. After
// each branch the turtle walks back down it, so that it stands where the branch began.
#include <turtle/program.h>
#include <turtle/uturtle.h>

void branch(double length, int depth)
{
    if (depth == 0)
        return;
    forwd(length);
    lft(25);
    branch(length * 0.7, depth - 1);
    lft(-50);
    branch(length * 0.7, depth - 1);
    lft(25);
    forwd(-length);
}

int main(int argc, char **argv)
{
    turtle::Program program(argc, argv);
    turtle_init();
    // Down to the foot of the trunk, without drawing, then face up.
    penaktiv = false;
    lft(-90);
    forwd(140);
    lft(180);
    penaktiv = true;
    branch(80, 8);
    return argc > 1 ? !program.save(argv[1]) : program.run();
}
