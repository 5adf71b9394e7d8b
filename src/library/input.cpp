#include <turtle/input.h>

#include "inputdialog.h"
#include "slips.h"
#include "turtlegraphik.h"
#include "windowsystem.h"

#include <QApplication>

#include <cstdio>
#include <iostream>
#include <string>

#include <unistd.h>

namespace turtle {

namespace {

// Whether `call` reads its answer from standard input: without any display there is nothing
// to show a dialog on, on Qt's offscreen platform nobody would see it (the program would wait
// for ever), and without a turtle::Program there is nothing to show it with.
bool fromStandardInput(const char *call)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        tellOnce(Slip::NoProgram, std::string(call) +
                                      ": there is no turtle::Program to show a dialog with; the "
                                      "answer is read from standard input");
        return true;
    }
    // A Program without any display draws on the offscreen platform, so this covers it too.
    return !WindowSystem::showsOnDisplay();
}

// One line from standard input, without its line end; none at the end of the input.
//
// The question goes to standard error, not standard output: a teacher's harness that pipes the
// answers in (`printf '5\n' | ./learner`) may compare what the program itself prints on
// standard output with a model answer's, and the prompts would spoil that; on a terminal the
// person sees the question all the same, even with standard output sent to a file.
std::optional<std::string> readLine(std::string_view title, std::string_view prompt)
{
    std::string question(title);
    if (!question.empty() && !prompt.empty())
        question += ": ";
    question += prompt;
    if (!question.empty() && question.back() != ' ')
        question += ' ';
    // What the program printed before comes before its question.
    std::cout.flush();
    std::fflush(stdout);
    std::fputs(question.c_str(), stderr);
    std::fflush(stderr);
    std::string line;
    const bool read = static_cast<bool>(std::getline(std::cin, line));
    // Typed at a terminal, the answer ends the line; piped in, it is not echoed, so the
    // question's line is ended here.
    if (!isatty(STDIN_FILENO)) {
        std::fputc('\n', stderr);
        std::fflush(stderr);
    }
    if (!read)
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

std::optional<QString> askInDialog(InputDialog::Answer answer, std::string_view title,
                                   std::string_view prompt, std::optional<double> *number)
{
    // Over the turtle window while it is shown, as Python's dialogs lie over its canvas.
    QWidget *parent = turtlegraphik && turtlegraphik->isVisible() ? turtlegraphik : nullptr;
    InputDialog dialog(answer, QString::fromUtf8(title.data(), qsizetype(title.size())),
                       QString::fromUtf8(prompt.data(), qsizetype(prompt.size())), parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    if (number)
        *number = dialog.number();
    return dialog.text();
}

} // namespace

std::optional<std::string> textinput(std::string_view title, std::string_view prompt)
{
    if (fromStandardInput("turtle::textinput"))
        return readLine(title, prompt);
    const std::optional<QString> text =
        askInDialog(InputDialog::Answer::Text, title, prompt, nullptr);
    if (!text)
        return std::nullopt;
    return text->toStdString();
}

std::optional<double> numinput(std::string_view title, std::string_view prompt)
{
    if (fromStandardInput("turtle::numinput")) {
        const std::optional<std::string> line = readLine(title, prompt);
        if (!line)
            return std::nullopt;
        const std::optional<double> number = readNumber(*line);
        if (!number)
            tellOnce(Slip::NotANumberAnswer, "turtle::numinput: the answer \"" + *line +
                                                 "\" is not a number; numinput gives none "
                                                 "(std::nullopt)");
        return number;
    }
    std::optional<double> number;
    askInDialog(InputDialog::Answer::Number, title, prompt, &number);
    return number;
}

} // namespace turtle
