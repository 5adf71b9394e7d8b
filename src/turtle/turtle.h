#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace turtle {

// One more turtle, as Python's turtle.Turtle(): its own position, heading and pen (down,
// black, one pixel wide), drawing in the turtle window that was current when it was made, at
// home facing heading 0. Its moves are the module turtle's moves, to the same pixels, and leave
// the module's turtle (its pen, neux, neuy, richtung, penaktiv) as they were. Made before
// turtle_init, it starts in the first window turtle_init opens. A copy is another turtle where
// this one is, as Python's clone(). While the window is shown, so is the turtle, as the
// module's is, until it is destroyed (turtle::Program::setTurtleVisible), and at a speed its
// turns and moves are shown step by step, as the module's are.
//
//     turtle::Turtle red;
//     red.pencolor("red");
//     red.forward(100);
class Turtle
{
public:
    Turtle();
    ~Turtle();
    Turtle(const Turtle &other);
    Turtle &operator=(const Turtle &other);

    // The calls of the same names in <turtle/uturtle.h>, on this turtle.
    void forward(double distance);
    void back(double distance);
    void left(double angle);
    void right(double angle);
    void setheading(double angle);
    void home();
    void setposition(double x, double y);
    void penup();
    void pendown();
    bool isdown() const;
    double xcor() const;
    double ycor() const;
    double heading() const;
    double towards(double x, double y) const;
    double distance(double x, double y) const;
    void circle(double radius, double extent = 360, int steps = 0);
    void pencolor(int r, int g, int b);
    void pencolor(std::string_view name);
    // pencolor(0) would read a name from a null pointer: a compile error instead.
    void pencolor(std::nullptr_t) = delete;
    void pensize(int width);
    // This turtle's own speed, as turtle::speed() is the module turtle's: 1 slowest to 10 fast,
    // 0 each move at once. 0 for a new turtle, as for the module's (Python's start at 3); undo
    // takes it back, as Python's does.
    void speed(double speed);
    int speed() const;
    void dot(int diameter = 0);
    void fillcolor(std::string_view name);
    void fillcolor(int r, int g, int b);
    // fillcolor(0) would read a name from a null pointer: a compile error instead.
    void fillcolor(std::nullptr_t) = delete;
    void begin_fill();
    void end_fill();
    int stamp();
    void write(std::string_view text, bool move = false, std::string_view align = "left",
               int size = 8);
    // write(0) would read a text from a null pointer: a compile error instead.
    void write(std::nullptr_t, bool = false, std::string_view = "left", int = 8) = delete;
    // Empties the whole drawing, every turtle's lines, as turtle::clear() does: the drawing
    // keeps no lines by turtle, where Python's Turtle.clear deletes only its own. Every turtle
    // stays where it is; what was drawn before cannot be undone.
    void clear();
    // clear(), and this turtle as a new one starts: at home facing 0, the pen down, black and
    // one pixel wide, filling in black, at speed 0. The other turtles stay where they are.
    void reset();
    void undo();

private:
    class Private;
    std::unique_ptr<Private> d;
};

} // namespace turtle
