#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace turtle {

// The application object of a turtle program of one's own: it owns every turtle window that
// turtle_init opens, as the turtle program's own application does. One at a time. Without
// any display (no DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM) it draws offscreen: the
// moves and save() work, only run() cannot show the window.
//
//     turtle::Program program(argc, argv);
//     turtle_init();
//     forwd(100);
//     return program.run();
class Program
{
public:
    Program(int &argc, char **argv);
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // Shows the turtle windows and handles events until none is shown any more (its close
    // box and "turtleende" hide it), then returns 0; 0 at once when all have been closed.
    // Returns 1 with one line on stderr when turtle_init was never called, or when there is
    // no display to show a window on.
    int run();

    // Writes the current turtle window's drawing to a .png file: from the window's top left,
    // 463 x 300 or larger where lines were drawn further right or lower. On failure prints one
    // line naming the path and the reason and returns false.
    bool save(const std::string &path);
    // The same in a picture of exactly `width` x `height` pixels, from 1 to 8192 each way.
    bool save(const std::string &path, int width, int height);

    // After each move the window is repainted and the program waits this long, handling
    // events. 0, the default, draws at full speed. Moves on a closed window never wait.
    void setMoveDelay(std::chrono::milliseconds delay);

    // Whether the turtle, a small arrow head at the pen facing the heading, is shown over the
    // drawing; it is by default. Never part of the drawing or of a saved picture.
    void setTurtleVisible(bool visible);

private:
    class Private;
    std::unique_ptr<Private> d;
};

} // namespace turtle
