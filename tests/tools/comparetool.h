#pragma once

// Running the real turtle-compare on pictures made by the test: no display, no application
// object, as a teacher's shell runs it.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace comparetool {

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

inline QStringList linesOf(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Without DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM: reading and writing PNG needs none.
inline Run runTool(const QString &folder, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.setWorkingDirectory(folder);
    tool.start(QStringLiteral(TURTLE_COMPARE), arguments);
    const bool finished = tool.waitForFinished(60'000);
    EXPECT_TRUE(finished) << "turtle-compare did not finish within a minute";
    if (!finished) {
        tool.kill();
        tool.waitForFinished();
        return {};
    }
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit) << "turtle-compare crashed";
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()),
            QString::fromUtf8(tool.readAllStandardError())};
}

// A white picture with a horizontal line.
struct Line
{
    int x = 0;
    int y = 0;
    int length = 0;
    int thickness = 1;
    QColor colour = Qt::red;
};

inline QImage picture(int width, int height, std::initializer_list<Line> lines)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (const Line &line : lines) {
        for (int y = line.y; y < line.y + line.thickness; ++y) {
            for (int x = line.x; x < line.x + line.length; ++x)
                image.setPixelColor(x, y, line.colour);
        }
    }
    return image;
}

} // namespace comparetool
