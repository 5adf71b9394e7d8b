// Four turtles race to the line in lanes of their own, each in its colour: the module's turtle
// draws the track, and each racer steps ahead by its own fixed strides, round by round, until
// one crosses the finish line. The winner gets a dot.
#include <turtle/program.h>
#include <turtle/uturtle.h>

#include <array>

namespace {

constexpr double start = 30, finish = 430;
constexpr std::array lanes = {60.0, 120.0, 180.0, 240.0};
constexpr std::array colours = {"red", "blue", "dark green", "dark orange"};
// Each racer's strides, repeated round by round: fixed, so the race is the same every time.
constexpr std::array<std::array<double, 3>, 4> strides = {{
    {12, 5, 9},
    {7, 8, 9},
    {15, 2, 6},
    {4, 11, 10},
}};

void line(double x1, double y1, double x2, double y2)
{
    turtle::penup();
    turtle::setposition(x1, y1);
    turtle::pendown();
    turtle::setposition(x2, y2);
}

void drawTrack()
{
    turtle::pencolor("gray");
    for (double lane : lanes)
        line(start, lane + 30, finish, lane + 30);
    turtle::pensize(3);
    turtle::pencolor("black");
    line(start, lanes.front() - 30, start, lanes.back() + 30);
    line(finish, lanes.front() - 30, finish, lanes.back() + 30);
    turtle::penup();
}

} // namespace

int main(int argc, char **argv)
{
    turtle::Program program(argc, argv);
    turtle_init();
    drawTrack();
    std::array<turtle::Turtle, 4> racers;
    for (std::size_t i = 0; i < racers.size(); ++i) {
        racers[i].penup();
        racers[i].setposition(start, lanes[i]);
        racers[i].pendown();
        racers[i].pencolor(colours[i]);
        racers[i].pensize(2);
    }
    for (int round = 0;; ++round) {
        for (std::size_t i = 0; i < racers.size(); ++i) {
            racers[i].forward(strides[i][round % 3]);
            if (racers[i].xcor() >= finish) {
                racers[i].dot(14);
                return argc > 1 ? !program.save(argv[1]) : program.run();
            }
        }
    }
}
