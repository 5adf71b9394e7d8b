// The floor for a learner's program: a bare Qt application that shows a window and saves a
// white picture of its size as PNG, without any turtle.
//   bare_offscreen FILE.png
#include <QApplication>
#include <QImage>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.showMaximized();
    QApplication::processEvents();
    QImage picture(window.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    return argc > 1 && picture.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
