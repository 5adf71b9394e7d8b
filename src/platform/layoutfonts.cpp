/*
 * Maps a family name to the families to ask for at a given device pixel ratio, registering a font
 * file the first time it is needed. Names other than the layouts' own pass through unchanged.
 */
#include "layoutfonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QPointer>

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
        // A failed load is remembered as well, so the file is tried once per application object.
        // The QPointer clears when that object dies, so a successor at the same address still
        // counts as new.
        if (m_loadedFor != QCoreApplication::instance()) {
            m_loadedFor = QCoreApplication::instance();
            const QString path = QStringLiteral(TURTLE_FONT_DIR "/") + QLatin1String(m_fileName);
            m_available = QFontDatabase::addApplicationFont(path) >= 0;
        }
        return m_available;
    }

private:
    const char *m_fileName;
    QPointer<QCoreApplication> m_loadedFor;
    bool m_available = false;
};

WineFace bitmapFace("ms_sans_serif.ttf");
WineFace scalableFace("tahoma.ttf");

} // namespace

QStringList layoutFontFamilies(const QString &family, qreal ratio)
{
    if (family != layoutFamily)
        return {family};
    if (ratio == 1.0) {
        // The result is not needed: the name is returned either way. A ratio of 1.25 skips this
        // branch and gets the scalable face.
        bitmapFace.load();
        return {layoutFamily};
    }
    if (scalableFace.load())
        return {QStringLiteral("Tahoma")};
    return {QStringLiteral("Sans Serif")};
}

} // namespace turtle
