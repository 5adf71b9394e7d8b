#include "identity.h"

#include <QGuiApplication>

namespace turtle {

void presentAsTurtleProgram(QGuiApplication &application)
{
    application.setApplicationName(QLatin1String(turtleProgramId));
    application.setDesktopFileName(QLatin1String(turtleProgramId));
}

} // namespace turtle
