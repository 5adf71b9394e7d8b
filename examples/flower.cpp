// A flower in Python's turtle's words: twelve petals of two arcs each around home, a stem
// down from there and a leaf on either side of it.
#include <turtle/program.h>
#include <turtle/uturtle.h>

int main(int argc, char **argv)
{
    turtle::Program program(argc, argv);
    turtle_init();
    for (int petal = 0; petal < 12; ++petal) {
        turtle::circle(60, 60);
        turtle::left(120);
        turtle::circle(60, 60);
        turtle::left(120);
        turtle::right(30);
    }
    // The stem, from the flower's heart.
    turtle::penup();
    turtle::home();
    turtle::right(90);
    turtle::pendown();
    turtle::forward(140);
    // The leaves: two quarter arcs each, to the right of the stem and mirrored to the left.
    for (int side : {1, -1}) {
        turtle::penup();
        turtle::setposition(232, 270);
        turtle::setheading(side > 0 ? 0 : 180);
        turtle::pendown();
        turtle::circle(side * 50, 90);
        turtle::left(side * 90);
        turtle::circle(side * 50, 90);
    }
    return argc > 1 ? !program.save(argv[1]) : program.run();
}
