// What a learner's long drawing inside the window costs while saveWhole() stays possible:
// resident memory and the heap in use before and after MOVES moves of small stars spread
// over a 1,000 x 1,000 area, all right of and below the origin. With a file name it saves
// the whole picture at the end too.
//   QT_QPA_PLATFORM=offscreen whole_memory [MOVES] [FILE.png]
#include <turtle/program.h>
#include <turtle/uturtle.h>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

long heapKiB()
{
    return long(mallinfo2().uordblks / 1024);
}

// Stars of 100 moves, each begun afresh (rounding lets the pen drift), their starts on a
// grid from 150 to 850 each way: corners stay within 106 pixels of a start.
void drawStars(long moves)
{
    for (long move = 0, star = 0; move < moves; ++star) {
        turtle::penup();
        turtle::moveto(150 + int(star % 8) * 100, 150 + int(star / 8 % 8) * 100);
        turtle::pendown();
        for (int side = 0; side < 100 && move < moves; ++side, ++move) {
            forwd(100);
            lft(144.0007);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    const long moves = argc > 1 ? std::atol(argv[1]) : 10'000'000;
    const std::string file = argc > 2 ? argv[2] : "";
    int qtArgc = 1;
    turtle::Program program(qtArgc, argv);
    turtle_init();
    // Counted from the bare window: the image the lines make is part of their cost.
    const long rssBefore = residentKiB();
    const long heapBefore = heapKiB();
    drawStars(moves);
    const long rssAfter = residentKiB();
    const long heapAfter = heapKiB();
    std::printf("moves %ld\nVmRSS KiB before %ld after %ld grew %ld\n"
                "heap KiB before %ld after %ld grew %ld\n",
                moves, rssBefore, rssAfter, rssAfter - rssBefore, heapBefore, heapAfter,
                heapAfter - heapBefore);
    if (!file.empty() && !program.saveWhole(file))
        return 1;
    return 0;
}
