#pragma once

#include <optional>
#include <string>
#include <string_view>

// Asking the person at the program, as Python's turtle's screen does. Each waits for the
// answer; the turtle windows stay as they are meanwhile.
namespace turtle {

// Asks for a line of text in a small dialog titled `title`, below `prompt`: the text typed,
// or none when the dialog is cancelled or closed. Without any display (neither DISPLAY nor
// WAYLAND_DISPLAY) it reads one line from standard input instead, after writing the title and
// the prompt to standard error; none at the end of the input.
//
//     if (auto name = turtle::textinput("Name", "What is your turtle called?"))
//         std::cout << "Hello, " << *name << "\n";
std::optional<std::string> textinput(std::string_view title, std::string_view prompt);
// The same for a number, as "12", "-3.5" or "1e3": the dialog asks again until one is typed.
// From standard input, a line that is no number is none, and the learner is told once.
std::optional<double> numinput(std::string_view title, std::string_view prompt);

} // namespace turtle
