#include "layoutfonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

namespace {

const QString layoutFamily = QStringLiteral("MS Sans Serif");

bool addFont(const char *fileName)
{
    const QString path = QStringLiteral(TURTLE_FONT_DIR "/") + QLatin1String(fileName);
    return QFontDatabase::addApplicationFont(path) >= 0;
}

} // namespace

void loadLayoutFonts()
{
    static const bool loaded = [] {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const bool unscaled = !screen || screen->devicePixelRatio() == 1.0;
        if (unscaled)
            return addFont("ms_sans_serif.ttf");
        const bool tahoma = addFont("tahoma.ttf");
        QFont::insertSubstitution(layoutFamily,
                                  tahoma ? QStringLiteral("Tahoma") : QStringLiteral("Sans Serif"));
        return tahoma;
    }();
    Q_UNUSED(loaded);
}
