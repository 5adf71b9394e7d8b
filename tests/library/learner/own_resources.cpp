// A learner's program with Qt resources and layouts of its own, named as Qt's tools name a
// first project's: icons.qrc (whose initializer is qInitResources_icons) and a form of class
// Form (Ui_Form), beside one of class Tturtlegraphik (Ui_Tturtlegraphik), the name of the
// library's own turtle window. Both sides must keep what is theirs: the learner's icon and
// layouts, and the library's turtle window with its buttons and its icon in every size.
//   own_resources ICONS_DIR     (offscreen; ICONS_DIR holds the turtle's turtle-N.png)
// Exit status 0 when all of it holds; otherwise one line on stderr for each thing lost.
#include <turtle/program.h>
#include <turtle/uturtle.h>

#include "ui_form.h"
#include "ui_turtlegraphik.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <string>

namespace {

int failures = 0;

void check(bool holds, const std::string &what)
{
    if (!holds) {
        std::fprintf(stderr, "own_resources: %s\n", what.c_str());
        ++failures;
    }
}

// The turtle window turtle_init opened: the top-level window of the library's name that is
// not the learner's own.
QWidget *libraryTurtleWindow(const QWidget *own)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != own && window->objectName() == QLatin1String("turtlegraphik"))
            return window;
    }
    return nullptr;
}

// Pixel for pixel, as a window's pixmap holds it: premultiplied by its alpha.
bool sameImage(const QImage &a, const QImage &b)
{
    return !a.isNull() && a.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                              b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: own_resources ICONS_DIR\n", stderr);
        return 2;
    }
    const QString icons = QString::fromLocal8Bit(argv[1]);
    int one = 1;
    turtle::Program program(one, argv);
    // As a learner who read Qt's documentation on resources would.
    Q_INIT_RESOURCE(icons);

    // The learner's icon, at the path the learner gave it.
    const QImage pen(QStringLiteral(":/icons/pen.png"));
    check(pen.size() == QSize(16, 16) && pen.pixelColor(8, 8) == QColor(255, 128, 0),
          "the learner's :/icons/pen.png is lost");

    // The learner's layouts, built by the learner's own uic classes.
    QWidget form;
    Ui::Form formLayout;
    formLayout.setupUi(&form);
    check(formLayout.greeting && formLayout.greeting->text() == QLatin1String("Hello, turtle"),
          "the learner's Ui::Form built another layout");
    QWidget own;
    Ui::Tturtlegraphik ownLayout;
    ownLayout.setupUi(&own);
    check(ownLayout.note && ownLayout.note->text() == QLatin1String("my own layout") &&
              ownLayout.steps && ownLayout.steps->text() == QLatin1String("100"),
          "the learner's Ui::Tturtlegraphik built another layout");

    // The library's turtle window, built from the library's own layout.
    turtle_init();
    forwd(100);
    QWidget *turtle = libraryTurtleWindow(&own);
    check(turtle != nullptr, "turtle_init opened no turtle window");
    if (!turtle)
        return 1;
    const auto *zeichne = turtle->findChild<QPushButton *>(QStringLiteral("Zeichne"));
    const auto *ende = turtle->findChild<QPushButton *>(QStringLiteral("turtleende"));
    check(zeichne && zeichne->text() == QLatin1String("Zeichne") && ende &&
              ende->text() == QLatin1String("turtleende"),
          "the library's turtle window lacks its buttons Zeichne and turtleende");
    check(!turtle->findChild<QWidget *>(QStringLiteral("note")),
          "the library's turtle window has the learner's label");

    // Once run() shows the window, it has the library's icon in all six sizes, as read from
    // the turtle's own pictures; then the window is closed and run() ends.
    bool iconSeen = false;
    QTimer::singleShot(200, turtle, [&] {
        const QIcon icon = turtle->windowIcon();
        for (int side : {16, 32, 48, 64, 128, 256}) {
            const QImage expected(icons + QStringLiteral("/turtle-%1.png").arg(side));
            check(!expected.isNull(), "cannot read the turtle's icon of size " +
                                          std::to_string(side) + " in " + argv[1]);
            check(icon.availableSizes().contains(QSize(side, side)) &&
                      sameImage(icon.pixmap(side).toImage(), expected),
                  "the turtle window's icon lacks the turtle of size " + std::to_string(side));
        }
        iconSeen = true;
        turtle->close();
    });
    const int status = program.run();
    check(status == 0, "run() ended with " + std::to_string(status));
    check(iconSeen, "run() ended before the icon was looked at");
    // The learner's icon is still there after the library's were used.
    check(QImage(QStringLiteral(":/icons/pen.png")).size() == QSize(16, 16),
          "the learner's :/icons/pen.png is gone after run()");
    return failures == 0 ? 0 : 1;
}
