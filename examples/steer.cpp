// Steer the turtle with the arrow keys: Up goes ahead 10 pixels, Left and Right turn by 15
// degrees, and the space bar lifts or lowers the pen. Given a file name, it plays a round of
// keys of its own instead, through the same functions, and saves the picture.
#include <turtle/program.h>
#include <turtle/uturtle.h>

#include <string_view>

void ahead()
{
    turtle::forward(10);
}

void turnLeft()
{
    turtle::left(15);
}

void turnRight()
{
    turtle::right(15);
}

void liftOrLowerPen()
{
    if (turtle::isdown())
        turtle::penup();
    else
        turtle::pendown();
}

// A round as a player might play it, a character for each key: ^ Up, < Left, > Right and a
// space for the space bar. A square, a circle of 24 steps beside it, then below them a dashed
// line and a zigzag back to the left.
constexpr std::string_view aRound = "^^^^^^<<<<<<^^^^^^<<<<<<^^^^^^<<<<<<^^^^^^<<<<<<"
                                    " ^^^^^^^^^^^ "
                                    "^<^<^<^<^<^<^<^<^<^<^<^<^<^<^<^<^<^<^<^<^<^<^<^<"
                                    " >>>>>>^^^^>>>>>> "
                                    "^ ^ ^ ^ ^ ^ ^ ^ ^ ^ ^ ^ ^ ^ ^ ^ "
                                    "<<<^^>>>>>>^^<<<<<<^^>>>>>>^^<<<<<<^^>>>>>>^^<<<";

void play(std::string_view keys)
{
    for (char key : keys) {
        if (key == '^')
            ahead();
        else if (key == '<')
            turnLeft();
        else if (key == '>')
            turnRight();
        else if (key == ' ')
            liftOrLowerPen();
    }
}

int main(int argc, char **argv)
{
    turtle::Program program(argc, argv);
    turtle_init();
    if (argc > 1) {
        play(aRound);
        return !program.save(argv[1]);
    }
    turtle::onkey(ahead, "Up");
    turtle::onkey(turnLeft, "Left");
    turtle::onkey(turnRight, "Right");
    turtle::onkey(liftOrLowerPen, "space");
    // Each turn and step is seen, as quickly as Python's turtle at its "normal" speed.
    turtle::speed(6);
    return program.run();
}
