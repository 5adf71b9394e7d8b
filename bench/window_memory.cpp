// Resident memory per turtle window: presses "starten" N times, each followed by "Zeichne"
// (unless told not to draw) and by "turtleende" when asked to, and prints the growth.
//   window_memory PRESSES hide|keep [nodraw]
#include "application.h"
#include "unit1.h"
#include "uturtle.h"

#include <QTimer>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

void settle()
{
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    const int presses = argc > 1 ? std::atoi(argv[1]) : 200;
    const bool hide = argc > 2 && std::string(argv[2]) == "hide";
    const bool draw = !(argc > 3 && std::string(argv[3]) == "nodraw");
    int qtArgc = 1;
    Application application(qtArgc, argv);
    Form1 = application.createForm<TForm1>();
    Form1->show();
    settle();

    auto press = [&] {
        Form1->Button1->click();
        settle();
        if (draw) {
            turtlegraphik->Zeichne->click();
            settle();
        }
        if (hide) {
            turtlegraphik->turtleende->click();
            settle();
        }
    };
    // The first window pays for what every later one shares (fonts, style caches).
    press();
    const long afterFirst = residentKiB();
    for (int count = 1; count < presses; ++count)
        press();
    const long afterAll = residentKiB();
    std::printf("platform %s, %s, %s: after 1 window %ld KiB, after %d windows %ld KiB, "
                "%.1f KiB per further window\n",
                qPrintable(QGuiApplication::platformName()), hide ? "each hidden" : "all shown",
                draw ? "square drawn" : "nothing drawn", afterFirst, presses, afterAll,
                double(afterAll - afterFirst) / double(presses - 1));
    return 0;
}
