#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// More turtles than the module's one: turtle::Turtle.
#include <turtle/turtle.h>
// Programs that react: turtle::onkey, turtle::onclick, turtle::ontimer.
#include <turtle/events.h>
// Questions to the person at the program: turtle::textinput, turtle::numinput.
#include <turtle/input.h>

// The turtle module: one turtle that draws in the current turtle window, which
// `turtle_init` opens. Client pixels: x to the right, y downward, from the top left of the
// window's client area; headings in degrees, counterclockwise on screen, 0 to the right.

// The current turtle window. Not owning: the application owns every turtle window; null
// before the first turtle_init.
class Tturtlegraphik;
extern Tturtlegraphik *turtlegraphik;
// Half the layout's client size: the home point, (232, 150).
extern std::int32_t max_x, max_y;
extern std::int32_t homex, homey;
// The exact target of the last move, before it was rounded to a pixel.
extern double neux, neuy;
// The heading in degrees; may be assigned to face any way.
extern double richtung;
// Pen down: forwd draws only while true; may be assigned to lift or lower the pen.
extern bool penaktiv;

// Opens a fresh turtle window, makes it current, puts the turtle at home facing right with
// the pen down, black and one pixel wide, and shows the window.
void turtle_init();
// Turns left (counterclockwise on screen) by `winkel` degrees.
void lft(double winkel);
// Moves `schritt` pixels along the heading, drawing while the pen is down.
void forwd(double schritt);

// The pen of the current turtle window. Before turtle_init each call does nothing but say so.
namespace turtle {

// A pen position in client pixels.
struct Point
{
    int x = 0;
    int y = 0;
    friend bool operator==(Point, Point) = default;
};

// The pen's colour for the lines from now on: red, green and blue from 0 to 255.
void pencolor(int r, int g, int b);
// The same by name, as in Python's turtle: "red", "dark green", "#ff8000"; see the README.
void pencolor(std::string_view name);
// pencolor(0) would read a name from a null pointer: a compile error instead.
void pencolor(std::nullptr_t) = delete;
// The pen's width in pixels for the lines from now on; below 1 draws 1 pixel wide.
void pensize(int width);
// The pen jumps to (x, y), drawing nothing.
void moveto(int x, int y);
// A line from the pen to (x, y) in the pen's colour and width; the pen ends there.
void lineto(int x, int y);
// Where the pen is, and where the next forwd starts.
Point position();

// Python's turtle's motion: the same moves and turns as forwd and lft, to the same pixels.
// Points are client pixels, y downward; headings as richtung's, counterclockwise on screen.

// forwd(distance).
void forward(double distance);
// forwd(-distance).
void back(double distance);
// lft(angle).
void left(double angle);
// lft(-angle): clockwise on screen.
void right(double angle);
// Faces `angle` degrees: richtung = angle.
void setheading(double angle);
// To (homex, homey) as setposition goes there, then facing heading 0.
void home();
// To the pixel nearest (x, y), ties to even, drawing while the pen is down; neux, neuy = x, y.
void setposition(double x, double y);
// Lifts the pen: penaktiv = false.
void penup();
// Lowers the pen: penaktiv = true.
void pendown();
// Whether the pen is down: penaktiv.
bool isdown();
// The pen's x in client pixels.
double xcor();
// The pen's y in client pixels, growing downward.
double ycor();
// richtung in [0, 360), which leaves richtung itself as it is.
double heading();
// The heading in [0, 360) that faces (x, y) from the pen: straight above the pen is 90.
double towards(double x, double y);
// How far (x, y) is from the pen.
double distance(double x, double y);
// Python's circle: centre `radius` left (negative: right), `extent` degrees, `steps` 0: by size.
void circle(double radius, double extent = 360, int steps = 0);

// Python's turtle's filling, dot and screen, on the same turtle and window.

// The colour end_fill fills with, by name as pencolor's; black until set.
void fillcolor(std::string_view name);
// The same from red, green and blue from 0 to 255.
void fillcolor(int r, int g, int b);
// fillcolor(0) would read a name from a null pointer: a compile error instead.
void fillcolor(std::nullptr_t) = delete;
// Starts the shape to fill at the pen; while filling already, starts it again there.
void begin_fill();
// Fills the polygon of the pen's positions since begin_fill, beneath what was drawn since.
void end_fill();
// A filled disc `diameter` pixels across at the pen, in its colour; 0: max(pensize+4, 2*pensize).
void dot(int diameter = 0);
// The colour the drawing lies on, by name as pencolor's; white until set.
void bgcolor(std::string_view name);
// The same from red, green and blue from 0 to 255.
void bgcolor(int r, int g, int b);
// bgcolor(0) would read a name from a null pointer: a compile error instead.
void bgcolor(std::nullptr_t) = delete;
// Empties the drawing and ends a fill; the turtle, its pen and the background stay. What was
// drawn before cannot be undone.
void clear();
// clear, and the turtle as turtle_init puts it: at home facing right, the pen down, black and
// one pixel wide, filling in black.
void reset();
// Takes back the turtle's last action: a move or turn (a whole circle is one), a pen or fill
// change, a dot, stamp, text or fill. Up to its last 1,000 actions, as Python's undo buffer.
void undo();
// Presses the turtle's shape into the drawing at the pen, outlined in the pen's colour and
// filled in the fill colour; a number for the stamp, counting from 1.
int stamp();
// `text` (UTF-8) in the pen's colour, its line's box just above the pen, left of it, centred
// on it or right of it by `align` ("left", "center", "right"); `size` in points as Python's
// font size, in Wine's Tahoma. With `move` the turtle goes on to the text's end along the
// line, drawing while the pen is down, as Python's write(..., move=True).
void write(std::string_view text, bool move = false, std::string_view align = "left", int size = 8);
// write(0) would read a text from a null pointer: a compile error instead.
void write(std::nullptr_t, bool = false, std::string_view = "left", int = 8) = delete;

} // namespace turtle

// Python's turtle's speed, for the module's turtle of the turtle::Program.
namespace turtle {

// How fast the turtle is seen to turn and move, as Python's: 1 slowest, 3 slow, 6 normal, 10
// fast; 0 shows each move at once. Values are rounded; above 10 (10.5 and more) and below 1
// (0.5 and less) mean 0. The turtle's turns and moves (forwd, lft and Python's calls; moveto
// and lineto jump) are then shown step by step, the line growing behind the turtle, and the
// drawing is the same as at 0. Kept by the turtle::Program for every window; 0 until set, when
// setMoveDelay alone paces the turtle. Never waits without a display, nor when
// TURTLE_MOVE_DELAY is set.
void speed(double speed);
// The speed set last: 0 to 10.
int speed();

} // namespace turtle
