#include "identity.h"

#include "application.h"

// Outside any namespace, where Qt's resource macro declares the icons' initializer.
static void registerProgramIcons()
{
    // Named, so that the linker takes the icons also from a static library.
    Q_INIT_RESOURCE(identity);
}

namespace turtle {

void presentAsTurtleProgram(Application &application)
{
    registerProgramIcons();
    application.setApplicationName(QLatin1String(turtleProgramId));
    application.setDesktopFileName(QLatin1String(turtleProgramId));
    application.setIconFiles(QStringLiteral(":/de.turtlegraphik.Turtle/turtle-%1.png"));
}

} // namespace turtle
