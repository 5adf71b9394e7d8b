/*
 * Chooses the font families for a layout's font at a screen's pixel ratio, loading each font file
 * when it is first needed. A face's load attempt and its outcome are kept per application object,
 * so the next one loads the file afresh.
 */
#include "layoutfonts.h"

#include "perapplication.h"

#include <QFontDatabase>

namespace turtle {

namespace {

const QString layoutFamily = QStringLiteral("MS Sans Serif");

// A face registered with the application object that is alive now; the font database
// forgets its application fonts with it.
class WineFace
{
public:
    explicit WineFace(const char *fileName) : m_fileName(fileName) {}

    bool load()
    {
        Registration &registration = m_registration.get();
        if (!registration.tried) {
            // Set before the attempt, so a file that failed is not tried again at every call.
            registration.tried = true;
            const QString path = QStringLiteral(TURTLE_FONT_DIR "/") + QLatin1String(m_fileName);
            registration.available = QFontDatabase::addApplicationFont(path) >= 0;
        }
        return registration.available;
    }

private:
    struct Registration
    {
        bool tried = false;
        bool available = false;
    };

    const char *m_fileName;
    PerApplication<Registration> m_registration;
};

WineFace bitmapFace("ms_sans_serif.ttf");
WineFace scalableFace("tahoma.ttf");

} // namespace

QStringList layoutFontFamilies(const QString &family, qreal ratio)
{
    if (family != layoutFamily)
        return {family};
    if (ratio == 1.0) {
        // The result is not looked at: the layout's own name is returned even if the file did not
        // load.
        bitmapFace.load();
        return {layoutFamily};
    }
    if (scalableFace.load())
        return {QStringLiteral("Tahoma")};
    return {QStringLiteral("Sans Serif")};
}

} // namespace turtle
