// What a learner's own program meets, one check per run: learner_checks CHECK [FILE].
// Exit status 0 when the check holds; otherwise a line on stderr says what went wrong.
// The checks that end in the library's own refusal (exit 1, one line) are judged by the
// test that runs them. Only the public headers and what a learner does with them: the
// window's insides are checked in tree (tests/tst_program.cpp).
#include <turtle/program.h>
#include <turtle/uturtle.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <string>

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

// Draws the star in a program of its own and saves it.
std::string drawnStar(const std::string &path)
{
    turtle::Program program(argCount, args);
    turtle_init();
    star();
    return program.save(path) ? std::string() : "save failed";
}

std::string aSecondProgramWorksLikeTheFirst()
{
    const std::string first = file + ".first.png", second = file + ".second.png";
    for (int run = 0; run < 2; ++run) {
        const std::string failure = drawnStar(run == 0 ? first : second);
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

std::string savedPictureIsTheCanvas()
{
    turtle::Program program(argCount, args);
    turtle_init();
    forwd(100);
    if (!program.save(file))
        return "save failed";
    const QImage picture(QString::fromStdString(file));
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

// Each call before turtle_init, the one named by the check's file first: nothing is drawn,
// and one line names that first call.
std::string callsBeforeTurtleInit()
{
    turtle::Program program(argCount, args);
    const std::map<std::string, std::function<void()>> calls = {
        {"forwd", [] { forwd(100); }},
        {"lft", [] { lft(90); }},
        {"pencolor", [] { turtle::pencolor(255, 0, 0); }},
        {"pencolor-name", [] { turtle::pencolor("red"); }},
        {"pensize", [] { turtle::pensize(3); }},
        {"moveto", [] { turtle::moveto(10, 10); }},
        {"lineto", [] { turtle::lineto(100, 100); }},
        {"position", [] { turtle::position(); }},
        {"forward", [] { turtle::forward(100); }},
        {"back", [] { turtle::back(100); }},
        {"left", [] { turtle::left(90); }},
        {"right", [] { turtle::right(90); }},
        {"setheading", [] { turtle::setheading(90); }},
        {"home", [] { turtle::home(); }},
        {"setposition", [] { turtle::setposition(10, 10); }},
        {"penup", [] { turtle::penup(); }},
        {"pendown", [] { turtle::pendown(); }},
        {"isdown", [] { turtle::isdown(); }},
        {"xcor", [] { turtle::xcor(); }},
        {"ycor", [] { turtle::ycor(); }},
        {"heading", [] { turtle::heading(); }},
        {"towards", [] { turtle::towards(10, 10); }},
        {"distance", [] { turtle::distance(10, 10); }},
        {"circle", [] { turtle::circle(50); }},
        {"fillcolor", [] { turtle::fillcolor(255, 0, 0); }},
        {"fillcolor-name", [] { turtle::fillcolor("red"); }},
        {"begin_fill", [] { turtle::begin_fill(); }},
        {"end_fill", [] { turtle::end_fill(); }},
        {"dot", [] { turtle::dot(); }},
        {"bgcolor", [] { turtle::bgcolor(255, 0, 0); }},
        {"bgcolor-name", [] { turtle::bgcolor("red"); }},
        {"clear", [] { turtle::clear(); }},
        {"Turtle", [] { turtle::Turtle().forward(100); }},
    };
    const auto first = calls.find(file);
    if (first == calls.end())
        return "no such call: " + file;
    first->second();
    for (const auto &[name, call] : calls)
        call();
    if (turtlegraphik != nullptr)
        return "a call opened a window";
    if (turtle::position() != turtle::Point{0, 0})
        return "the pen has a position without a window";
    return {};
}

std::string runWithoutWindowRefuses()
{
    turtle::Program program(argCount, args);
    QElapsedTimer clock;
    clock.start();
    if (program.run() != 1)
        return "run() did not return 1";
    return clock.elapsed() < 1000 ? std::string() : "run() waited without a window";
}

std::string nonFinite()
{
    turtle::Program program(argCount, args);
    turtle_init();
    const double infinity = std::numeric_limits<double>::infinity();
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    // The check's file names the slip; each is made twice, with forwd(10) after each, and
    // told once. Only the finite steps move the turtle, from home to where the row says.
    const std::map<std::string, std::pair<std::function<void()>, turtle::Point>> slips = {
        {"angle", {[&] { lft(notANumber); }, {232, 150}}},
        {"step", {[&] { forwd(-infinity); }, {252, 150}}},
        {"heading", {[&] { richtung = infinity; }, {232, 150}}},
        {"right", {[&] { turtle::right(infinity); }, {232, 150}}},
        {"back", {[&] { turtle::back(infinity); }, {252, 150}}},
        {"setheading", {[&] { turtle::setheading(notANumber); }, {232, 150}}},
        {"setposition", {[&] { turtle::setposition(notANumber, 20); }, {252, 150}}},
        {"circle-radius", {[&] { turtle::circle(notANumber); }, {252, 150}}},
        {"circle-extent", {[&] { turtle::circle(50, infinity); }, {252, 150}}},
        {"circle-steps", {[&] { turtle::circle(50, 360, -1); }, {252, 150}}},
    };
    const auto slip = slips.find(file);
    if (slip == slips.end())
        return "no such slip: " + file;
    const auto &[make, expected] = slip->second;
    for (int twice = 0; twice < 2; ++twice) {
        make();
        forwd(10);
    }
    if (turtle::position() != expected)
        return "the turtle is not where it should be";
    return {};
}

// The pen calls draw what they say, and the turtle goes on from where they left the pen.
std::string penCalls()
{
    turtle::Program program(argCount, args);
    turtle_init();
    turtle::pencolor(255, 0, 0);
    turtle::pensize(3);
    turtle::moveto(50, 60);
    if (turtle::position() != turtle::Point{50, 60})
        return "moveto did not move the pen";
    turtle::lineto(150, 60);
    if (turtle::position() != turtle::Point{150, 60})
        return "lineto did not move the pen";
    lft(-90);
    forwd(40); // down from (150, 60), red and 3 wide
    if (turtle::position() != turtle::Point{150, 100})
        return "forwd did not start from where lineto left the pen";
    turtle::pencolor(0, 0, 300); // clamped to 255
    turtle::pensize(0);          // 1 pixel wide
    turtle::lineto(150, 140);
    if (!program.save(file))
        return "save failed";
    const QImage picture(QString::fromStdString(file));
    const auto colour = [&](int x, int y) { return picture.pixel(x, y) & 0xffffff; };
    struct Expected
    {
        int x, y;
        QRgb rgb;
        const char *what;
    } expected[] = {
        {100, 59, 0xff0000, "the top of the 3-pixel red line"},
        {100, 60, 0xff0000, "the middle of the red line"},
        {100, 61, 0xff0000, "the bottom of the red line"},
        {100, 63, 0xffffff, "below the red line"},
        {150, 80, 0xff0000, "forwd's red line down"},
        {151, 80, 0xff0000, "forwd's 3-pixel width"},
        {153, 80, 0xffffff, "beside forwd's line"},
        {150, 120, 0x0000ff, "the blue line"},
        {151, 120, 0xffffff, "beside the 1-pixel blue line"},
        {232, 150, 0xffffff, "home, which moveto left without drawing"},
        {140, 105, 0xffffff, "between home and (50, 60)"},
    };
    for (const Expected &point : expected)
        if (colour(point.x, point.y) != point.rgb)
            return std::string(point.what) + " is not as drawn";
    return {};
}

// A colour name the pen does not know, the check's file, and two more after it: one line.
std::string unknownColourName()
{
    turtle::Program program(argCount, args);
    turtle_init();
    turtle::pencolor(file);
    turtle::pencolor("redd");
    turtle::pencolor("#12345");
    return {};
}

// The slip the check's file names, made twice and told once: the turtle draws nothing for it
// and goes on, and the colour slips keep the colour there was.
std::string fillSlip()
{
    turtle::Program program(argCount, args);
    turtle_init();
    const std::map<std::string, std::function<void()>> slips = {
        {"fillcolor", [] { turtle::fillcolor("redd"); }},
        {"bgcolor", [] { turtle::bgcolor("yelow"); }},
        {"end_fill", [] { turtle::end_fill(); }},
        {"dot", [] { turtle::dot(-3); }},
    };
    const auto slip = slips.find(file);
    if (slip == slips.end())
        return "no such slip: " + file;
    turtle::fillcolor("blue");
    turtle::bgcolor("white");
    for (int twice = 0; twice < 2; ++twice)
        slip->second();
    turtle::penup();
    turtle::begin_fill();
    for (int side = 0; side < 3; ++side) {
        forwd(50);
        lft(120);
    }
    turtle::end_fill();
    return turtle::position() == turtle::Point{232, 150} ? std::string()
                                                         : "the turtle is not back home";
}

// Without any display: the moves and save() work, run() says there is nothing to show on.
std::string withoutDisplay()
{
    turtle::Program program(argCount, args);
    turtle_init();
    star();
    if (!program.save(file))
        return "save failed";
    return program.run() == 1 ? std::string() : "run() did not return 1";
}

const std::map<std::string, Check> checks = {
    {"second-program", aSecondProgramWorksLikeTheFirst},
    {"saved-picture", savedPictureIsTheCanvas},
    {"nothing-clipped", nothingClippedBeforeTheEventLoop},
    {"huge-steps", hugeAndNonFiniteSteps},
    {"before-init", callsBeforeTurtleInit},
    {"run-without-window", runWithoutWindowRefuses},
    {"not-finite", nonFinite},
    {"pen-calls", penCalls},
    {"colour-name", unknownColourName},
    {"fill-slip", fillSlip},
    {"without-display", withoutDisplay},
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
