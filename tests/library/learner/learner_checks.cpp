// What a learner's own program meets, one check per run: learner_checks CHECK [FILE].
// Exit status 0 when the check holds; otherwise a line on stderr says what went wrong.
// The checks that end in the library's own refusal (exit 1, one line) are judged by the
// test that runs them.
#include <turtle/program.h>
#include <turtle/uturtle.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <thread>

using namespace std::chrono_literals;

namespace {

int argCount;
char **args;
std::string file; // the check's file, if it has one

// Each check gives an empty string when it holds, or what went wrong.
using Check = std::function<std::string()>;

void star()
{
    for (int i = 0; i < 5; ++i) {
        forwd(200);
        lft(144);
    }
}

// Draws the star in a program of its own and saves it; `captionFont` is the face the
// buttons' captions are drawn in.
std::string drawnStar(const std::string &path, QString &captionFont)
{
    turtle::Program program(argCount, args);
    turtle_init();
    star();
    const QColor panel = turtlegraphik->Panel1->palette().color(QPalette::Window);
    if (panel == QColor(Qt::white))
        return "the panel takes the white of its window";
    const QFontInfo face(turtlegraphik->turtleende->font());
    captionFont = face.family() + QLatin1Char(' ') + QString::number(face.pixelSize());
    return program.save(path) ? std::string() : "save failed";
}

std::string aSecondProgramWorksLikeTheFirst()
{
    const std::string first = file + ".first.png", second = file + ".second.png";
    QString font;
    for (int run = 0; run < 2; ++run) {
        const std::string failure = drawnStar(run == 0 ? first : second, font);
        if (!failure.empty())
            return (run == 0 ? "first program: " : "second program: ") + failure;
    }
    const QImage a(QString::fromStdString(first)), b(QString::fromStdString(second));
    if (a.isNull() || a != b)
        return "the two programs saved different pictures";
    return {};
}

bool isBlack(const QImage &picture, int x, int y)
{
    return picture.valid(x, y) && picture.pixel(x, y) == qRgb(0, 0, 0);
}

std::string aSecondProgramHasTheSameFont()
{
    QString fonts[2];
    for (int run = 0; run < 2; ++run) {
        const std::string failure = drawnStar(file, fonts[run]);
        if (!failure.empty())
            return failure;
    }
    if (fonts[0] != fonts[1])
        return "captions in " + fonts[0].toStdString() + ", then in " + fonts[1].toStdString();
    return {};
}

std::string savedPictureIsTheCanvas()
{
    turtle::Program program(argCount, args);
    turtle_init();
    forwd(100);
    if (!program.save(file))
        return "save failed";
    const QImage picture(QString::fromStdString(file));
    if (picture.size() != turtlegraphik->size())
        return "the picture is not the window's client size";
    // LineTo leaves the end pixel to the next line.
    for (int x = 232; x < 332; ++x)
        if (!isBlack(picture, x, 150))
            return "the line is not black at x = " + std::to_string(x);
    // White around the line and where the panel and its buttons are.
    for (const QPoint white : {QPoint(231, 150), QPoint(332, 150), QPoint(280, 149),
                               QPoint(280, 151), QPoint(10, 10), QPoint(100, 20)})
        if (picture.pixel(white) != qRgb(255, 255, 255))
            return "not white at (" + std::to_string(white.x()) + ", " + std::to_string(white.y()) +
                   ")";
    return {};
}

std::string nothingClippedBeforeTheEventLoop()
{
    turtle::Program program(argCount, args);
    turtle_init();
    forwd(500); // to (732, 150), beyond the layout's 463 x 300
    lft(-90);
    forwd(400); // down to (732, 550)
    if (!program.save(file))
        return "save failed";
    const QImage picture(QString::fromStdString(file));
    if (!isBlack(picture, 600, 150) || !isBlack(picture, 732, 500))
        return "lines beyond 463 x 300 are missing from a " + std::to_string(picture.width()) +
               " x " + std::to_string(picture.height()) + " picture";
    return {};
}

std::string hugeAndNonFiniteSteps()
{
    turtle::Program program(argCount, args);
    turtle_init();
    for (double step : {1e300, -1e300, std::numeric_limits<double>::infinity(),
                        std::numeric_limits<double>::quiet_NaN(), 3e9})
        forwd(step);
    return program.save(file) ? std::string() : "save failed";
}

std::string forwdBeforeTurtleInit()
{
    turtle::Program program(argCount, args);
    forwd(100);
    lft(90);
    if (turtlegraphik != nullptr)
        return "forwd opened a window";
    return program.run() == 0 ? std::string() : "run() did not return 0";
}

std::string runReturnsAtOnceWithoutWindows()
{
    turtle::Program program(argCount, args);
    QElapsedTimer clock;
    clock.start();
    if (program.run() != 0)
        return "run() did not return 0";
    return clock.elapsed() < 1000 ? std::string() : "run() waited without a window";
}

// Two turtle windows: the older closed by its close box, then the current one hidden by
// `hide`. run() ends with the second.
std::string runEndsWithTheLastShownWindow(const std::function<void(Tturtlegraphik *)> &hide)
{
    turtle::Program program(argCount, args);
    turtle_init();
    Tturtlegraphik *first = turtlegraphik;
    turtle_init();
    Tturtlegraphik *second = turtlegraphik;
    QTimer::singleShot(100ms, [&] { first->close(); });
    QTimer::singleShot(400ms, [&] { hide(second); });
    QElapsedTimer clock;
    clock.start();
    if (program.run() != 0)
        return "run() did not return 0";
    if (clock.elapsed() < 400)
        return "run() ended while a turtle window was still shown";
    return clock.elapsed() < 5000 ? std::string() : "run() went on after the last window";
}

std::string moveDelay()
{
    // A wait that never ends would show only as the test's timeout: this one says which.
    static std::atomic<const char *> waitingFor = "the first five moves";
    std::thread([] {
        std::this_thread::sleep_for(10s);
        std::fprintf(stderr, "move-delay: after 10 s, still waiting for %s\n", waitingFor.load());
        std::_Exit(1);
    }).detach();
    turtle::Program program(argCount, args);
    program.setMoveDelay(40ms);
    turtle_init();
    bool handled = false;
    QTimer::singleShot(0, [&] { handled = true; });
    QElapsedTimer clock;
    clock.start();
    for (int move = 0; move < 5; ++move)
        forwd(10);
    if (clock.elapsed() < 200)
        return "five moves took only " + std::to_string(clock.elapsed()) + " ms";
    if (!handled)
        return "no events were handled while waiting";
    // Closed during a long wait: the wait ends, and so do the ones after it.
    program.setMoveDelay(10s);
    QTimer::singleShot(100ms, [] { turtlegraphik->close(); });
    waitingFor = "moves of 10 s each to end once the window was closed";
    clock.restart();
    for (int move = 0; move < 1000; ++move)
        forwd(10);
    if (clock.elapsed() > 3000)
        return "moves after the window was closed still waited: " +
               std::to_string(clock.elapsed()) + " ms";
    waitingFor = "run() to return with the window closed";
    return program.run() == 0 ? std::string() : "run() did not return 0";
}

const std::map<std::string, Check> checks = {
    {"second-program", aSecondProgramWorksLikeTheFirst},
    {"second-program-fonts", aSecondProgramHasTheSameFont},
    {"saved-picture", savedPictureIsTheCanvas},
    {"nothing-clipped", nothingClippedBeforeTheEventLoop},
    {"huge-steps", hugeAndNonFiniteSteps},
    {"forwd-before-init", forwdBeforeTurtleInit},
    {"run-without-window", runReturnsAtOnceWithoutWindows},
    {"run-until-closed",
     [] { return runEndsWithTheLastShownWindow([](Tturtlegraphik *w) { w->close(); }); }},
    {"run-until-turtleende",
     [] {
         return runEndsWithTheLastShownWindow([](Tturtlegraphik *w) { w->turtleende->click(); });
     }},
    {"move-delay", moveDelay},
    // The rest end in the library's refusal.
    {"init-without-program",
     [] {
         turtle_init();
         return std::string("turtle_init returned");
     }},
    {"init-with-qapplication",
     [] {
         QApplication application(argCount, args);
         turtle_init();
         return std::string("turtle_init returned");
     }},
    {"two-programs",
     [] {
         turtle::Program first(argCount, args);
         turtle::Program second(argCount, args);
         return std::string("a second program was made");
     }},
    {"save",
     [] {
         turtle::Program program(argCount, args);
         turtle_init();
         forwd(100);
         return program.save(file) ? std::string("save succeeded") : std::string();
     }},
    {"save-before-init",
     [] {
         turtle::Program program(argCount, args);
         return program.save(file) ? std::string("save succeeded") : std::string();
     }},
    {"save-after-close",
     [] {
         turtle::Program program(argCount, args);
         turtle_init();
         forwd(100);
         turtlegraphik->close();
         return program.save(file) ? std::string("save succeeded") : std::string();
     }},
};

} // namespace

int main(int argc, char **argv)
{
    const auto check = argc > 1 ? checks.find(argv[1]) : checks.end();
    if (check == checks.end()) {
        std::fputs("usage: learner_checks CHECK [FILE]\n", stderr);
        return 2;
    }
    // The Program takes the program's name alone.
    argCount = 1;
    args = argv;
    file = argc > 2 ? argv[2] : std::string();
    const std::string failure = check->second();
    if (failure.empty())
        return 0;
    std::fprintf(stderr, "%s: %s\n", argv[1], failure.c_str());
    return 1;
}
