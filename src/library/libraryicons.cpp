#include "libraryicons.h"

// Outside any namespace, where Qt's resource macro declares the icons' initializer.
static void registerLibraryIcons()
{
    // Named, so that the linker takes the icons from the static library; its name is the
    // resource file's, turtle_library_icons.qrc, which no learner's project has.
    Q_INIT_RESOURCE(turtle_library_icons);
}

namespace turtle {

QString libraryIconFiles()
{
    registerLibraryIcons();
    return QStringLiteral(":/turtle-library/turtle-%1.png");
}

} // namespace turtle
