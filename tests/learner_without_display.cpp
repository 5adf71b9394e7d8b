// A learner's program as a teacher's harness runs it, with no display at all: what it asks
// is answered on standard input, and its turtle never waits. The tests (tst_input, tst_speed)
// start it with DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM unset, one call per run:
//   learner_without_display text|number|number-then-text|text-without-program|speed
// Each answer goes to standard output as "text: ANSWER", "number: ANSWER" or "...: none".
#include <turtle/program.h>
#include <turtle/uturtle.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace {

void print(const char *what, const std::optional<std::string> &answer)
{
    std::printf("%s: %s\n", what, answer ? answer->c_str() : "none");
}

void print(const char *what, std::optional<double> answer)
{
    if (answer)
        std::printf("%s: %.17g\n", what, *answer);
    else
        std::printf("%s: none\n", what);
}

} // namespace

int main(int argc, char **argv)
{
    const std::string_view call = argc > 1 ? argv[1] : "";
    if (call == "text-without-program") {
        print("text", turtle::textinput("Name", "What is your turtle called?"));
        return 0;
    }
    turtle::Program program(argc, argv);
    if (call == "text") {
        print("text", turtle::textinput("Name", "What is your turtle called?"));
    } else if (call == "number") {
        print("number", turtle::numinput("Steps", "How far?"));
    } else if (call == "number-then-text") {
        print("number", turtle::numinput("Steps", "How far?"));
        print("text", turtle::textinput("Name", "What is your turtle called?"));
    } else if (call == "speed") {
        // At the slowest speed these would take seconds on a screen.
        turtle::speed(1);
        turtle_init();
        const auto start = std::chrono::steady_clock::now();
        for (int side = 0; side < 4; ++side) {
            turtle::forward(300);
            turtle::left(90);
        }
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
        std::printf("speed %d took %lld ms\n", turtle::speed(),
                    static_cast<long long>(took.count()));
    } else {
        std::fputs("usage: learner_without_display "
                   "text|number|number-then-text|text-without-program|speed\n",
                   stderr);
        return 2;
    }
    return 0;
}
