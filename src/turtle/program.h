#pragma once

#include <chrono>
#include <memory>
#include <optional>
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
    //
    // For grading a program unchanged, the environment may ask for its picture:
    // TURTLE_PICTURE=file.png saves the current window's picture there as save() does, when
    // run() is called (or at the end of the Program when it never is); run() then returns 0
    // at once without a display. TURTLE_PICTURE_SIZE=WxH saves it as save(path, W, H) does.
    // TURTLE_MOVE_DELAY=milliseconds replaces the delay setMoveDelay() sets, and no turn or move
    // is shown in steps at turtle::speed()'s pace. A bad value, or a picture that cannot be
    // saved, ends the program with 1 after one line on stderr each.
    int run();

    // Writes the current turtle window's drawing to a .png file: from the window's top left,
    // 463 x 300 or larger where lines were drawn further right or lower. The drawing outlives
    // its window: after the window was closed it is saved all the same, until the next
    // turtle_init or the end of the Program. On failure prints one line naming the path and
    // the reason and returns false. Lines left of or above the window's top left are not in
    // it, which one line on stderr says once; saveWhole() keeps them.
    bool save(const std::string &path);
    // The same in a picture of exactly `width` x `height` pixels, from 1 to 8192 each way.
    bool save(const std::string &path, int width, int height);

    // Where the window's top left lies in a picture that saveWhole() wrote: in its pixels,
    // from the picture's top left.
    struct Origin
    {
        int x = 0;
        int y = 0;
    };
    // Writes every pixel drawn in the current turtle window to a .png file, also those left
    // of and above the window's top left (up to 8192 pixels each way), in the smallest
    // picture that holds them and the 463 x 300 from the window's top left. Returns where
    // the window's top left lies in it, which the file keeps too, as its text "turtle-origin"
    // with the value "X,Y". On failure prints one line naming the path and the reason and
    // returns no origin.
    //
    //     if (auto origin = program.saveWhole("whole.png"))
    //         std::printf("the window starts at %d, %d\n", origin->x, origin->y);
    std::optional<Origin> saveWhole(const std::string &path);

    // After each move, of any turtle, drawing or not, the window is repainted and the program
    // waits this long, handling events. 0, the default, draws at full speed. Moves on a closed window never wait.
    // turtle::speed() shows the turns and moves themselves in steps, beside this wait.
    void setMoveDelay(std::chrono::milliseconds delay);

    // Whether the turtles, small arrow heads at their pens facing their headings, are shown
    // over the drawing: the module's and every turtle::Turtle's, each in the window it draws
    // in; they are by default. Never part of the drawing or of a saved picture.
    void setTurtleVisible(bool visible);

private:
    class Private;
    std::unique_ptr<Private> d;
};

} // namespace turtle
