// A learner's first course in one program, each call at least once, in the order a course
// meets them: first steps, taking back and starting over, shapes and colours, marks and
// words, more turtles, and a program that reacts. It asks how many petals the flower has
// and whose garden it is. Given a file name it plays the key, the click and the timer
// itself instead of waiting for them, and saves the picture.
#include <turtle/program.h>
#include <turtle/uturtle.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

void jumpTo(double x, double y)
{
    turtle::penup();
    turtle::setposition(x, y);
    turtle::pendown();
}

// The first lesson in the module's own words: a small square, then the same again with the
// pen up, which draws nothing.
void firstSteps()
{
    for (int side = 0; side < 4; ++side) {
        forwd(30);
        lft(90);
    }
    // Four quarter turns: richtung is 360 now, never reduced; heading() says 0.
    richtung = turtle::heading();
    penaktiv = false;
    forwd(60);
    penaktiv = true;
    // Back to the start, the pen down this time: from neux, neuy, the exact point the pen-up
    // move aimed at.
    turtle::setposition(neux - 60, neuy);
}

// A scribble that is taken back line by line, then wiped away with the rest.
void scribbleAndStartOver()
{
    turtle::pencolor("red");
    turtle::forward(80);
    turtle::right(135);
    turtle::forward(60);
    turtle::undo();
    turtle::undo();
    turtle::back(40);
    turtle::clear();
    // A second turtle's scribble, wiped away by it, which also sends it home.
    turtle::Turtle scribbler;
    scribbler.circle(30);
    scribbler.clear();
    scribbler.forward(50);
    scribbler.reset();
    turtle::reset();
}

// A frame along the picture's edge, drawn with the pen's own pixel calls.
void frame()
{
    // Home is the middle of the 463 x 300 picture; max_x and max_y are its half sizes.
    const int right = 2 * max_x - 6;
    const int bottom = 2 * max_y - 5;
    turtle::pencolor(70, 90, 120);
    turtle::moveto(4, 4);
    turtle::lineto(right, 4);
    turtle::lineto(right, bottom);
    turtle::lineto(4, bottom);
    turtle::lineto(4, 4);
    // A rivet where the frame was closed.
    if (turtle::position() == turtle::Point{4, 4})
        turtle::dot(7);
}

// A petal is two arcs of a circle, each a sixth of it, filled.
void flower(int petals)
{
    turtle::pencolor("dark red");
    turtle::fillcolor("pink");
    jumpTo(130, 140);
    for (int petal = 0; petal < petals; ++petal) {
        turtle::begin_fill();
        turtle::circle(50, 60);
        turtle::left(120);
        turtle::circle(50, 60);
        turtle::left(120);
        turtle::end_fill();
        turtle::left(360.0 / petals);
    }
    turtle::pencolor("gold");
    turtle::dot(14);
}

void stem()
{
    turtle::pencolor("dark green");
    turtle::pensize(3);
    turtle::setheading(270);
    turtle::forward(120);
    turtle::pensize(1);
}

// The sun, a turtle of its own, with rays pointing at the flower's heart.
void sun()
{
    turtle::Turtle sun;
    sun.penup();
    sun.setposition(390, 70);
    sun.setheading(sun.towards(130, 140));
    sun.pendown();
    sun.pencolor("orange");
    sun.fillcolor(255, 215, 0);
    sun.begin_fill();
    sun.circle(-22, 360, 24);
    sun.end_fill();
    sun.penup();
    sun.setposition(390, 96);
    sun.write("sun", false, "center", 8);
}

// Two snails race along the bottom; the one that crawls farther gets a stamp.
void race()
{
    turtle::Turtle snail;
    turtle::Turtle slug = snail;
    for (turtle::Turtle *racer : {&snail, &slug}) {
        racer->penup();
        racer->setposition(250, racer == &snail ? 250 : 270);
        racer->setheading(0);
        racer->pendown();
        racer->pensize(2);
    }
    snail.pencolor("sienna");
    slug.pencolor("olive drab");
    // Seen on screen, the slug is the slower.
    snail.speed(4);
    slug.speed(2);
    for (int lap = 0; lap < 5; ++lap) {
        snail.forward(20 + lap);
        slug.forward(18 + 2 * lap);
    }
    turtle::Turtle &winner = snail.xcor() >= slug.xcor() ? snail : slug;
    winner.fillcolor("white");
    winner.stamp();
    // One dot too many, taken back.
    winner.dot();
    winner.undo();
    if (!winner.isdown())
        winner.pendown();
}

// What the program does when the space bar is pressed, the picture clicked and the timer is up.
void growGrass()
{
    jumpTo(30, 280);
    turtle::pencolor("forest green");
    turtle::setheading(75);
    for (int blade = 0; blade < 8; ++blade) {
        turtle::forward(14);
        turtle::back(14);
        turtle::setheading(turtle::heading() - 10);
    }
}

void plantSeed(int x, int y)
{
    jumpTo(x, y);
    turtle::pencolor("saddle brown");
    turtle::dot(6);
}

void signTheGarden(const std::string &owner)
{
    turtle::penup();
    turtle::setposition(homex, 24);
    turtle::pencolor("black");
    // Written with move, the pen ends at the text's right end, half its width from the middle;
    // it is up, or the move would draw a line, as Python's does.
    turtle::write(owner + "'s garden", true, "center", 12);
    const double halfWidth = turtle::distance(homex, 24);
    jumpTo(homex - halfWidth, turtle::ycor() + 4);
    turtle::setheading(0);
    turtle::forward(2 * halfWidth);
    turtle::penup();
    turtle::home();
}

} // namespace

int main(int argc, char **argv)
{
    turtle::Program program(argc, argv);
    turtle_init();
    const int petals =
        std::clamp(int(turtle::numinput("Flower", "How many petals?").value_or(6)), 3, 12);
    const std::string owner = turtle::textinput("Garden", "Whose garden is it?").value_or("Ada");
    // The course draws at once, the turtles out of sight until it is done.
    turtle::speed(0);
    program.setTurtleVisible(false);

    scribbleAndStartOver();
    firstSteps();
    turtle::bgcolor("honeydew");
    frame();
    flower(petals);
    stem();
    sun();
    race();

    const bool playing = argc > 1;
    if (playing) {
        growGrass();
        plantSeed(60, 250);
        plantSeed(90, 262);
        signTheGarden(owner);
        return !program.save(argv[1]);
    }
    turtle::onkey(growGrass, "space");
    turtle::onclick(plantSeed);
    turtle::ontimer([owner] { signTheGarden(owner); }, 500);
    // From now on each turn and step is seen, and every move waits a little after it.
    turtle::speed(6);
    program.setMoveDelay(std::chrono::milliseconds(20));
    program.setTurtleVisible(true);
    return program.run();
}
