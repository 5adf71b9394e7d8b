// A learner's big drawing: 100,000 moves of a dense star. With a file name it saves the
// picture and ends; without, it ends once the window has shown the last line.
//   dense_star [FILE.png] [MOVES]
#include "turtlegraphik.h"
#include <turtle/program.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTimer>

#include <cstdlib>
#include <string>

namespace {

// Closes the turtle window after the first paint of its canvas, which shows every line.
class CloseAfterPaint : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, turtlegraphik, &QWidget::close);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char **argv)
{
    const std::string file = argc > 1 ? argv[1] : "";
    const int moves = argc > 2 ? std::atoi(argv[2]) : 100000;
    int qtArgc = 1;
    turtle::Program program(qtArgc, argv);
    turtle_init();
    // Until the window has its maximized size, so that no line is cut at the layout's size
    // before the window system has answered (a turtle window that takes its size at once
    // when shown makes this wait end at its first look).
    const QSize layout = turtlegraphik->size();
    for (QDeadlineTimer deadline(2000); turtlegraphik->size() == layout && !deadline.hasExpired();)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    for (int move = 0; move < moves; ++move) {
        forwd(150);
        lft(144.0007);
    }
    if (!file.empty())
        return !program.save(file);
    CloseAfterPaint closer;
    turtlegraphik->canvas().installEventFilter(&closer);
    return program.run();
}
