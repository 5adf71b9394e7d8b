#pragma once

#include "application.h"
#include "startup.h"
#include "turtlegraphik.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QSet>
#include <QTest>

#include <memory>

// The tests name the program's own classes as the program does, inside its namespace.
using namespace turtle;

// Like QTEST_MAIN, but with the program's own application object, which owns the windows,
// started as the program starts it.
#define TURTLE_TEST_MAIN(TestClass)                                                                \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        const auto application = turtle::startApplication(argc, argv);                             \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

// An application object of the test's own, for tests that watch the application end, started
// as the program starts it.
inline std::unique_ptr<Application> startApplication()
{
    static int argc = 1;
    static char name[] = "test";
    static char *argv[] = {name, nullptr};
    return turtle::startApplication(argc, argv);
}

inline QList<Tturtlegraphik *> turtleWindows()
{
    QList<Tturtlegraphik *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<Tturtlegraphik *>(widget))
            windows << window;
    return windows;
}

// Points of `image` whose pixel is `color`, fully opaque.
inline QSet<QPoint> pixelsOf(const QImage &image, QColor color)
{
    QSet<QPoint> points;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (argb.pixel(x, y) == color.rgba())
                points.insert(QPoint(x, y));
    return points;
}

inline QSet<QPoint> horizontalRun(int y, int fromX, int toX)
{
    QSet<QPoint> points;
    for (int x = fromX; x <= toX; ++x)
        points.insert(QPoint(x, y));
    return points;
}

inline QSet<QPoint> verticalRun(int x, int fromY, int toY)
{
    QSet<QPoint> points;
    for (int y = fromY; y <= toY; ++y)
        points.insert(QPoint(x, y));
    return points;
}

// The pixels of the square "Zeichne" draws from home: the bottom edge and the two side
// edges down from the top of the client area; the top edge lies above it.
inline QSet<QPoint> visibleSquareFromHome()
{
    return horizontalRun(150, 232, 432) | verticalRun(232, 0, 150) | verticalRun(432, 0, 150);
}
