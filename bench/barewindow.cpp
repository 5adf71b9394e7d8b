// The floor for start-up: a bare Qt 6 window with one button, nothing else.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(402, 305);
    QPushButton button(QStringLiteral("starten"), &window);
    button.setGeometry(103, 58, 141, 40);
    window.show();
    return application.exec();
}
