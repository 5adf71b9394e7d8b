// turtle-compare: a class's turtle pictures against the model answer, for the teacher.
#include "commandline.h"
#include "grading.h"

#include <QFile>
#include <QImageReader>
#include <QStringList>

#include <cstdio>

namespace {

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QFile::decodeName(argv[i]));
    return arguments;
}

} // namespace

// No QGuiApplication: reading and writing PNG needs none, and so no display either.
int main(int argc, char *argv[])
{
    // Qt refuses images over 256 MiB; the largest picture compared, 8192x8192 at four bytes a
    // pixel, is exactly that.
    QImageReader::setAllocationLimit(512);
    const turtlecompare::CommandLine commandLine(argumentsOf(argc, argv));
    const QByteArray usage = turtlecompare::CommandLine::usage().toLocal8Bit();
    if (!commandLine.isValid()) {
        std::fprintf(stderr, "turtle-compare: %s\n%s",
                     commandLine.usageError().toLocal8Bit().constData(), usage.constData());
        return turtlecompare::Grading::cannotGrade;
    }
    if (commandLine.options().help) {
        std::fputs(usage.constData(), stdout);
        return turtlecompare::Grading::allMatch;
    }
    return turtlecompare::Grading(commandLine.options()).run();
}
